// What the two sample harnesses share.
#pragma once

#include "base/log.h"
#include "services/api_config.h"

namespace Assets::Script::Services::API_Service {

inline void LogWhetherSignedIn(const std::string& token) {
  Log::Info("{}", token.empty() ? "Need Login" : "A token is held");
}

// A request that ends in an error has no response to quote, so its reason stands in.
inline void LogErrorsAs(std::string line, HttpFailureActions& actions) {
  actions.OnError.Subscribe([line](const HttpRequest& request) {
    Log::Info("{}", line);
    Log::Info("{}", request.Error());
  });
}

}  // namespace Assets::Script::Services::API_Service
