#include "engine/view/web_browser.h"

#include <QDesktopServices>
#include <QUrl>
#include <mutex>
#include <thread>
#include <vector>

#include "base/log.h"

namespace DravikEngine::WebBrowser {
namespace {

struct Heard {
  std::thread::id thread;
  QtMsgType type;
  QString message;
};

// What Qt says while it opens one address. Another thread may speak meanwhile: that is handed on afterwards.
std::mutex mutex;
std::vector<Heard> heard;

void Hear(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg) return;
  const std::scoped_lock lock(mutex);
  heard.push_back({std::this_thread::get_id(), type, message});
}

}  // namespace

bool Open(const std::string& url) {
  const QtMessageHandler usual = qInstallMessageHandler(Hear);
  const bool opened = QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  qInstallMessageHandler(usual);

  std::vector<Heard> said;
  {
    const std::scoped_lock lock(mutex);
    said.swap(heard);
  }
  bool started = false;
  for (const Heard& each : said) {
    if (each.thread == std::this_thread::get_id()) {
      // Else Qt found no browser, or a display without one ("This plugin does not support...").
      started = started || each.message.startsWith("Launch");
    } else if (usual) {
      usual(each.type, QMessageLogContext(), each.message);
    }
  }
  if (opened) return true;
  Log::Warning("The address was not opened: {}",
               started ? "the web browser could not be started" : "no web browser was found");
  return false;
}

}  // namespace DravikEngine::WebBrowser
