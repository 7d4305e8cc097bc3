// Sends a request of the pipeline, and runs the loop until its reply has come.
//
//   const auto wallet = Ask<GetWallet::GetWalletData>(loop, MiniGame::GetWallet<GetWallet::GetWalletData>);
#pragma once

#include <gtest/gtest.h>

#include "services/api_config.h"
#include "support/test_loop.h"

namespace DravikEngine::Testing {

template <class T>
struct Answer {
  int status = 0;  // 0 when no callback came.
  T reply;
};

// `send` is called with the arguments, and then the callbacks.
template <class T, class Send, class... Args>
Answer<T> Ask(TestLoop& loop, Send send, Args... arguments) {
  Owner asker;
  Answer<T> answer;
  API_Service::HttpRequestAction<T> actions;
  actions.OnFinishedSuccess.Subscribe(asker, [&](const HttpRequest& request, const T& reply) {
    answer = {request.Response()->status, reply};
  });
  actions.OnFinishedFail.Subscribe(asker,
                                   [&](const HttpRequest& request) { answer.status = request.Response()->status; });
  send(arguments..., actions);
  EXPECT_TRUE(loop.RunUntil([&] { return answer.status != 0; }));
  return answer;
}

}  // namespace DravikEngine::Testing
