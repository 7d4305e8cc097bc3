// The connection watchdog: it fetches a probe address again and again, and two bad answers in a row mean offline.
#pragma once

#include <functional>

#include "engine/view/behaviour.h"

namespace DravikEngine {

struct HttpResponse;

class InternetConnectionTest : public Behaviour {
  Q_OBJECT

 public:
  // Whether it probes at all. Read in its first frame.
  DRAVIK_VALUE_AS(bool, IsActive, false, watching)
  // The setting "connection_probe_url", unless the scene names another. With neither it does not probe.
  DRAVIK_VALUE(std::string, serverUrl)
  DRAVIK_VALUE_AS(float, DisconnectedMaxTime, 30, disconnectedMaxTime)
  DRAVIK_VALUE(int, _maxListCount, 10)
  DRAVIK_VALUE(float, _repeatRate, 5)
  // Also the limit of a good delay.
  DRAVIK_VALUE(float, _timeout, 5)
  DRAVIK_VALUE(float, _connectTimeout, 5)
  DRAVIK_VALUE_AS(int, MaxDisconnectedWarning, 0, maxDisconnectedWarning)

  void PingServer() { Start(Probe()); }
  void AddDelayLog(float delay);
  // Its delay is below the limit, so it counts as a good answer.
  void AddDisconnect() { AddDelayLog(-1); }

  // Called in every frame once the device has been offline for too long.
  std::function<void()> ForceResign;

  bool Isdisconnected = false;
  float Disconnectedtime = 0;
  std::vector<float> DisconnectedLog;  // Delays since the last good answer.
  std::vector<float> DelayLog;
  int DisconnectedWarningCount = 0;

 private:
  void OnBegin() override;
  void OnFrame() override;

  Task<> Probe();
  void OnRequestFinished(double sent_at, const HttpResponse* response);
  void DelayProcess();
};

}  // namespace DravikEngine
