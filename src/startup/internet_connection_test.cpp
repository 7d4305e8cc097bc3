/*
 * Probes a server at intervals and decides from the delays whether the player is disconnected.
 * Each probe ends in AddDelayLog, where a quick reply clears the state and DelayProcess raises it
 * after repeated failures. OnFrame then counts the time spent disconnected, and calls ForceResign
 * past the limit.
 */
#include "startup/internet_connection_test.h"

#include "config/settings.h"
#include "engine/io/http.h"

namespace DravikEngine {
namespace {

constexpr double kFirstProbeSeconds = 1;
constexpr float kFailurePenalty = 10;

}  // namespace

void InternetConnectionTest::OnBegin() {
  if (serverUrl.empty()) serverUrl = Settings::Get<std::string>("connection_probe_url");
  if (IsActive && !serverUrl.empty()) Start(Repeat(kFirstProbeSeconds, _repeatRate, [this] { PingServer(); }));
}

void InternetConnectionTest::OnFrame() {
  if (!IsActive || !Isdisconnected) return;
  Disconnectedtime += Time::Delta();
  if (Disconnectedtime > DisconnectedMaxTime && ForceResign) ForceResign();
}

Task<> InternetConnectionTest::Probe() {
  const double sent_at = Time::Now();
  HttpRequest request("GET", serverUrl);
  request.timeout = _timeout;
  request.connect_timeout = _connectTimeout;
  request.Send();
  co_await WaitUntil([&] { return request.IsDone(); });
  OnRequestFinished(sent_at, request.Response());
}

void InternetConnectionTest::OnRequestFinished(double sent_at, const HttpResponse* response) {
  // No reply counts as a delay of 10, which is a failure only while _timeout is not above 10.
  if (!response) return AddDelayLog(kFailurePenalty);
  const bool success = response->status >= 200 && response->status < 300;
  // A 404 after 0.2 seconds is logged as 10.2.
  AddDelayLog(static_cast<float>(Time::Now() - sent_at) + (success ? 0 : kFailurePenalty));
}

void InternetConnectionTest::AddDelayLog(float delay) {
  DisconnectedLog.push_back(delay);
  if (delay < _timeout) {
    DisconnectedLog.clear();
    Isdisconnected = false;
    Disconnectedtime = 0;
  }
  DelayLog.push_back(delay);
  DelayProcess();
}

void InternetConnectionTest::DelayProcess() {
  // Two failures in a row are needed. The flag keeps a third from raising the warning count again.
  if (!Isdisconnected && DisconnectedLog.size() > 1) {
    Isdisconnected = true;
    ++DisconnectedWarningCount;
  }
  // One entry is added for each call, so removing one is enough. Trimming follows the check, so
  // even a limit of 1 lets the second failure be seen.
  for (std::vector<float>* log : {&DelayLog, &DisconnectedLog}) {
    if (!log->empty() && std::ssize(*log) > _maxListCount) log->erase(log->begin());
  }
}

}  // namespace DravikEngine
