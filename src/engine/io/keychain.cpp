/*
 * Keeps secrets in the system's keychain through QtKeychain, whose jobs end in the event loop. A
 * read waits in a nested loop for at most three seconds, while a write returns at once and leaves
 * its callback in a queue. Finish() waits for that queue to drain and fails what remains. Whether
 * a keychain runs is found out once and remembered, so that later calls need not ask the bus.
 */
#include "engine/io/keychain.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <deque>

#ifdef QT_DBUS_LIB
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif

namespace DravikEngine {
namespace {

using namespace std::chrono_literals;

const QString kService = "Dravik";

// A keychain that is locked waits for its user. The game does not: it goes on signed out, or with the file.
constexpr std::chrono::milliseconds kLongestWait = 3s;

bool KeychainRuns() {
  if (!QCoreApplication::instance()) return false;
#ifdef QT_DBUS_LIB
  // Without these signs of a session bus, asking for one would try to start it.
  const bool has_bus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
                       QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR", "/nonexistent") + "/bus");
  QDBusConnectionInterface* bus = has_bus ? QDBusConnection::sessionBus().interface() : nullptr;
  if (!bus) return false;
  bus->setTimeout(500);
  // Lists only services that are running now; one that the bus could start on demand counts as
  // absent.
  const QStringList services = bus->registeredServiceNames();
  return services.contains("org.freedesktop.secrets") || services.contains("org.kde.kwalletd5");
#else
  return true;
#endif
}

class QtKeychain : public QObject, public Keychain {
 public:
  std::optional<std::string> Read(const std::string& entry) override {
    if (!Runs()) return std::nullopt;
    std::optional<std::string> secret;
    QEventLoop wait;
    auto* job = new QKeychain::ReadPasswordJob(kService);  // A job deletes itself when it ends.
    job->setKey(QString::fromStdString(entry));
    // With `wait` as the context, the connection ends when this function returns. A job that
    // finishes after the time limit therefore never touches the locals captured here.
    connect(job, &QKeychain::Job::finished, &wait, [&] {
      if (job->error() == QKeychain::NoError) secret = job->textData().toStdString();
      wait.quit();
    });
    job->start();
    WaitBriefly(wait);
    return secret;
  }

  void Write(const std::string& entry, const std::string& secret, std::function<void(bool)> done) override {
    if (!Runs()) return done(false);
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(QString::fromStdString(entry));
    job->setTextData(QString::fromStdString(secret));
    // A finished job ends the front entry, not one of its own, so this relies on writes ending in
    // the order they began.
    connect(job, &QKeychain::Job::finished, this, [this, job] { EndOldestWrite(job->error() == QKeychain::NoError); });
    // Queued before the start, so the callback is in place however soon the job ends.
    writes_.push_back(std::move(done));
    job->start();
  }

  void Finish() override {
    if (writes_.empty()) return;
    QEventLoop wait;
    finishing_ = &wait;
    WaitBriefly(wait);
    finishing_ = nullptr;
    // No write may be queued after this: a late job from before would end the new entry in place
    // of its own. With the queue kept empty, EndOldestWrite() ignores such jobs.
    if (!writes_.empty()) runs_ = false;
    while (!writes_.empty()) EndOldestWrite(false);
  }

 private:
  bool Runs() {
    if (!runs_) runs_ = KeychainRuns();
    return *runs_;
  }

  static void WaitBriefly(QEventLoop& wait) {
    QTimer::singleShot(kLongestWait, &wait, &QEventLoop::quit);
    // User input is held back, so no click or key is handled in the middle of the caller's work.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }

  void EndOldestWrite(bool written) {
    if (writes_.empty()) return;
    writes_.front()(written);
    writes_.pop_front();
    // Ends the wait in Finish() with the last write, instead of after the full time limit.
    if (writes_.empty() && finishing_) finishing_->quit();
  }

  std::optional<bool> runs_;
  std::deque<std::function<void(bool)>> writes_;
  QEventLoop* finishing_ = nullptr;
};

}  // namespace

std::shared_ptr<Keychain> SystemKeychain() { return std::make_shared<QtKeychain>(); }

}  // namespace DravikEngine
