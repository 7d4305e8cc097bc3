// A match scene's opening sound, music and ambience.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {

class SceneSettings : public Behaviour, public Singleton<SceneSettings> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, start_audio)
  DRAVIK_VALUE(std::vector<std::string>, game_music)
  DRAVIK_VALUE(std::vector<std::string>, game_ambience)

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnBegin() override;
};

}  // namespace DravikEngine
