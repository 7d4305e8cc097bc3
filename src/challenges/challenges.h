// The adventure challenges: staked duels that the back end offers, and whether the player may play each of them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "accounts/user_data.h"
#include "base/json_value.h"
#include "client/cach_reward.h"

namespace DravikEngine::UI {

class Challenges : public ChallengePrizes {
 public:
  // Whether a condition is met, and if not, what to tell the player.
  using Verdict = std::pair<bool, std::string>;
  // Gives nothing when `data` is not what the condition's type takes.
  using Check = std::optional<Verdict> (*)(const Challenges& list, const JsonValue& data, const UserData& user);
  using StartAction = std::function<void(const std::string& groupName, bool botAllowed)>;

  struct Condition {
    std::string type;
    JsonValue data;
    DRAVIK_FIELDS(type, data)

    Check check = nullptr;
    bool valid = false;
    std::string error;
    std::string title;
  };

  // A fee. Only "zkt" and "usdt" are compared with a balance, and the client deducts none.
  struct Entry {
    std::string coin;
    int amount = 0;
    DRAVIK_FIELDS(coin, amount)
  };

  struct Root {
    int id = 0;
    std::string title;
    bool isLock = false;
    int availableTime = 0;  // Only its sign counts.
    std::string iconName;
    int AI_DIFFICULTY_LEVEL = -1;
    std::string Decription;
    bool botAllowed = false;  // The computer may stand in when nobody is found.
    std::vector<Condition> conditions;
    std::vector<Entry> entries;
    Rewards rewards;
    DRAVIK_FIELDS(id, title, isLock, availableTime, iconName, AI_DIFFICULTY_LEVEL, Decription, botAllowed, conditions,
                  entries, rewards)

    bool Isplayable = false;
    std::string notPlayableMessage;
    StartAction action;
    std::string groupName;
    UserDataPtr userData;

    void CheckForPlayablity();
  };

  // The list, checked against `userData`. Nothing for a reply that Parse refuses, or without a record.
  static std::optional<Challenges> Create(std::string_view json, UserDataPtr userData, StartAction onClick);

  // False, with the reason logged, unless every challenge is whole and every condition is of a known type.
  bool Parse(std::string_view response);
  void CheckValidityForChllenge(const UserData& user);
  void CheckAllMatchPlayablity(const UserDataPtr& user);

  std::vector<Root> roots;

 private:
  void InitializeConditionCheckers();
  void InitializeConditionsTitle();
  void FillMytharIDLists(const UserData& user);
  static std::set<std::string> CollectAllMyCardsMytharID(const UserData& user);

  static std::optional<Verdict> CheckCardLevel(const Challenges& list, const JsonValue& data, const UserData& user);
  static std::optional<Verdict> CheckCardsBought(const Challenges& list, const JsonValue& data, const UserData& user);
  std::string TitleOfCard(const std::string& number) const;

  std::map<std::string, Check> conditionCheckers;
  std::map<std::string, std::string> conditionTitles;
  std::set<const CardData*> _UserCards;
  std::map<std::string, const CardData*> CardDictByID;
};

}  // namespace DravikEngine::UI
