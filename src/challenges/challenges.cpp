/*
 * Turns the back end's JSON into a list of challenges, each marked playable or given the reason
 * why not. Create drives it in a fixed order: Parse ties each condition to its check,
 * FillMytharIDLists gathers the player's cards, the conditions are judged, and only then is each
 * challenge judged as a whole from those verdicts. The checks are plain functions that get the
 * list as an argument, so the finished list can be moved without leaving them a stale pointer.
 */
#include "challenges/challenges.h"

#include "base/json.h"
#include "base/log.h"
#include "match/data/card_data.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {
namespace {

using Verdict = Challenges::Verdict;

Verdict Require(bool met, std::string message) { return {met, met ? "" : std::move(message)}; }

// Gives nothing for a number outside the range of int, such as 3000000000 where int has 32 bits,
// rather than a wrapped one.
std::optional<int> IntegerOf(const JsonValue& data) {
  const std::optional<std::int64_t> number = data.AsInteger();
  return number && std::in_range<int>(*number) ? std::optional<int>(*number) : std::nullopt;
}

// Holding exactly the number is enough: with 5 needed, 5 passes and 4 fails. Unreadable data gives
// nothing, which is not the same as a failed condition.
std::optional<Verdict> RequireAtLeast(int held, const JsonValue& data) {
  const std::optional<int> needed = IntegerOf(data);
  if (!needed) return std::nullopt;
  return Require(held >= *needed, "You need at leat " + std::to_string(*needed));
}

std::optional<Verdict> CheckXp(const Challenges&, const JsonValue& data, const UserData& user) {
  return RequireAtLeast(user.xp, data);
}

std::optional<Verdict> CheckLevel(const Challenges&, const JsonValue& data, const UserData& user) {
  return RequireAtLeast(user.GetLevel(), data);
}

std::optional<Verdict> CheckLeaderboard(const Challenges&, const JsonValue&, const UserData& user) {
  return Require(user.leaderboard_accessLeft > TimeSpan::zero(), "You didn't join the leaderboard");
}

std::optional<Verdict> CheckDeck(const Challenges&, const JsonValue&, const UserData& user) {
  return Require(user.deck_accessLeft > TimeSpan::zero(), "You have to buy deck");
}

std::optional<Verdict> CheckTournament(const Challenges&, const JsonValue&, const UserData&) {
  return Require(true, "");
}

// Throws DataError.
std::vector<Challenges::Root> ReadRoots(std::string_view response) {
  const JsonValue list = JsonValue::Parse(response);
  if (!list.IsArray()) throw DataError("it is not a list");
  std::vector<Challenges::Root> roots;
  for (const JsonValue& challenge : list.Items()) {
    // Tested one by one so that the error names the missing part. One bad challenge refuses the
    // whole list.
    for (const char* key : {"conditions", "entries", "rewards"}) {
      if (challenge[key].IsNull()) throw DataError(fmt::format("a challenge has no {}", key));
    }
    ReadJson(challenge, roots.emplace_back(), JsonReading::Strict);
  }
  return roots;
}

// The order picks the one message the player sees: a locked challenge that is also too dear
// reports the lock alone. The conditions must have their verdicts by now, and `userData` must be
// set if a fee is in zkt or usdt.
std::optional<std::string> FirstObstacle(const Challenges::Root& root) {
  if (root.isLock) return "Match is locked By the Server";
  if (root.availableTime <= 0) return "There is no time to play the match";
  for (const Challenges::Entry& entry : root.entries) {
    if (entry.coin == "zkt" && root.userData->zkt < entry.amount) return "Not enough ZKT";
    if (entry.coin == "usdt" && root.userData->usdt < entry.amount) return "Not enough USDT";
  }
  for (const Challenges::Condition& condition : root.conditions) {
    if (!condition.valid) return condition.error;
  }
  return std::nullopt;
}

}  // namespace

void Challenges::Root::CheckForPlayablity() {
  const std::optional<std::string> obstacle = FirstObstacle(*this);
  Isplayable = !obstacle;
  notPlayableMessage = obstacle.value_or("");
}

std::optional<Challenges> Challenges::Create(std::string_view json, UserDataPtr userData, StartAction onClick) {
  Challenges list;
  if (!list.Parse(json) || !userData) return std::nullopt;
  list.FillMytharIDLists(*userData);
  list.CheckValidityForChllenge(*userData);
  list.CheckAllMatchPlayablity(userData);
  for (Root& root : list.roots) {
    root.groupName = "group" + std::to_string(root.id);
    // Holds its own copies of `onClick` and the level, so the action still works in a copy of the
    // challenge after this list is gone.
    root.action = [onClick, level = root.AI_DIFFICULTY_LEVEL](const std::string& groupName, bool botAllowed) {
      onClick(groupName, botAllowed);
      MainMenu::Get()->set_aiLevel(level);
    };
  }
  return list;
}

