// DataLoader: fills the asset registries, reads the rule values from the settings, and reports authoring mistakes.
// Every scene that reads match data has one. Programs and tests without scenes call LoadData themselves.
#pragma once

#include "engine/runtime/component.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine {

class DataLoader : public Component, public Singleton<DataLoader> {
 public:
  // They outlive the scene, so that the rule values answer between scenes too.
  static inline GameplayData data;
  static inline AssetData assets;

  // The registries fill once, from `folder` or else the settings' assets folder. Mistakes are only logged.
  static void LoadData(std::string_view folder = "");

  // Forgets all that was loaded, for tests. No match or pointer to an asset may be left.
  static void Reset();

 protected:
  void OnCreate() override;
};

}  // namespace DravikEngine
