/*
 * Loads the asset files into the registries and owns the result. Load works in two passes:
 * ReadFolder and Declare turn files into assets that are registered but not yet filled, and queue
 * a reader for each; the queued readers then fill in the fields, when a reference can find its
 * target whatever the order. Last, four kinds are sorted and indexed again. The registries hold
 * raw pointers to what assets_ owns, so Clear empties both.
 */
#include "match/data/asset_store.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "config/settings.h"

namespace DravikEngine {
namespace {

namespace fs = std::filesystem;
using Members = AssetReader::Members;

// Every kind of asset, with its folder.
void ForEachKind(auto visit) {
  visit(std::type_identity<CardData>(), "cards");
  visit(std::type_identity<TeamData>(), "teams");
  visit(std::type_identity<RarityData>(), "rarities");
  visit(std::type_identity<TraitData>(), "traits");
  visit(std::type_identity<VariantData>(), "variants");
  visit(std::type_identity<PackData>(), "packs");
  visit(std::type_identity<LevelData>(), "levels");
  visit(std::type_identity<DeckData>(), "decks");
  visit(std::type_identity<AbilityData>(), "abilities");
  visit(std::type_identity<StatusData>(), "statuses");
  visit(std::type_identity<AvatarData>(), "avatars");
  visit(std::type_identity<CardbackData>(), "cardbacks");
  visit(std::type_identity<RewardData>(), "rewards");
}

// A kind of which there are no assets needs no folder.
std::set<fs::path> JsonFilesBelow(const fs::path& folder) {
  // The set orders the paths: directory iteration has no fixed order, and among assets that share
  // an id the first one is found.
  std::set<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
    if (at->path().extension() == ".json") files.insert(at->path());
  }
  if (error && error != std::errc::no_such_file_or_directory) Log::Error("{}: {}", folder.string(), error.message());
  return files;
}

// A file is one asset, or has "levels", each of which is one when laid over the file's other members.
std::vector<Members> SplitLevels(const JsonValue& file) {
  if (!file.IsObject()) throw DataError("an asset must be a JSON object");
  if (file["levels"].IsNull()) return {file.Members()};
  if (!file["levels"].IsArray()) throw DataError("\"levels\" must be a list");

  std::vector<Members> assets;
  for (const JsonValue& level : file["levels"].Items()) {
    if (!level.IsObject()) throw DataError("each of \"levels\" must be an object");
    Members& members = assets.emplace_back(level.Members());
    for (const auto& shared : file.Members()) {
      const bool replaced = std::ranges::count(members, shared.first, &Members::value_type::first) > 0;
      // A level's own members win. If the file has mana_cost 1 and two levels, the second with
      // mana_cost 2, the assets get 1 and 2.
      if (!replaced && shared.first != "levels") members.push_back(shared);
    }
  }
  return assets;
}

}  // namespace

void LoadAssets(std::string_view folder) { AssetStore::Get().Load(folder.empty() ? Settings::AssetsDir() : folder); }

AssetStore& AssetStore::Get() {
  static AssetStore store;
  return store;
}

JsonValue AssetStore::Source::operator[](std::string_view key) const {
  const auto found = std::ranges::find(members, key, &Members::value_type::first);
  return found == members.end() ? JsonValue() : found->second;
}

std::vector<AssetStore::Source> AssetStore::ReadFolder(const fs::path& root, std::string_view folder) {
  std::vector<Source> sources;
  for (const fs::path& path : JsonFilesBelow(root / folder)) {
    const fs::path file = path.lexically_relative(root);
    try {
      // SplitLevels finishes before anything is added, so one bad level drops its whole file,
      // while the other files still load.
      for (Members& members : SplitLevels(Settings::ReadJsonFile(path))) sources.push_back({file, std::move(members)});
    } catch (const DataError& error) {
      Log::Error("{}: {}", file.string(), error.what());
    }
  }
  return sources;
}

template <class Kind, class T>
void AssetStore::Declare(const Source& source) {
  const auto asset = std::make_shared<T>();
  asset->id = source["id"].ToText();
  asset->name = asset->id.empty() ? source.file.stem().string() : asset->id;
  asset->key = asset->id;
  // References look a status up by its effect, so that must be known before the second pass.
  if constexpr (std::is_same_v<T, StatusData>) ReadJson(source["effect"], asset->effect, JsonReading::Lenient);

  assets_.push_back(asset);
  // The source is captured by copy because the list it came from is gone when the reader runs.
  unread_.push_back([asset, source] { AssetReader(source.file.string()).ReadMembers(source.members, *asset, ""); });

  Registry<Kind>::list_.push_back(asset.get());
  // An asset with a repeated or empty id stays in the list but does not enter the index.
  if (!Index<Kind>(asset.get()) && std::is_same_v<T, CardData>) Log::Info("Issue on adding {}", asset->id);
}

// Whether the asset is the first with its id, and so the one that Get finds.
template <class Kind>
bool AssetStore::Index(const Kind* asset) {
  if (asset->id.empty() || Registry<Kind>::Get(asset->key)) return false;
  std::vector<const Kind*>& dict = Registry<Kind>::dict_;
  // The table grows to fit, with null in the gaps: index 5 on a table of 3 makes 6 entries, of
  // which 3 and 4 are null.
  dict.resize(std::max(dict.size(), asset->key.index() + 1));
  dict[asset->key.index()] = asset;
  return true;
}

void AssetStore::DeclareDeck(const Source& source) {
  const std::string name = source["class"].ToText();
  if (name == "DeckPuzzleData") return Declare<DeckData, DeckPuzzleData>(source);
  // Any other class name is reported, and the deck is still loaded as plain DeckData.
  if (!name.empty() && name != "DeckData") AssetReader(source.file.string()).ReportUnknownClass("", name);
  Declare<DeckData>(source);
}

// Get finds the first in the new order, among assets that share an id.
template <class Kind>
void AssetStore::Sort(auto sort_key) {
  std::ranges::stable_sort(Registry<Kind>::list_, {}, sort_key);
  // Index refuses an id that is already present, so without this the old order would go on
  // deciding.
  Registry<Kind>::dict_.clear();
  for (const Kind* asset : Registry<Kind>::list_) Index(asset);
}

void AssetStore::Load(const fs::path& root) {
  if (!assets_.empty()) return;

  // References form cycles, so every asset exists before any is read.
  ForEachKind([&]<class Kind>(std::type_identity<Kind>, std::string_view folder) {
    for (const Source& source : ReadFolder(root, folder)) {
      std::is_same_v<Kind, DeckData> ? DeclareDeck(source) : Declare<Kind>(source);
    }
  });
  for (const auto& read : std::exchange(unread_, {})) read();

  // Sorting waits until now because the second pass is what fills in sort_order and level.
  const auto display_order = [](const auto* asset) { return std::tie(asset->sort_order, asset->id); };
  Sort<PackData>(display_order);
  Sort<AvatarData>(display_order);
  Sort<CardbackData>(display_order);
  Sort<LevelData>(&LevelData::level);
}

void AssetStore::Clear() {
  ForEachKind([]<class Kind>(std::type_identity<Kind>, std::string_view) {
    Registry<Kind>::list_.clear();
    Registry<Kind>::dict_.clear();
  });
  // This gives up the assets themselves, so pointers obtained earlier must not be used again; a
  // later Load reads the files afresh.
  assets_.clear();
}

}  // namespace DravikEngine
