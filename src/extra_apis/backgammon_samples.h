// For developers: one button for each request of the backgammon server. What comes back goes to the log.
// The test account and match are the setting "BackgammonSample".
#pragma once

#include "engine/view/behaviour.h"

namespace Assets::Script::Services::API_Service::backgammon::Sample {

class ApiServiceSamples : public DravikEngine::Behaviour {
  Q_OBJECT
  Q_CLASSINFO("QmlName", "BackgammonSamples")

 public:
  Q_INVOKABLE void IsLogin();
  Q_INVOKABLE void LogOut();
  Q_INVOKABLE void Login();
  Q_INVOKABLE void LoginAsGuest();
  Q_INVOKABLE void GetOwnGames();
  Q_INVOKABLE void ThirdParthyStartGame();
  Q_INVOKABLE void GetOwnProfile();
  Q_INVOKABLE void UpdateProfile();
};

}  // namespace Assets::Script::Services::API_Service::backgammon::Sample
