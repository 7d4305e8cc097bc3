#include "engine/io/epoll_dispatcher.h"

#ifdef __linux__

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <set>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace DravikEngine {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// By QSocketNotifier::Type.
constexpr std::array<std::uint32_t, 3> kEventsOfType = {EPOLLIN, EPOLLOUT, EPOLLPRI};

// The rest come in the next round, after the timers have had their turn.
constexpr int kSocketsPerRound = 64;

constexpr int kWrite = QSocketNotifier::Write;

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
    woken_here_ = false;
    Q_EMIT awake();
    QCoreApplication::sendPostedEvents();
    const bool may_wait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !interrupted_ && !woken_here_;
    if (may_wait) Q_EMIT aboutToBlock();

    const bool woken = Collect(may_wait && ready_.empty() ? UntilNextTimer() : 0) || !ready_.empty();
    if (!flags.testFlag(QEventLoop::ExcludeSocketNotifiers)) ActivateSockets();
    return FireTimers() || woken;
  }

  // A socket that has once been writable is taken to be writable again whenever something is to be written on it,
  // and the kernel is asked only when a write would block. A server writes on every socket all the time, and asking
  // each time would cost two calls to the kernel a message.
  void registerSocketNotifier(QSocketNotifier* notifier) override {
    const int descriptor = static_cast<int>(notifier->socket());
    if (notifier->type() == kWrite && writable_.contains(descriptor)) {
      notifiers_[descriptor].notifiers[kWrite] = notifier;
      MarkReady(notifier);
    } else {
      Watch(*notifier, notifier);
    }
  }

  void unregisterSocketNotifier(QSocketNotifier* notifier) override {
    std::erase(ready_, notifier);
    Watch(*notifier, nullptr);
  }

  void registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) override {
    unregisterTimer(id);
    const Timer& timer = timers_[id] = {object, type, Milliseconds(interval), Clock::now() + Milliseconds(interval)};
    queue_.emplace(timer.due, id);
    timers_of_.emplace(object, id);
  }

  bool unregisterTimer(int id) override {
    const auto entry = timers_.find(id);
    if (entry == timers_.end()) return false;
    queue_.erase({entry->second.due, id});
    const auto [first, last] = timers_of_.equal_range(entry->second.object);
    for (auto each = first; each != last; ++each) {
      if (each->second == id) {
        timers_of_.erase(each);
        break;
      }
    }
    timers_.erase(entry);
    return true;
  }

  bool unregisterTimers(QObject* object) override {
    const auto [first, last] = timers_of_.equal_range(object);
    std::vector<int> ids;
    for (auto each = first; each != last; ++each) ids.push_back(each->second);
    for (const int id : ids) unregisterTimer(id);
    return !ids.empty();
  }

  QList<TimerInfo> registeredTimers(QObject* object) const override {
    QList<TimerInfo> found;
    const auto [first, last] = timers_of_.equal_range(object);
    for (auto each = first; each != last; ++each) {
      const Timer& timer = timers_.at(each->second);
      found.emplace_back(each->second, static_cast<int>(timer.interval.count()), timer.type);
    }
    return found;
  }

  int remainingTime(int id) override { return timers_.contains(id) ? Until(timers_.at(id).due) : -1; }

  // These two may be called from any thread. Posting an event wakes the dispatcher too, and on its own thread, where
  // it is not waiting, that only keeps it from waiting in its next round.
  void wakeUp() override {
    if (QThread::currentThread() == thread()) {
      woken_here_ = true;
    } else if (!wake_pending_.exchange(true)) {
      eventfd_write(wake_, 1);
    }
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

  // The notifiers of one descriptor, and what the kernel has been asked to watch for.
  struct Watched {
    std::array<QSocketNotifier*, kEventsOfType.size()> notifiers{};
    std::uint32_t events = 0;
    bool added = false;
  };

  // Asks the kernel to watch for what the descriptor's notifiers wait for, where that has changed. A write notifier
  // that is taken to be ready is not asked for until it has been seen to wait.
  void Watch(const QSocketNotifier& place, QSocketNotifier* notifier) {
    const int descriptor = static_cast<int>(place.socket());
    const auto entry = notifiers_.try_emplace(descriptor).first;
    entry->second.notifiers[place.type()] = notifier;
    Rearm(entry);
  }

  void Rearm(std::unordered_map<int, Watched>::iterator entry) {
    const int descriptor = entry->first;
    Watched& watched = entry->second;
    std::uint32_t events = 0;
    for (const QSocketNotifier* each : watched.notifiers) events |= each ? kEventsOfType[each->type()] : 0;
    if (watched.notifiers[kWrite] && std::ranges::find(ready_, watched.notifiers[kWrite]) != ready_.end()) {
      events &= ~kEventsOfType[kWrite];
    }

    if (std::ranges::none_of(watched.notifiers, [](const QSocketNotifier* each) { return each; })) {
      if (watched.added) epoll_ctl(epoll_, EPOLL_CTL_DEL, descriptor, nullptr);
      writable_.erase(descriptor);
      notifiers_.erase(entry);
      return;
    }
    if (watched.added && events == watched.events) return;
    epoll_event event{events, {.fd = descriptor}};
    epoll_ctl(epoll_, watched.added ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, descriptor, &event);
    watched.added = true;
    watched.events = events;
  }

  void MarkReady(QSocketNotifier* notifier) {
    if (std::ranges::find(ready_, notifier) == ready_.end()) ready_.push_back(notifier);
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
        if (events[i].events & EPOLLOUT) writable_.insert(entry->first);
        for (QSocketNotifier* each : entry->second.notifiers) {
          const bool is_ready = each && (events[i].events & (kEventsOfType[each->type()] | EPOLLERR | EPOLLHUP));
          if (is_ready) MarkReady(each);
        }
      }
    }
    return count > 0;
  }

  // A write notifier that is still wanted after its turn is waiting for room: the kernel is asked to say when.
  void ActivateSockets() {
    while (!ready_.empty()) {
      QSocketNotifier* notifier = ready_.front();
      ready_.pop_front();
      const int descriptor = static_cast<int>(notifier->socket());
      const bool is_write = notifier->type() == kWrite;
      QEvent event(QEvent::SockAct);
      QCoreApplication::sendEvent(notifier, &event);
      if (!is_write) continue;
      // The notifier may be gone: only the entry of its descriptor is looked at.
      const auto entry = notifiers_.find(descriptor);
      if (entry != notifiers_.end() && entry->second.notifiers[kWrite] == notifier) Rearm(entry);
    }
  }

  // Whether any was due. A timer whose handler runs is out of the queue, so that an event loop of the handler's own
  // does not fire it again.
  bool FireTimers() {
    const Clock::time_point now = Clock::now();
    std::vector<std::pair<Clock::time_point, int>> due;
    for (auto each = queue_.begin(); each != queue_.end() && each->first <= now; ++each) due.push_back(*each);

    // A handler may stop any timer, and a new one may get the same id.
    for (const auto& [time, id] : due) {
      const auto entry = timers_.find(id);
      if (entry == timers_.end() || entry->second.firing || entry->second.due != time) continue;
      Timer& timer = entry->second;
      queue_.erase({time, id});
      timer.due = (time + timer.interval > now ? time : now) + timer.interval;  // Missed turns are not made up for.
      timer.firing = true;
      QTimerEvent event(id);
      QCoreApplication::sendEvent(timer.object, &event);
      const auto after = timers_.find(id);
      if (after != timers_.end() && after->second.firing) {
        after->second.firing = false;
        queue_.emplace(after->second.due, id);
      }
    }
    return !due.empty();
  }

  static int Until(Clock::time_point time) {
    return static_cast<int>(std::max(std::chrono::ceil<Milliseconds>(time - Clock::now()), Milliseconds(0)).count());
  }

  // -1 when there is none.
  int UntilNextTimer() const { return queue_.empty() ? -1 : Until(queue_.begin()->first); }

  const int epoll_ = epoll_create1(EPOLL_CLOEXEC);
  const int wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::atomic<bool> wake_pending_ = false;
  std::atomic<bool> interrupted_ = false;
  bool woken_here_ = false;
  std::unordered_map<int, Watched> notifiers_;
  std::unordered_set<int> writable_;  // Descriptors that the kernel has once said were writable.
  std::deque<QSocketNotifier*> ready_;
  std::unordered_map<int, Timer> timers_;
  std::set<std::pair<Clock::time_point, int>> queue_;  // Timers by when they are due, but for those that fire.
  std::unordered_multimap<QObject*, int> timers_of_;
};

}  // namespace

void UseEpollDispatcher() { QCoreApplication::setEventDispatcher(new EpollDispatcher); }

}  // namespace DravikEngine

#else

void DravikEngine::UseEpollDispatcher() {}

#endif
