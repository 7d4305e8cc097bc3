/*
 * Drives the HTTP client end to end against a scripted server on the loopback address, checking
 * both the client's final state and the raw requests the server recorded. A test scripts replies
 * by method and path, builds a request, and passes it to the fixture, which sends it and turns the
 * shared event loop until it is done. Tests of aborting and of the TLS handshake send by hand
 * instead, because they need to act in between or to wait in real time. Replies must be scripted
 * before the loop runs, and recorded requests are read by their order of arrival.
 */
#include "engine/io/http.h"

#include <gmock/gmock.h>

#include "support/io/io_fixture.h"
#include "support/io/loopback.h"
#include "support/io/scripted_http_server.h"

namespace DravikEngine::Testing {
namespace {

using testing::HasSubstr;

class HttpTest : public IoTest {
 protected:
  // The request holds its own state and reply, so it is moved in and handed back. The loop's own
  // clock bounds the wait at 100, well above the 30 of the longest timeout set here; a request
  // that never ends fails the expectation but is still returned.
  HttpRequest Run(HttpRequest request) {
    request.Send();
    EXPECT_TRUE(loop.RunUntil([&] { return request.IsDone(); }, 100));
    return request;
  }

  static HttpRequest Authorised(std::string method, std::string url) {
    HttpRequest request(std::move(method), std::move(url));
    request.SetHeader("Authorization", "secret");
    request.body = "body";
    return request;
  }

  static ScriptedReply Redirect(int status, std::string to) {
    return {.status = status, .headers = {{"Location", to}}};
  }

  ScriptedHttpServer server;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAsGiven) {
  // The pattern names no query, yet it answers the request for /a?q=%2F below.
  server.On("PATCH /a", {.status = 201, .body = "made", .headers = {{"ETag", "7"}}});
  HttpRequest request("PATCH", server.Url("/a?q=%2F"));
  request.SetHeader("Authorization", "old");
  // Header names match regardless of case, so this replaces "old", and the empty value still
  // overrides it.
  request.SetHeader("authorization", "");
  // The explicit length 3 keeps the zero byte, where a plain literal would end after "a". The
  // whole body is 100,003 bytes.
  request.body = std::string("a\0b", 3) + std::string(100'000, 'x');
  request = Run(std::move(request));

  ASSERT_TRUE(request.Response());
  EXPECT_EQ(request.Response()->status, 201);
  EXPECT_EQ(request.Response()->body, "made");
  EXPECT_EQ(FindHeader(request.Response()->headers, "etag"), "7");
  EXPECT_EQ(request.Error(), "");
  const RecordedRequest& seen = server.requests.at(0);
  EXPECT_EQ(seen.target, "/a?q=%2F");
  EXPECT_EQ(seen.Header("Authorization"), "");
  EXPECT_EQ(seen.Header("Content-Type"), std::nullopt);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both bodies.
  EXPECT_TRUE(seen.body == request.body);
}

TEST_F(HttpTest, EmptyPostSaysSoAndHeadReadsNoBody) {
  // The reply announces 12 bytes to a HEAD request, and a client that waited for them would not
  // reach Finished.
  server.On("HEAD /a", {.headers = {{"Content-Length", "12"}}});
  Run({"POST", server.Url("/a")});
  EXPECT_EQ(server.requests.at(0).Header("Content-Length"), "0");
  EXPECT_EQ(Run({"HEAD", server.Url("/a")}).State(), HttpState::Finished);
}

TEST_F(HttpTest, FormKeepsItsOrder) {
  HttpRequest request("POST", server.Url("/form"));
  request.form = {{"z", "1"}, {"a\"", "PNG", "image/png", "file.png"}};
  Run(std::move(request));

  const RecordedRequest& seen = server.requests.at(0);
  const std::string type = seen.Header("Content-Type").value();
  // "boundary=" is 9 characters long, so this takes what follows it. Each part opens with two
  // dashes and the boundary, and the closing line has two more dashes at its end.
  const std::string line = "--" + type.substr(type.find("boundary=") + 9);
  // The quote in the field name travels as %22, since a bare one would end the quoted name early.
  // A field without a file name gets no Content-Type.
  EXPECT_EQ(seen.body, line + "\r\nContent-Disposition: form-data; name=\"z\"\r\n\r\n1\r\n" + line +
                           "\r\nContent-Disposition: form-data; name=\"a%22\"; filename=\"file.png\"\r\n"
                           "Content-Type: image/png\r\n\r\nPNG\r\n" +
                           line + "--\r\n");
  EXPECT_THAT(seen.Form(), testing::ElementsAre(testing::Pair("z", "1"), testing::Pair("a%22", "PNG")));
}

TEST_F(HttpTest, ErrorStatusIsAReplyWithItsBody) {
  for (const int status : {400, 401, 402, 404, 409, 500, 503}) {
    server.On("*", {.status = status, .body = "why"});
    const HttpRequest request = Run(Authorised("POST", server.Url("/a")));
    ASSERT_TRUE(request.Response()) << status << request.Error();
    EXPECT_EQ(request.Response()->body, "why");
    EXPECT_THAT(request.Error(), HasSubstr(std::to_string(status)));
  }
  // Seven statuses and seven requests: not even 401 or 503 makes the client send again.
  EXPECT_EQ(server.Count("*"), 7);
}

TEST_F(HttpTest, BrokenTransfersAreErrorsAndABodyIsNeverSentTwice) {
  server.On("/hang-up", ScriptedReply::HangUp());
  // Part of the body does arrive here, but a cut reply must not be presented as a response.
  server.On("/cut", {.body = "half", .kind = ScriptedReply::Kind::CutShort});
  const std::string closed = "http://127.0.0.1:" + std::to_string(FreePort());
  for (const std::string& url : {server.Url("/hang-up"), server.Url("/cut"), closed, std::string("file:///etc/passwd"),
                                 std::string("no address")}) {
    const HttpRequest request = Run(Authorised("POST", url));
    EXPECT_EQ(request.State(), HttpState::Error) << url;
    EXPECT_FALSE(request.Response());
    EXPECT_NE(request.Error(), "");
  }
  EXPECT_EQ(server.Count("/hang-up"), 1);

  HttpRequest smuggler("GET", server.Url("/smuggled"));
  // Written out as it stands, this value would end its line and add a second header, so the
  // request has to fail before anything reaches the server.
  smuggler.SetHeader("Authorization", "a\r\nX-Admin: 1");
  EXPECT_EQ(Run(std::move(smuggler)).State(), HttpState::Error);
  EXPECT_EQ(server.Count("/smuggled"), 0);
}

TEST_F(HttpTest, SilentServerTimesOutAfterTheWholeTime) {
  server.On("*", ScriptedReply::Silence());
  HttpRequest request("GET", server.Url());
  // The connection itself succeeds at once, so this shorter limit must not end the request; only
  // the overall 30 does, counted on the loop's clock.
  request.connect_timeout = 5;
  request.timeout = 30;
  EXPECT_EQ(Run(std::move(request)).State(), HttpState::TimedOut);
  EXPECT_NEAR(loop.Now(), 30, 0.1);
}

TEST_F(HttpTest, UnfinishedHandshakeIsAConnectionTimeOut) {
  HttpRequest request("GET", "https://" + server.Address());  // The server waits for a request in the clear.
  request.connect_timeout = 0.2;
  request.Send();
  // The handshake takes place on a real socket, so this waits in real time. The connection is
  // accepted but TLS never completes, which shows that connect_timeout covers the handshake too.
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return request.IsDone(); }));
  EXPECT_EQ(request.State(), HttpState::ConnectionTimedOut);
}

