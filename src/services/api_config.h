// The two things that go into the request pipeline: a request's description, and the callbacks for its outcome.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "engine/io/http.h"
#include "services/namespaces.h"

namespace Assets::Script::Services::API_Service::Common {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view kGet = "GET";
inline constexpr std::string_view kPost = "POST";

struct ApiConfig {
  std::string URL;
  std::string_view method = kGet;
  TextPairs fields;  // Sent in this order as a multipart form.
  TextPairs Headers;
  bool NeedAutorization = false;  // The bearer token.
  bool NeedXapiKey = false;
  std::string RawBody;  // Takes the form's place.
};

struct HttpFailureActions {
  // A reply with a status other than 2xx or 304. The second comes first, and delays the other by a second.
  Event<const HttpRequest&> OnFinishedFail;
  Event<const HttpRequest&> OnbeforeFinishedFail;

  // No reply: the request's Response() is null.
  Event<const HttpRequest&> OnError;
  Event<const HttpRequest&> OnAborted;
  Event<const HttpRequest&> OnConnectionTimedOut;
  Event<const HttpRequest&> OnTimedOut;

  // Subscribes to all four ways of getting no reply.
  void OnNoReply(const Owner& subscriber, const Event<const HttpRequest&>::Callback& callback) {
    for (auto* event : {&OnError, &OnAborted, &OnConnectionTimedOut, &OnTimedOut})
      event->Subscribe(subscriber, callback);
  }
};

// A request outlasts scenes, so subscribe with an owner: a callback ends with it, and a late reply touches nothing.
//
//   HttpRequestAction<GetMe::GetMeData> actions;
//   actions.OnFinishedSuccess.Subscribe(*this, [this](const HttpRequest&, const GetMe::GetMeData& reply) { ... });
//   MiniGame::GetMe(actions);
template <class T>
struct HttpRequestAction : HttpFailureActions {
  // The second comes first, and delays the other by a second.
  Event<const HttpRequest&, const T&> OnFinishedSuccess;
  Event<const HttpRequest&, const T&> OnBeforeFinishedSuccess;
};

}  // namespace Assets::Script::Services::API_Service::Common
