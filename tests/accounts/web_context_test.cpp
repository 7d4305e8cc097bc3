/*
 * Builds a WebContext from a fake listener and checks what it takes from the request and how it
 * replies. The fake adds each reply to one string and counts the closes, so a whole series of
 * responses can be compared at once. The context is given the listener through a shared pointer,
 * which the test keeps in order to read those records afterwards.
 */
#include "accounts/web_context.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace DravikEngine::Testing {
namespace {

struct FakeListener : HttpListenerContext {
  std::string Method() const override { return "POST"; }
  std::string RawUrl() const override { return "/scores?name=a+b%21&n=2"; }
  HttpHeaders Headers() const override { return {{"authorization", "17"}}; }
  std::string RemoteAddress() const override { return "127.0.0.1"; }
  // Plays a request whose body breaks off. Create has to log the failure and still return a
  // context with the path, query and client id filled in.
  std::string ReadBody() override { throw std::runtime_error("cut off"); }
  void Write(int status, const HttpHeaders& headers, std::string_view body) override {
    written += fmt::format("{} {} {};", status, FindHeader(headers, "Access-Control-Allow-Origin").value_or(""), body);
  }
  void Close() override { ++closes; }

  std::string written;
  int closes = 0;
};

TEST(WebContextTest, KeepsWhatItCouldReadAndAnswersWithEachKindOfValue) {
  const LogCapture log;
  const auto listener = std::make_shared<FakeListener>();
  WebContext context = WebContext::Create(listener);
  EXPECT_TRUE(log.Contains("cut off"));
  // The path loses its leading slash but keeps the query as it was sent. GetQuery decodes: the
  // plus becomes a space and %21 an exclamation mark.
  EXPECT_EQ(context.path, "scores?name=a+b%21&n=2");
  EXPECT_EQ(context.GetQuery("name"), "a b!");
  EXPECT_EQ(context.GetQuery("n"), "2");
  EXPECT_EQ(context.GetClientID(), 17u);

  context.SendResponse("text");
  context.SendResponse(true);
  context.SendResponse(ErrorResponse{"e"});
  context.SendError("no");
  // Text goes out as it is, a bool as "True" and a struct as JSON, all with status 200, while
  // SendError uses 400. Every one of the four closes the listener.
  EXPECT_EQ(listener->written, R"(200 * text;200 * True;200 * {"error":"e"};400 * no;)");
  EXPECT_EQ(listener->closes, 4);
}

}  // namespace
}  // namespace DravikEngine::Testing
