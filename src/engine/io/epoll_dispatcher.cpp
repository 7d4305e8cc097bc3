#include "engine/io/epoll_dispatcher.h"

#ifdef __linux__

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <system_error>
#include <unordered_map>

namespace DravikEngine {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// By QSocketNotifier::Type.
constexpr std::array<std::uint32_t, 3> kEventsOfType = {EPOLLIN, EPOLLOUT, EPOLLPRI};

// The rest come in the next round, after the timers have had their turn.
constexpr int kSocketsPerRound = 64;

class EpollDispatcher : public QAbstractEventDispatcher {
 public:
  EpollDispatcher() {
    epoll_event event{EPOLLIN, {.fd = wake_}};
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event) != 0) throw std::system_error(errno, std::system_category());
  }

  ~EpollDispatcher() override {
    close(wake_);
    close(epoll_);
  }

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override {
    interrupted_ = false;
    Q_EMIT awake();
    QCoreApplication::sendPostedEvents();
    const bool may_wait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !interrupted_;
    if (may_wait) Q_EMIT aboutToBlock();

    const bool woken = Collect(may_wait ? UntilNextTimer() : 0);
    if (!flags.testFlag(QEventLoop::ExcludeSocketNotifiers)) ActivateSockets();
    return FireTimers() || woken;
  }

  void registerSocketNotifier(QSocketNotifier* notifier) override { Watch(*notifier, notifier); }

  void unregisterSocketNotifier(QSocketNotifier* notifier) override {
    std::erase(ready_, notifier);
    Watch(*notifier, nullptr);
  }

  void registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) override {
    timers_[id] = {object, type, Milliseconds(interval), Clock::now() + Milliseconds(interval)};
  }

  bool unregisterTimer(int id) override { return timers_.erase(id) > 0; }

  bool unregisterTimers(QObject* object) override {
    return std::erase_if(timers_, [&](const auto& entry) { return entry.second.object == object; }) > 0;
  }

  QList<TimerInfo> registeredTimers(QObject* object) const override {
    QList<TimerInfo> found;
    for (const auto& [id, timer] : timers_) {
      if (timer.object == object) found.emplace_back(id, static_cast<int>(timer.interval.count()), timer.type);
    }
    return found;
  }

  int remainingTime(int id) override { return timers_.contains(id) ? Until(timers_.at(id).due) : -1; }

  // These two may be called from any thread. Posting an event wakes the dispatcher too.
  void wakeUp() override {
    if (!wake_pending_.exchange(true)) eventfd_write(wake_, 1);
  }

  void interrupt() override {
    interrupted_ = true;
    wakeUp();
  }

 private:
  struct Timer {
    QObject* object;
    Qt::TimerType type;
    Milliseconds interval;
    Clock::time_point due;
    bool firing = false;  // Its handler may run an event loop of its own.
  };

  void Watch(const QSocketNotifier& place, QSocketNotifier* notifier) {
    const int descriptor = static_cast<int>(place.socket());
    const auto [entry, is_new] = notifiers_.try_emplace(descriptor);
    entry->second[place.type()] = notifier;

    epoll_event event{0, {.fd = descriptor}};
    for (const QSocketNotifier* each : entry->second) event.events |= each ? kEventsOfType[each->type()] : 0;
    if (event.events == 0) notifiers_.erase(entry);
    epoll_ctl(epoll_, event.events == 0 ? EPOLL_CTL_DEL : is_new ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, descriptor, &event);
  }

  // Whether anything was ready.
  bool Collect(int timeout_ms) {
    std::array<epoll_event, kSocketsPerRound> events;
    const int count = epoll_wait(epoll_, events.data(), kSocketsPerRound, timeout_ms);
    for (int i = 0; i < count; ++i) {
      if (events[i].data.fd == wake_) {
        eventfd_t ignored;
        eventfd_read(wake_, &ignored);
        wake_pending_ = false;
      } else if (const auto entry = notifiers_.find(events[i].data.fd); entry != notifiers_.end()) {
        for (QSocketNotifier* each : entry->second) {
          const bool is_ready = each && (events[i].events & (kEventsOfType[each->type()] | EPOLLERR | EPOLLHUP));
          if (is_ready && std::ranges::find(ready_, each) == ready_.end()) ready_.push_back(each);
        }
      }
    }
    return count > 0;
  }

  void ActivateSockets() {
    while (!ready_.empty()) {
      QSocketNotifier* notifier = ready_.front();
      ready_.pop_front();
      QEvent event(QEvent::SockAct);
      QCoreApplication::sendEvent(notifier, &event);
    }
  }

  // Whether any was due.
  bool FireTimers() {
    const Clock::time_point now = Clock::now();
    const auto is_due = [now](const Timer& timer) { return !timer.firing && timer.due <= now; };
    std::vector<std::pair<Clock::time_point, int>> due;
    for (const auto& [id, timer] : timers_) {
      if (is_due(timer)) due.emplace_back(timer.due, id);
    }
    std::sort(due.begin(), due.end());

    // A handler may stop any timer, and a new one may get the same id.
    for (const auto& [time, id] : due) {
      const auto entry = timers_.find(id);
      if (entry == timers_.end() || !is_due(entry->second)) continue;
      Timer& timer = entry->second;
      timer.due = (time + timer.interval > now ? time : now) + timer.interval;  // Missed turns are not made up for.
      timer.firing = true;
      QTimerEvent event(id);
      QCoreApplication::sendEvent(timer.object, &event);
      if (timers_.contains(id)) timers_.at(id).firing = false;
    }
    return !due.empty();
  }

  static int Until(Clock::time_point time) {
    return static_cast<int>(std::max(std::chrono::ceil<Milliseconds>(time - Clock::now()), Milliseconds(0)).count());
  }

  // -1 when there is none.
  int UntilNextTimer() const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& [id, timer] : timers_) {
      if (!timer.firing) next = std::min(next, timer.due);
    }
    return next == Clock::time_point::max() ? -1 : Until(next);
  }

  const int epoll_ = epoll_create1(EPOLL_CLOEXEC);
  const int wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::atomic<bool> wake_pending_ = false;
  std::atomic<bool> interrupted_ = false;
  std::unordered_map<int, std::array<QSocketNotifier*, kEventsOfType.size()>> notifiers_;
  std::deque<QSocketNotifier*> ready_;
  std::map<int, Timer> timers_;
};

}  // namespace

void UseEpollDispatcher() { QCoreApplication::setEventDispatcher(new EpollDispatcher); }

}  // namespace DravikEngine

#else

void DravikEngine::UseEpollDispatcher() {}

#endif
