// A screen test whose content can be edited before its scene opens.
#pragma once

#include "match/data/data_loader.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::Testing {

class EditedContentTest : public ScreenTest {
 protected:
  // The tests edit this copy and leave the shipped assets as they are. The art, sound and video
  // folders are not copied.
  EditedContentTest() {
    for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets())) {
      const std::filesystem::path folder = entry.path().filename();
      if (folder == "art" || folder == "sound" || folder == "video") continue;
      std::filesystem::copy(entry, assets.path() / folder, std::filesystem::copy_options::recursive);
    }
  }

  // The loaded content outlives the fixture, so without a reset the next test would start with the
  // edited cards.
  ~EditedContentTest() override { DataLoader::Reset(); }

  // In place of all cards: a JSON array.
  void UseCards(const std::string& cards) {
    // The outer fields are shared by all entries in "levels", and an entry may override them, as
    // with "deckbuilding": false.
    std::filesystem::remove_all(assets.path() / "cards");
    assets.Write("cards/all.json", R"({"type": "Character", "team": "ember", "rarity": "common", "deckbuilding": true,
                                       "art_full": "art/cards/spark_imp.svg", "levels": )" +
                                       cards + "}");
  }

  void Open(const std::string& scene) {
    // Content is read here and only here, so a file written after Open takes effect at the next
    // Open.
    DataLoader::Reset();
    DataLoader::LoadData(assets.path().string());
    LoadScene(scene);
    Settle();
  }

  TempDir assets;
};

}  // namespace DravikEngine::Testing
