// For developers: one button for each request of the sibling game's service. What comes back goes to the log.
// The test accounts are the setting "KervanSample".
#pragma once

#include "engine/view/behaviour.h"

namespace Assets::Script::Services::API_Service::KRV::Sample {

class ApiServiceSamples : public DravikEngine::Behaviour {
  Q_OBJECT
  Q_CLASSINFO("QmlName", "KervanSamples")

 public:
  Q_INVOKABLE void IsLogin();
  Q_INVOKABLE void LogOut();
  Q_INVOKABLE void Login();
  Q_INVOKABLE void Regsiter();
  Q_INVOKABLE void GameUserProfile();
  Q_INVOKABLE void Construct();
  Q_INVOKABLE void Landing();
  Q_INVOKABLE void Destruct();
  Q_INVOKABLE void StartWorking();
  Q_INVOKABLE void BoostConstruct();
  Q_INVOKABLE void Details();
  Q_INVOKABLE void Ping();
};

}  // namespace Assets::Script::Services::API_Service::KRV::Sample