bool Challenges::Parse(std::string_view response) {
  InitializeConditionCheckers();
  InitializeConditionsTitle();
  try {
    roots = ReadRoots(response);
    for (Root& root : roots) {
      for (Condition& condition : root.conditions) {
        if (!conditionCheckers.contains(condition.type)) throw DataError("unknown condition " + condition.type);
        condition.check = conditionCheckers.at(condition.type);
        // Both tables need the same types: at() throws std::out_of_range for a missing title, and
        // the handler below takes only DataError.
        condition.title = conditionTitles.at(condition.type);
      }
    }
    return true;
  } catch (const DataError& error) {
    Log::Warning("The list of challenges cannot be read: {}", error.what());
    // Some challenges may be in place when a later condition fails, so a refused list is emptied.
    roots.clear();
    return false;
  }
}

void Challenges::InitializeConditionCheckers() {
  conditionCheckers = {
      {"leaderboard_must_be_registered", CheckLeaderboard},
      {"xp_more_than", CheckXp},
      {"level_more_than", CheckLevel},
      {"at_least_one_cart_level", CheckCardLevel},
      {"cart_must_bought", CheckCardsBought},
      {"tournoment_must_be_bought", CheckTournament},
      {"deck_must_be_bought", CheckDeck},
  };
}

void Challenges::InitializeConditionsTitle() {
  conditionTitles = {
      {"leaderboard_must_be_registered", "Having Leaderboard"},
      {"xp_more_than", "Having Enough XP"},
      {"level_more_than", "Level"},
      {"at_least_one_cart_level", "having Card"},
      {"cart_must_bought", "Specific Card"},
      {"tournoment_must_be_bought", "Tournamnet"},
      {"deck_must_be_bought", "Having Deck"},
  };
}

void Challenges::FillMytharIDLists(const UserData& user) {
  // Built once for each list, whereas the player's cards are gathered afresh on every call.
  if (CardDictByID.empty()) {
    for (const CardData* card : CardData::GetAll()) CardDictByID.emplace(card->id, card);
  }
  _UserCards.clear();
  for (const std::string& id : CollectAllMyCardsMytharID(user)) {
    // Ids that no card has are passed over. The set holds a card once, however many copies the
    // player has.
    if (const auto found = CardDictByID.find(id); found != CardDictByID.end()) _UserCards.insert(found->second);
  }
}

std::set<std::string> Challenges::CollectAllMyCardsMytharID(const UserData& user) {
  std::set<std::string> ids;
  for (const UserCardData& line : user.cards) ids.insert(line.tid);
  return ids;
}

void Challenges::CheckValidityForChllenge(const UserData& user) {
  for (Root& root : roots) {
    for (Condition& condition : root.conditions) {
      const std::optional<Verdict> verdict = condition.check(*this, condition.data, user);
      // Data that the check cannot read counts as met, with a log entry, so it does not bar the
      // challenge.
      if (!verdict) Log::Info("could not convert condition data in {}", condition.type);
      std::tie(condition.valid, condition.error) = verdict.value_or(Verdict(true, ""));
    }
  }
}

// Gives each challenge the record and judges it from the verdicts already stored. The conditions
// are not judged again here, so CheckValidityForChllenge has to come first; until then `valid` is
// false.
void Challenges::CheckAllMatchPlayablity(const UserDataPtr& user) {
  FillMytharIDLists(*user);
  for (Root& root : roots) {
    root.userData = user;
    root.CheckForPlayablity();
  }
}

std::optional<Verdict> Challenges::CheckCardLevel(const Challenges& list, const JsonValue& data, const UserData&) {
  const std::optional<int> level = IntegerOf(data);
  if (!level) return std::nullopt;
  return Require(std::ranges::any_of(list._UserCards, [&](const CardData* card) { return card->CardLevel >= *level; }),
                 "You need to have at least on card at level " + std::to_string(*level));
}

// "*" asks for any card at all. Otherwise the data is a list of integers, each matched as text
// with `mytharid`, and the first one not held names the card in the message: for [12, 40] with 12
// alone held, that is 40. An empty list is met.
std::optional<Verdict> Challenges::CheckCardsBought(const Challenges& list, const JsonValue& data, const UserData&) {
  if (data.ToText() == "*") return Require(!list._UserCards.empty(), "You need to buy at least on card");
  const std::vector<JsonValue> items = data.Items();
  const auto is_integer = [](const JsonValue& item) { return IntegerOf(item).has_value(); };
  if (!data.IsArray() || !std::ranges::all_of(items, is_integer)) return std::nullopt;
  for (const JsonValue& item : items) {
    const std::string number = std::to_string(*IntegerOf(item));
    if (std::ranges::count(list._UserCards, number, &CardData::mytharid) == 0) {
      return Require(false, "You need to buy " + list.TitleOfCard(number) + " card");
    }
  }
  return Require(true, "");
}

// Tries the number as a key of the table, then as a `mytharid`, and falls back on the number
// itself, so an unknown card still gets a label.
std::string Challenges::TitleOfCard(const std::string& number) const {
  if (CardDictByID.contains(number)) return CardDictByID.at(number)->title;
  for (const auto& [id, card] : CardDictByID) {
    if (card->mytharid == number) return card->title;
  }
  return number;
}

}  // namespace DravikEngine::UI