TEST_F(HttpTest, EndsWithAbortOrItsHolderWhileOthersGoOn) {
  server.On("*", ScriptedReply::Silence());
  HttpRequest aborted("GET", server.Url("/a")), kept("GET", server.Url("/a"));
  std::optional<HttpRequest> dropped(std::in_place, "GET", server.Url("/b"));
  for (HttpRequest* request : {&aborted, &kept, &*dropped}) request->Send();
  EXPECT_EQ(HttpRequest::CountInFlight(), 3);
  loop.RunFor(1);

  aborted.Abort();
  // Destroying the holder ends its request without a call to Abort.
  dropped.reset();
  server.Release({.body = "late"});
  loop.StepFrame();
  // By now the late reply has been received in the frame above, so aborting must leave the
  // finished response in place.
  kept.Abort();
  EXPECT_EQ(aborted.State(), HttpState::Aborted);
  ASSERT_TRUE(kept.Response());
  EXPECT_EQ(kept.Response()->body, "late");
}

TEST_F(HttpTest, RedirectCarriesCredentialsOnlyWithinTheOrigin) {
  ScriptedHttpServer other;
  // A 307 repeats the POST with its body at /next. The 302 from there turns it into a GET without
  // a body, and as the other server has a different port, it is another origin and must not see
  // the credentials.
  server.On("/start", Redirect(307, "/next"));
  server.On("/next", Redirect(302, other.Url("/end")));
  other.On("GET /end", {.body = "there"});
  const HttpRequest request = Run(Authorised("POST", server.Url("/start")));

  ASSERT_TRUE(request.Response()) << request.Error();
  EXPECT_EQ(request.Response()->body, "there");
  EXPECT_EQ(server.requests.at(1).Header("Authorization"), "secret");
  EXPECT_EQ(server.requests.at(1).body, "body");
  EXPECT_THAT(other.requests.at(0).raw, testing::Not(HasSubstr("secret")));
  EXPECT_EQ(other.requests.at(0).body, "");

  // The first location redirects to itself without end, and the second leaves HTTP altogether.
  for (const char* location : {"/loop", "file:///etc/passwd"}) {
    server.On("/loop", Redirect(302, location));
    EXPECT_EQ(Run({"GET", server.Url("/loop")}).State(), HttpState::Error) << location;
  }
}

TEST_F(HttpTest, HttpsNeedsATrustedCertificateForThatNameAndStaysSecure) {
  const TlsIdentity right = MakeCertificate(temp.path());
  const TlsIdentity misnamed = MakeCertificate(temp.path(), "DNS:elsewhere.example");
  ScriptedHttpServer secure(right), impostor(misnamed);
  // Its name is right, but nothing has made its certificate trusted yet. The impostor below is the
  // reverse: trusted, but issued for another name.
  EXPECT_EQ(Run({"GET", secure.Url()}).State(), HttpState::Error);
  Trust(misnamed);
  EXPECT_EQ(Run({"GET", impostor.Url()}).State(), HttpState::Error);
  // Both failures must come before any HTTP request is sent.
  EXPECT_EQ(secure.Count("*") + impostor.Count("*"), 0);

  Trust(right);
  HttpRequest::CloseConnections();
  EXPECT_EQ(Run({"GET", secure.Url()}).State(), HttpState::Finished);
  // The target is the plain server, so following this redirect would leave TLS; its count of 0
  // below shows that it was not contacted.
  secure.On("/down", Redirect(302, server.Url()));
  EXPECT_EQ(Run({"GET", secure.Url("/down")}).State(), HttpState::Error);
  EXPECT_EQ(server.Count("*"), 0);
}

}  // namespace
}  // namespace DravikEngine::Testing
