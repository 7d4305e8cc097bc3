// What a match scene runs on, and does not show: the assets, the network, the account, the client and the in-app host.
// It stands first in the scene, so that all of them exist before any view is created.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::Client {

class MatchServices : public Behaviour {
  Q_OBJECT

 private:
  void OnCreate() override;
};

}  // namespace DravikEngine::Client
