// The filters: each narrows the list of targets that an ability has found.
#pragma once

#include "base/game_tool.h"
#include "match/abilities/card_queries.h"

namespace DravikEngine {

// The base of those that keep `amount` cards, players or slots, by the derived class's `Keep`.
template <class Derived>
struct AmountFilter : FilterData {
  int amount = 1;
  DRAVIK_FIELDS(amount)

  Cards& FilterTargets(const AbilityQuery& query, Cards& source, Cards& dest) const override {
    return Derived::Keep(source, dest, amount);
  }
  Players& FilterTargets(const AbilityQuery& query, Players& source, Players& dest) const override {
    return Derived::Keep(source, dest, amount);
  }
  Slots& FilterTargets(const AbilityQuery& query, Slots& source, Slots& dest) const override {
    return Derived::Keep(source, dest, amount);
  }
};

struct FilterFirst : AmountFilter<FilterFirst> {
  static auto& Keep(auto& source, auto& dest, int amount) {
    dest.assign(source.begin(), source.begin() + std::clamp<std::ptrdiff_t>(amount, 0, std::ssize(source)));
    return dest;
  }
};

// The last comes first.
struct FilterLast : AmountFilter<FilterLast> {
  static auto& Keep(auto& source, auto& dest, int amount) {
    std::ranges::reverse(source);
    return FilterFirst::Keep(source, dest, amount);
  }
};

struct FilterRandom : AmountFilter<FilterRandom> {
  static auto& Keep(auto& source, auto& dest, int amount) { return GameTool::PickXRandom(source, dest, amount); }

  using AmountFilter::FilterTargets;
  Definitions& FilterTargets(const AbilityQuery& query, Definitions& source, Definitions& dest) const override {
    return Keep(source, dest, amount);
  }
};

// The base of those that keep the cards whose stat no other's beats, ties and all. None counts unless it reaches
// `kWorst`.
template <class Beats, int kWorst>
struct StatFilter : FilterData {
  ConditionStatType stat = ConditionStatType::None;
  DRAVIK_FIELDS(stat)

  Cards& FilterTargets(const AbilityQuery& query, Cards& source, Cards& dest) const override {
    int best = kWorst;
    for (Card* card : source) {
      const int value = GetStat(*card, stat).value_or(0);
      if (Beats()(value, best)) {
        best = value;
        dest.clear();
      }
      if (value == best) dest.push_back(card);
    }
    return dest;
  }
};

struct FilterHighestStat : StatFilter<std::greater<>, -999> {};
struct FilterLowestStat : StatFilter<std::less<>, 99999> {};

}  // namespace DravikEngine
