/*
 * Sends requests through the client to a scripted server and checks both what arrived there and
 * what the caller got back. A test sets replies with server.On, lets the loop run until the
 * request is done, and then reads Last() or the client's last error. The cases cover where the
 * token may go, how values enter an address, where an error's text comes from, and when a request
 * is given up. The last test needs no server and covers the reading of JSON alone.
 */
#include "accounts/scripted_back_end.h"

namespace DravikEngine::Testing {
namespace {

using ApiClientTest = ScriptedBackEnd;

TEST_F(ApiClientTest, SendsTheRawTokenAndABodyOnlyWhereOneBelongs) {
  loop.Await(client.SendGetRequest(ApiClient::Url("/x")));
  // While signed out the header is there but blank, unlike the absent header that the tests below
  // expect for foreign addresses.
  EXPECT_EQ(Last().Header("Authorization"), "") << "while signed out";

  SignIn();
  const std::string json = R"({"title":"Räuber"})";
  const struct {
    std::string method, given, sent;
  } cases[] = {{"POST", json, json}, {"POST", "", ""}, {"GET", json, ""}, {"DELETE", "", ""}, {"PATCH", json, json}};
  for (const auto& [method, given, sent] : cases) {
    SCOPED_TRACE(method + " " + given);
    loop.Await(client.SendRequest(ApiClient::Url("/x"), method, given));
    EXPECT_THAT(Last().raw, testing::StartsWith(method + " /api/x HTTP/1.1\r\n"));
    // The blank line ends the headers, so an empty "sent" demands that nothing follows them. That
    // is how the GET shows that its given body was dropped. The "ä" takes two bytes, so a length
    // counted in letters would not do.
    EXPECT_THAT(Last().raw, testing::EndsWith("\r\n\r\n" + sent));
    EXPECT_EQ(Last().Header("Authorization"), "access-1");
    EXPECT_EQ(Last().Header("Content-Type"), "application/json");
  }
}

TEST_F(ApiClientTest, KeepsTheTokenFromAddressesThatOnlyBeginLikeTheBackEnds) {
  SignIn();
  // The first three are the back end's: after "/api" comes the end, a query or a slash. The others
  // share only letters with it, or have it in a later segment.
  for (const std::string path : {"/api", "/api?x=1", "/api/users", "/api-evil/users", "/apis", "/cards/api"}) {
    loop.Await(client.SendGetRequest(server.Url(path)));
    const bool own = path == "/api" || path == "/api?x=1" || path == "/api/users";
    EXPECT_EQ(Last().Header("Authorization").has_value(), own) << path;
  }
  // Here game.org is in turn the start of a longer host, the user name before the host evil.org,
  // and the right host on another port.
  for (const char* url : {"https://game.org.evil.org/", "https://game.org@evil.org/", "https://game.org:8/"}) {
    EXPECT_FALSE(IsUnderUrl(url, "https://game.org")) << url;
  }
}

TEST_F(ApiClientTest, PutsAValueIntoAnAddressAsOneSegment) {
  SignIn();
  loop.Await(client.LoadUserData("../auth/keep?a=1#é %2e"));
  // Slashes, "?" and "#" are escaped, so they cannot end the segment. The percent sign is escaped
  // too, so the given "%2e" arrives as "%252e" and is not read as a dot.
  EXPECT_EQ(Last().target, "/api/users/..%2Fauth%2Fkeep%3Fa%3D1%23%C3%A9%20%252e");
  // The first value is itself "{}", and must not be taken for the next placeholder. In a query
  // ".." is harmless to the path and stays.
  EXPECT_EQ(FormatUrl("/a/{}/{}?b={}&c={}", "{}", 7, "..", "x&y"), "/a/%7B%7D/7?b=..&c=x%26y");

  server.requests.clear();
  // Escaping cannot help these: an empty name or dots would change which path is meant. So they
  // fail before anything is sent, which the cleared request list shows.
  for (const char* name : {"", ".", ".."}) {
    EXPECT_FALSE(loop.Await(client.LoadUserData(name))) << name;
    EXPECT_NE(client.GetLastError(), "");
  }
  EXPECT_TRUE(server.requests.empty());
}

TEST_F(ApiClientTest, TakesTheErrorFromTheBodyElseFromTheTransport) {
  using Kind = WebProblem::Kind;
  const struct {
    ScriptedReply reply;
    bool success;
    std::string error;
    Kind problem;
  } cases[] = {
      {{400, R"({"error":"Not enough coins"})"}, false, "Not enough coins", Kind::Refused},
      {{204, ""}, true, "", Kind::None},
      {{403, ""}, false, "HTTP 403", Kind::Refused},
      {{200, R"({"error":"ignored"})"}, true, "", Kind::None},
      {{500, "<html>Oops</html>"}, false, "", Kind::ServerError},
      {{404, R"({"message":"other key"})"}, false, "", Kind::Refused},
  };
  for (const auto& [reply, success, error, problem] : cases) {
    SCOPED_TRACE(reply.status);
    server.On("/api/x", reply);
    const WebResponse response = loop.Await(client.SendGetRequest(ApiClient::Url("/x")));
    EXPECT_EQ(response.success, success);
    EXPECT_EQ(response.status, reply.status);
    EXPECT_EQ(response.data, reply.body);
    EXPECT_THAT(response.error, testing::StartsWith(error));
    // Any text starts with an empty one, so the line above proves nothing where no error is
    // expected. This one demands that the error be empty, even for the failed 500 and 404, whose
    // bodies hold no "error".
    EXPECT_EQ(response.error.empty(), error.empty());
    EXPECT_EQ(client.GetLastError(), response.error);
    EXPECT_EQ(client.GetLastProblem().kind, problem);
    // Only the back end's own words count as a reason; "HTTP 403" appears in the error but not
    // here.
    EXPECT_EQ(client.GetLastProblem().reason, reply.status == 400 ? "Not enough coins" : "");
  }
}

TEST_F(ApiClientTest, ARefusedConnectionIsAFailureWithAReason) {
  server.Refuse();
  for (const WebResponse& response :
       {loop.Await(client.SendGetRequest(ApiClient::Url("/x"))), loop.Await(WebTool::SendRequest(server.Url("/x")))}) {
    EXPECT_FALSE(response.success);
    EXPECT_EQ(response.data, "");
    EXPECT_NE(response.error, "");
  }
  EXPECT_EQ(client.GetLastProblem().kind, WebProblem::Kind::Unreachable);
}

TEST_F(ApiClientTest, GivesUpOnSilenceAfterTenSeconds) {
  server.On("*", ScriptedReply::Silence());
  loop.frame_time = 1.0 / 24;
  client.Start(client.SendGetRequest(ApiClient::Url("/x")));
  // Still waiting at 9.9 seconds, and over by 10.3, which leaves a few frames of 1/24 second for
  // the time-out to be noticed.
  loop.RunFor(9.9);
  EXPECT_TRUE(client.IsBusy());
  loop.RunFor(0.4);
  EXPECT_FALSE(client.IsBusy());
  EXPECT_NE(client.GetLastError(), "");
}

TEST_F(ApiClientTest, ARequestEndsWithItsCallerOrItsClient) {
  server.On("*", ScriptedReply::Silence());
  bool resumed = false;
  const auto ask = [&]() -> Task<> {
    co_await client.SendGetRequest(ApiClient::Url("/x"));
    resumed = true;
  };
  {
    Owner screen;
    screen.Start(ask);
    // Waits until the server has the request, so that leaving the block ends one that is truly
    // under way.
    ASSERT_TRUE(loop.RunUntil([&] { return server.requests.size() == 1; }));
  }
  EXPECT_FALSE(client.IsBusy());

  loop.Start(ask);
  ApiClient& second = loop.Spawn<ApiClient>();
  // The first client stays the current one while it lives; only its removal lets the second take
  // over.
  EXPECT_EQ(ApiClient::Get(), &client);
  client.Remove();
  // Longer than the ten-second time-out, so a caller that was still waiting would have been
  // resumed by now.
  loop.RunFor(12);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(ApiClient::Get(), &second);
}

TEST_F(ApiClientTest, WebToolsRequestsCarryNoToken) {
  SignIn();
  server.On("/api/x", {200, "42", {{"Last-Modified", "Sun, 01 Mar 2026 18:30:05 GMT"}}});
  EXPECT_EQ(loop.Await(WebTool::SendRequest(ApiClient::Url("/x"))).GetInt(), 42);
  EXPECT_EQ(Last().Header("Authorization"), std::nullopt);

  HttpRequest head = WebRequest::CreateHeader(ApiClient::Url("/x"));
  head.Send();
  ASSERT_TRUE(loop.RunUntil([&] { return head.IsDone(); }));
  EXPECT_EQ(WebRequest::GetHeadResponse(head).last_edit, ParseDate("2026-03-01T18:30:05Z"));
  // The size of "42" in bytes, known from the headers alone.
  EXPECT_EQ(WebRequest::GetHeadResponse(head).size, 2);

  loop.Await(
      WebTool::SendRequest(WebRequest::CreateImageUploadForm(ApiClient::Url("/x"), "a/b", Bytes{'P', 'N', 'G'})));
  EXPECT_THAT(Last().Form(), testing::ElementsAre(testing::Pair("path", "a/b"), testing::Pair("data", "PNG")));
}

TEST(ApiToolTest, ReadsWhatItCanAndKeepsDefaultsForTheRest) {
  EXPECT_EQ(ApiTool::JsonToObject<UserData>(""), std::nullopt);
  EXPECT_EQ(ApiTool::JsonToObject<UserData>("<html>"), UserData());
  // A field of the wrong type, here the coins, keeps its default without spoiling the xp beside
  // it.
  EXPECT_EQ(ApiTool::JsonToObject<UserData>(R"({"xp":5,"coins":[],"unknown":1})"), UserData{.xp = 5});
  // A login reply comes back as a plain object even for empty text, so success can be read without
  // asking first whether there is one.
  EXPECT_FALSE(ApiTool::JsonToObject<LoginResponse>("").success);

  EXPECT_THAT(ApiTool::JsonToArray<UserCardData>(R"([{"tid":"a"},{"tid":"b","quantity":3}])"),
              testing::ElementsAre(UserCardData("a", "", 1), UserCardData("b", "", 3)));
  for (const char* json : {"", "[]", "<html>", R"({"tid":"a"})"}) {
    EXPECT_THAT(ApiTool::JsonToArray<UserCardData>(json), testing::IsEmpty()) << json;
  }
}

}  // namespace
}  // namespace DravikEngine::Testing
