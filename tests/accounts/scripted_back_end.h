// An ApiClient whose back end answers as the test says.
#pragma once

#include <gmock/gmock.h>

#include "accounts/api_client.h"
#include "config/settings.h"
#include "support/io/io_fixture.h"
#include "support/io/scripted_http_server.h"

namespace DravikEngine::Testing {

// Joins a scripted server to a spawned ApiClient, with sign-in and keep-alive already answered.
class ScriptedBackEnd : public IoTest {
 protected:
  static constexpr const char* kSession =
      R"({"id":"u1","username":"ann","access_token":"access-1","refresh_token":"refresh-1","permission_level":10,)"
      R"("duration":3600,"version":"9.9"})";

  ScriptedBackEnd() {
    // Doubled braces come out of fmt::format as single ones, so only the lone {} takes the
    // server's address. The members are built before this body runs, so the address is in place
    // before a test sends its first request.
    Settings::Overlay(fmt::format(R"({{"NetworkData": {{"api_url": "{}/api"}}}})", server.Address()));
    server.On("POST /api/auth", {.body = kSession});
    server.On("GET /api/auth/keep", {});
  }

  // A failed ASSERT leaves only this helper; the calling test runs on.
  void SignIn() { ASSERT_TRUE(loop.Await(client.Login("ann", "hunter22")).success); }
  const RecordedRequest& Last() const { return server.requests.at(server.requests.size() - 1); }

  ScriptedHttpServer server;
  ApiClient& client = loop.Spawn<ApiClient>();
};

}  // namespace DravikEngine::Testing
