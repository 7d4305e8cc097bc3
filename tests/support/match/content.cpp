/*
 * Swaps the loaded settings and card data for those of one assets folder; the two named choices
 * differ only in the folder they pass on.
 */
#include "support/match/content.h"

#include "config/settings.h"
#include "match/data/data_loader.h"
#include "support/paths.h"

namespace DravikEngine::Testing {

void UseShippedContent() { UseContent(ShippedAssets()); }

void UseFixtureContent() { UseContent(FixtureAssets()); }

std::filesystem::path FixtureAssets() { return SourceDir() / "tests/support/match/fixture"; }

void UseContent(const std::filesystem::path& assets) {
  DataLoader::Reset();
  Settings::Load(assets);
  DataLoader::LoadData();
}

}  // namespace DravikEngine::Testing
