// What reaches the log when an address carries a secret: Qt's own words included.
#include "engine/view/web_browser.h"

#include <gmock/gmock.h>

#include <QUrl>

#include "engine/io/application.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::Testing {
namespace {

constexpr const char* kSignedInPage = "https://platform.example/thirdparty-login?token=s3cret.J-9&redirect=/panel";

class WebBrowserTest : public ScreenTest {};

TEST_F(WebBrowserTest, QtsMessagesReachTheLogWithoutTheValuesInTheirAddresses) {
  const QtMessageHandler usual = qInstallMessageHandler(Stage::LogQtMessage);
  qWarning("Unable to detect a web browser to launch '%s'", qPrintable(QUrl(kSignedInPage).toString()));
  qWarning("Launch failed (%s)", qPrintable("xdg-open " + QUrl(kSignedInPage).toEncoded()));
  qInstallMessageHandler(usual);
  EXPECT_EQ(log.Count("https://platform.example/thirdparty-login?token=***&redirect=***"), 2);
  EXPECT_FALSE(log.Contains("s3cret"));
}

// Qt looks for a browser along the PATH. What it would say names the address, and the test would fail on it.
TEST_F(WebBrowserTest, WithoutABrowserTheLogSaysSoAndNamesNoAddress) {
  const TempDir nothing;
  const QByteArray path = qgetenv("PATH");
  const QByteArray browser = qgetenv("BROWSER");
  qputenv("PATH", QByteArray::fromStdString(nothing.path().string()));
  qunsetenv("BROWSER");
  Application::url_opener = WebBrowser::Open;
  const bool opened = Application::OpenURL("https://pay.example/pay/checkout/c0de-of-a-payment");
  const bool signed_in_page_opened = Application::OpenURL(kSignedInPage);
  qputenv("PATH", path);
  if (!browser.isEmpty()) qputenv("BROWSER", browser);

  EXPECT_FALSE(opened || signed_in_page_opened);
  EXPECT_EQ(log.Count("The address was not opened: no web browser was found"), 2);
  EXPECT_FALSE(log.Contains("c0de") || log.Contains("s3cret") || log.Contains("example"));
}

}  // namespace
}  // namespace DravikEngine::Testing
