// A fresh request pipeline, with every service's settings pointing at one scripted server: the card services at
// /cards/, and the others at /platform/, /kervan/ and /backgammon/. Both debug flags are on.
#pragma once

#include <string>
#include <vector>

#include "services/api_services.h"
#include "support/io/scripted_http_server.h"

namespace DravikEngine::Testing {

class ScriptedServices {
 public:
  ScriptedServices();
  ~ScriptedServices();

  // Callbacks that only note their names in `raised`.
  template <class T = JsonValue>
  API_Service::HttpRequestAction<T> Noting(const Owner& owner, bool with_before = false) {
    API_Service::HttpRequestAction<T> actions;
    const auto note = [&](auto& event, std::string name) {
      event.Subscribe(owner, [this, name](const auto&...) { raised.push_back(name); });
    };
    note(actions.OnFinishedSuccess, "success");
    note(actions.OnFinishedFail, "fail");
    note(actions.OnError, "error");
    note(actions.OnAborted, "aborted");
    note(actions.OnConnectionTimedOut, "connection timed out");
    note(actions.OnTimedOut, "timed out");
    if (with_before) {
      note(actions.OnBeforeFinishedSuccess, "before success");
      note(actions.OnbeforeFinishedFail, "before fail");
    }
    return actions;
  }

  ScriptedHttpServer server;
  std::vector<std::string> raised;
};

}  // namespace DravikEngine::Testing
