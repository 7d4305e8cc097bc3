/*
 * Loads the local card definitions into one list ordered by number and runs the designer's checks
 * on it. ClientCardHandler owns that list; the renamer, search and sync tools hold a reference to
 * the handler, so LoadAllClientCards has to run before they can find anything. Their results are
 * pointers to the loaded cards, left in public lists for the caller to show. Only AddCardMytharID
 * changes cards, and it works on a list it is given.
 */
#include "admin_tools/client_cards.h"

#include <algorithm>
#include <limits>

#include "admin_tools/server_cards.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/io/data_folder.h"
#include "match/data/asset_store.h"

namespace DravikEngine {
namespace {

constexpr int kLevels = 4;
constexpr int kLevelStep = 1000;

// Logs a failure itself, so callers can simply stop on an empty result.
std::optional<int> Number(const std::string& mytharid, std::string_view whose) {
  const std::optional<int> number = Text::Parse(mytharid);
  if (!number) Log::Error("{}: the mytharid \"{}\" is not an integer", whose, mytharid);
  return number;
}

std::optional<int> Number(const CardData* card) { return Number(card->mytharid, card->name); }

// The sum is made in 64 bits, so a base near the top of int cannot overflow. Base 17 at level 2
// gives "2017".
std::string LevelId(std::int64_t base, int level) { return std::to_string(base + kLevelStep * level); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What is first found wrong with the levels' names, or nothing.
std::string NamingIssue(const CardList& levels) {
  // The first level is the yardstick: the name, id and title of each level must contain its own.
  // "Orc II" passes against "Orc", "Ork" does not, and an empty text in the first level matches
  // anything.
  const CardData& first = *levels.front();
  for (const CardData* level : levels) {
    if (!Contains(level->name, first.name)) return fmt::format("issue on name{},{}", level->name, first.name);
  }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!Contains(levels[i]->id, first.id)) return fmt::format("issue on id[{}]->{},{}", i, levels[i]->id, first.id);
  }
  for (const CardData* level : levels) {
    if (!Contains(level->title, first.title)) return fmt::format("issue on title{},{}", level->title, first.title);
  }
  return "";
}

}  // namespace

void ClientCardHandler::LoadAllClientCards() {
  CardData::Load("");
  AllCardData.insert(AllCardData.end(), CardData::GetAll().begin(), CardData::GetAll().end());
  // The sort dereferences each number, so all are tested first. A single bad one leaves the list
  // in load order; cards with equal numbers keep that order too.
  if (!std::ranges::all_of(AllCardData, [](const CardData* card) { return Number(card).has_value(); })) return;
  std::ranges::stable_sort(AllCardData, {}, [](const CardData* card) { return *Number(card); });
}

CardList ClientCardHandler::WithMytharID(const std::string& mytharID) const {
  CardList found = AllCardData;
  std::erase_if(found, [&](const CardData* card) { return card->mytharid != mytharID; });
  return found;
}

bool ClientCardHandler::IsAny(const std::string& mytharID, const ZorithCardData& card) const {
  const CardList found = WithMytharID(mytharID);
  if (found.size() > 1) {
    Log::Info("there are {0} of mytharID={1}", found.size(), mytharID);
    for (const CardData* local : found) Log::Info("{}-{}-{}", local->id, local->name, mytharID);
    Log::Info("----------------------------");
  }
  if (found.size() != 1) return false;
  if (card.name == found.front()->name) return true;
  Log::Info("serverdata:mytharID={},name={} ,client name:{}", mytharID, card.name, found.front()->name);
  return false;
}

ClientCardHandler::CardDataListWrapper ClientCardHandler::Load(const std::filesystem::path& fromFile) {
  // This overload does not throw, so a path that cannot be examined counts as missing.
  if (std::error_code unreachable; !std::filesystem::exists(fromFile, unreachable)) {
    Log::Warning("Save file not found: {}", fromFile.string());
    return {};
  }
  try {
    return FromJson<CardDataListWrapper>(Files::Read(fromFile), JsonReading::Lenient);
  } catch (const DataError& error) {
    Log::Error("{}: {}", fromFile.string(), error.what());
    return {};
  }
}

