// The three families that abilities are made of. Each has one operation for each kind of target, with a neutral
// default: a condition passes, a filter keeps everything, an effect does nothing. None of them holds match state.
#pragma once

#include <vector>

#include "base/record.h"
#include "match/model/slot.h"

namespace DravikEngine {

struct AbilityData;
struct CardData;
class Card;
class Game;
class Player;
namespace Gameplay {
class GameLogic;
}

DRAVIK_ENUM(ConditionOperatorBool, IsTrue = 0, IsFalse = 1);
DRAVIK_ENUM(ConditionOperatorInt, Equal = 0, NotEqual = 1, GreaterEqual = 2, LessEqual = 3, Greater = 4, Less = 5);
DRAVIK_ENUM(EffectOperatorInt, Add = 0, Set = 1);

// Whose ability a condition or a filter is asked about, and in which match.
struct AbilityQuery {
  const Game& data;
  const AbilityData& ability;
  const Card& caster;
};

// Whose ability an effect is carrying out, and through which engine.
struct AbilityCast {
  Gameplay::GameLogic& logic;
  const AbilityData& ability;
  Card& caster;

  Game& game() const;
  // The caster's player, or else the other seat.
  Player& player(bool opponent = false) const;
};

struct ConditionData {
  virtual ~ConditionData() = default;

  virtual bool IsTriggerConditionMet(const AbilityQuery& query) const { return true; }
  virtual bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const { return true; }
  virtual bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const { return true; }
  virtual bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const { return true; }
  virtual bool IsTargetConditionMet(const AbilityQuery& query, const CardData& target) const { return true; }

  static bool CompareBool(bool condition, ConditionOperatorBool oper) {
    return condition != (oper == ConditionOperatorBool::IsFalse);
  }

  static bool CompareInt(int ival1, ConditionOperatorInt oper, int ival2) {
    switch (oper) {
      case ConditionOperatorInt::Equal: return ival1 == ival2;
      case ConditionOperatorInt::NotEqual: return ival1 != ival2;
      case ConditionOperatorInt::GreaterEqual: return ival1 >= ival2;
      case ConditionOperatorInt::LessEqual: return ival1 <= ival2;
      case ConditionOperatorInt::Greater: return ival1 > ival2;
      case ConditionOperatorInt::Less: return ival1 < ival2;
    }
    return false;
  }
};

// A filter returns `source`, or fills and returns `dest`, which it is given empty.
struct FilterData {
  using Cards = std::vector<Card*>;
  using Players = std::vector<Player*>;
  using Slots = std::vector<Slot>;
  using Definitions = std::vector<const CardData*>;

  virtual ~FilterData() = default;

  virtual Cards& FilterTargets(const AbilityQuery& query, Cards& source, Cards& dest) const { return source; }
  virtual Players& FilterTargets(const AbilityQuery& query, Players& source, Players& dest) const { return source; }
  virtual Slots& FilterTargets(const AbilityQuery& query, Slots& source, Slots& dest) const { return source; }
  virtual Definitions& FilterTargets(const AbilityQuery& query, Definitions& source, Definitions& dest) const {
    return source;
  }
};

struct EffectData {
  virtual ~EffectData() = default;

  virtual void DoEffect(const AbilityCast& cast) const {}
  virtual void DoEffect(const AbilityCast& cast, Card& target) const {}
  virtual void DoEffect(const AbilityCast& cast, Player& target) const {}
  virtual void DoEffect(const AbilityCast& cast, Slot target) const {}
  virtual void DoEffect(const AbilityCast& cast, const CardData& target) const {}

  // Called afresh each time the ongoing values are recomputed.
  virtual void DoOngoingEffect(const AbilityCast& cast, Card& target) const {}
  virtual void DoOngoingEffect(const AbilityCast& cast, Player& target) const {}

  static int AddOrSet(int current, EffectOperatorInt oper, int amount) {
    if (oper == EffectOperatorInt::Set) return amount;
    return oper == EffectOperatorInt::Add ? current + amount : current;
  }
};

}  // namespace DravikEngine
