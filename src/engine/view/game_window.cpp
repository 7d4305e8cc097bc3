#include "engine/view/game_window.h"

#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "base/log.h"
#include "engine/io/application.h"
#include "engine/io/driver.h"
#include "engine/io/http.h"
#include "engine/io/key_value_store.h"
#include "engine/view/art.h"
#include "engine/view/media.h"
#include "engine/view/stage.h"
#include "engine/view/web_browser.h"

namespace DravikEngine {
namespace {

constexpr QSize kDesignSize(1920, 1080);
constexpr QSize kSmallestSize(640, 360);
// Leaves room for the window's own frame and the desktop's bars.
constexpr double kShareOfDisplay = 0.9;

class GameApplication : public QGuiApplication {
 public:
  using QGuiApplication::QGuiApplication;

  // How a system hands a link to a program that is already running.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::FileOpen) {
      Application::onDeepLink(static_cast<QFileOpenEvent*>(event)->url().toString().toStdString());
    }
    return QGuiApplication::event(event);
  }
};

// Without a display Qt explains its plug-ins at length and aborts.
void ExitIfFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs("dravik: cannot open a window: no display was found (is DISPLAY set?)\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

GameWindow::GameWindow(const char* title) {
  static int argc = 1;
  static char name[] = "dravik";
  static char* argv[] = {name, nullptr};

  Stage::PrepareProcess();
  const QtMessageHandler usual = qInstallMessageHandler(ExitIfFatal);
  application_ = std::make_unique<GameApplication>(argc, argv);
  qInstallMessageHandler(usual);

  Media::SetEnabled(true);
  Application::url_opener = WebBrowser::Open;

  window_ = std::make_unique<QQuickWindow>();
  window_->setTitle(title);
  window_->setIcon(QPixmap::fromImage(Art::Rasterise("art/ui/emblem.svg", {128, 128})));
  window_->setMinimumSize(kSmallestSize);
  const QSize room = window_->screen()->availableSize() * kShareOfDisplay;
  window_->resize(kDesignSize.scaled(room.boundedTo(kDesignSize), Qt::KeepAspectRatio));
}

GameWindow::~GameWindow() {
  KeyValueStore::Close();
  HttpRequest::CloseConnections();
  PollIo();
}

// How long a player looks at nothing, in the log of every start.
void GameWindow::Show() {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(window_.get(), &QQuickWindow::frameSwapped, window_.get(), [this, connection] {
    QObject::disconnect(*connection);
    const auto waited = std::chrono::steady_clock::now() - created_;
    Log::Info("First frame {} ms after the start",
              std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
  });
  window_->show();
}

}  // namespace DravikEngine
