#include "engine/io/driver.h"

#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csignal>

#include "engine/io/application.h"
#include "engine/io/epoll_dispatcher.h"
#include "engine/io/http.h"
#include "engine/io/key_value_store.h"

namespace DravikEngine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// After a stall (a suspended phone, a debugger) the game goes on where it was, and every timer does not end at once.
constexpr double kLongestFrame = 1.0 / 3;

// Enough for any exchange on loopback to die down; a peer that never stops sending must not stop the caller.
constexpr int kMostPollRounds = 200;

std::atomic<bool> signalled;

// Each connection takes a descriptor, and the usual allowance is 1,024.
void RaiseDescriptorLimit() {
  rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

struct HeadlessApp::State {
  char name[7] = "dravik";
  char* argv[2] = {name, nullptr};
  int argc = 1;
  QCoreApplication application{argc, argv};
};

HeadlessApp::HeadlessApp() {
  UseEpollDispatcher();
  KeyValueStore::UseKeychain(nullptr);  // It answers only through the desktop's event loop.
  if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_CTYPE", "C.UTF-8");
  state_ = std::make_unique<State>();
  RaiseDescriptorLimit();
  QuitOnSignals();
}

HeadlessApp::~HeadlessApp() {
  KeyValueStore::Close();
  HttpRequest::CloseConnections();
  PollIo();
}

void QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { signalled = true; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int RunLoop(Loop& loop) {
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);

  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    loop.Step(std::min(Seconds(now - std::exchange(last, now)).count(), kLongestFrame));
    if (signalled.exchange(false)) Application::Quit();
    if (Application::QuitRequest()) return QCoreApplication::exit();

    const auto frame = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / std::max(loop.target_frame_rate, 1)));
    due = std::max(due + frame, Clock::now());
    timer.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()), {}));
  });
  timer.start(0);

  // The event loop also ends when the last window closes.
  const int code = QCoreApplication::exec();
  KeyValueStore::Save();
  return Application::QuitRequest().value_or(code);
}

void PollIo() {
  QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
  for (int round = 0; round < kMostPollRounds && dispatcher->processEvents(QEventLoop::AllEvents);) ++round;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace DravikEngine
