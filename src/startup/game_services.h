// What every scene stands on. In QML: GameServices {}, as the first child of a root that is a plain Item.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {

class GameServices : public Behaviour {
  Q_OBJECT

 public:
  // Makes whichever is missing of the DataLoader, the ApiClient, the network singleton with its authenticator, and the
  // deep-link manager. All but the first stay through every change of scene, and with them the player's session.
  static void Provide();

 private:
  void OnCreate() override { Provide(); }
};

}  // namespace DravikEngine
