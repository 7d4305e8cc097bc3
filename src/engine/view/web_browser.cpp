#include "engine/view/web_browser.h"

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>
#include <mutex>
#include <vector>

#include "base/log.h"

namespace DravikEngine::WebBrowser {
namespace {

// What Qt says while it opens one address. Another thread may speak meanwhile; that is only held back too.
std::mutex mutex;
std::vector<QString> heard;

void Hear(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg) return;
  const std::scoped_lock lock(mutex);
  heard.push_back(message);
}

}  // namespace

bool Open(const std::string& url) {
  const QtMessageHandler usual = qInstallMessageHandler(Hear);
  const bool opened = QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  qInstallMessageHandler(usual);

  const std::scoped_lock lock(mutex);
  // Else Qt found no browser, or a display without one ("This plugin does not support...").
  const bool started = std::ranges::any_of(heard, [](const QString& message) { return message.startsWith("Launch"); });
  heard.clear();
  if (opened) return true;
  Log::Warning("The address was not opened: {}",
               started ? "the web browser could not be started" : "no web browser was found");
  return false;
}

}  // namespace DravikEngine::WebBrowser