void ClientCardHandler::SaveToFile() const {
  Log::Info("try to save cards at {}", (DataFolder::Path() / "cards.json").string());
}

void CardRenamer::GetLevels() {
  Levels.clear();
  const std::optional<int> base = Number(MytharID, "MytharID");
  // Without a base the loop never starts and `Levels` stays empty. Cards that share a number are
  // all listed, so there can be more than four.
  for (int level = 0; base && level < kLevels; ++level) {
    for (const CardData* card : cardHandler.WithMytharID(LevelId(*base, level))) Levels.push_back(card);
  }
}

void CardRenamer::FindMytharID() {
  Levels = cardHandler.WithMytharID(MytharID);
  // Cuts off duplicates, and pads an empty result with a null pointer.
  Levels.resize(1);
}

bool CardRenamer::NeedRename(int base) {
  Levels.clear();
  for (int level = 0; level < kLevels; ++level) {
    const CardList found = cardHandler.WithMytharID(LevelId(base, level));
    // A character that lacks a level is logged and not judged, so the naming check below can count
    // on four entries.
    if (found.empty()) {
      Log::Info("MytharId={}-{} Levels not found", LevelId(base, level), Levels.empty() ? "" : Levels.front()->name);
      return false;
    }
    Levels.push_back(found.front());
  }
  const std::string issue = NamingIssue(Levels);
  if (!issue.empty()) Log::Info("MytharId={}-{} {}", base, Levels.front()->name, issue);
  return !issue.empty();
}

void CardRenamer::CheckAllCards() {
  for (const CardData* card : cardHandler.AllCardData) {
    const std::optional<int> number = Number(card);
    if (!number) return;
    // Numbers from 1000 up are higher levels, reached through their base: 1017 is skipped here and
    // checked along with 17.
    if (*number >= kLevelStep || !NeedRename(*number)) continue;
    Log::Info("MytharId={} need rename", card->mytharid);
    MytharID = card->mytharid;
    GetLevels();
  }
}

void FindCardData::SearchCard() {
  CardData.clear();
  for (const auto* card : clientCardHandler.AllCardData) {
    for (const std::string* field : {&card->name, &card->id, &card->title, &card->mytharid}) {
      if (Contains(*field, serach)) CardData.push_back(card);
    }
  }
}

void SyncCardsWithServer::RemoveCards1() {
  constexpr int kAbove = 220;
  constexpr int kBelow = 290;
  GenerateRemoveCardId(cardHandler.AllCardData, kAbove, kBelow);
}

void SyncCardsWithServer::GenerateRemoveCardId(const CardList& list, int from, int to) {
  for (const CardData* card : list) {
    const std::optional<int> number = Number(card);
    if (!number) return;
    // With the bounds that RemoveCards1 passes, 221 through 289 are taken.
    if (*number > from && *number < to) ToRemovecards.push_back(card);
  }
}

void AddCardMytharID::UpdateMytharID() {
  for (const CardData* card : CardsCollection) {
    // Tested before the increment below, which would overflow. Cards already renumbered keep their
    // new numbers. From 50, three cards get 50, 51 and 52, and `start` ends at 53.
    if (start == std::numeric_limits<int>::max()) return Log::Error("No number is left for {}", card->name);
    AssetStore::Edit(*card).mytharid = std::to_string(start++);
  }
}

std::vector<std::filesystem::path> CardRemover::LoadAllFileInDirectory(const std::filesystem::path& path,
                                                                       const std::string& fileType) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A folder that cannot be opened gives an empty range, so the error is logged below and the
  // result is empty. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  if (error) Log::Error("{}: {}", path.string(), error.message());
  // Directory listings come in no specified order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace DravikEngine
