/*
 * Adds, merges and removes the traits and statuses of a card or player. Additions go through
 * TraitValueIn or MergeStatus, which look for an entry first and so keep one per id or type.
 * Removal and countdown touch the lasting lists alone.
 */
#include "match/model/traits_and_statuses.h"

#include <algorithm>

namespace DravikEngine {
namespace {

template <class T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

std::vector<CardTrait> TraitsAndStatuses::GetAllTraits() const { return Joined(traits, ongoing_traits); }

// A missing trait is added at 0, so AddTrait of 3 gives 3 on a new trait and 5 on one that held 2.
// The reference is good only until the list next changes.
int& TraitsAndStatuses::TraitValueIn(std::vector<CardTrait>& list, Id id) {
  CardTrait* trait = Find(list, id);
  return trait ? trait->value : list.emplace_back(id, 0).value;
}

void TraitsAndStatuses::SetTrait(Id id, int value) {
  if (!id.empty()) TraitValueIn(traits, id) = value;
}

void TraitsAndStatuses::AddTrait(Id id, int value) {
  if (!id.empty()) TraitValueIn(traits, id) += value;
}

void TraitsAndStatuses::AddOngoingTrait(Id id, int value) {
  if (!id.empty()) TraitValueIn(ongoing_traits, id) += value;
}

void TraitsAndStatuses::RemoveTrait(Id id) {
  std::erase_if(traits, [id](const CardTrait& trait) { return trait.id == id; });
}

std::vector<CardStatus> TraitsAndStatuses::GetAllStatus() const { return Joined(status, ongoing_status); }

void TraitsAndStatuses::MergeStatus(std::vector<CardStatus>& list, const CardStatus& added) {
  if (added.type == StatusType::None) return;
  CardStatus* held = Find(list, added.type);
  if (!held) return list.push_back(added);
  // A held status of value 2 for 3 turns, given 1 for 5 turns, becomes 3 for 5. If either is
  // permanent the result is too, and its duration no longer counts down.
  held->value += added.value;
  held->duration = std::max(held->duration, added.duration);
  held->permanent |= added.permanent;
}

void TraitsAndStatuses::AddStatus(StatusType type, int value, int duration) {
  MergeStatus(status, {type, value, duration});
}

void TraitsAndStatuses::AddStatus(const StatusData* data, int value, int duration) {
  if (data) AddStatus(data->effect, value, duration);
}

void TraitsAndStatuses::AddOngoingStatus(StatusType type, int value) { MergeStatus(ongoing_status, {type, value, 0}); }

void TraitsAndStatuses::AddOngoingStatus(const StatusData* data, int value) {
  if (data) AddOngoingStatus(data->effect, value);
}

void TraitsAndStatuses::RemoveStatus(StatusType type) {
  std::erase_if(status, [type](const CardStatus& entry) { return entry.type == type; });
}

void TraitsAndStatuses::ReduceStatusDurations() {
  for (CardStatus& entry : status) {
    if (!entry.permanent) --entry.duration;
  }
  // A status with 1 turn left has just dropped to 0 and goes now; a permanent one may also hold 0
  // and has to be spared.
  std::erase_if(status, [](const CardStatus& entry) { return !entry.permanent && entry.duration <= 0; });
}

}  // namespace DravikEngine
