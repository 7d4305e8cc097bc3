// The named numbers and the statuses that both cards and players carry.
//
// Each comes in a lasting list and an ongoing one, which the rules engine empties and refills after every change.
// A list has at most one entry for an id or a type, and none for the empty id or StatusType::None.
#pragma once

#include <vector>

#include "base/game_tool.h"
#include "match/data/card_data.h"

namespace DravikEngine {

struct CardStatus {
  CardStatus() = default;
  // A duration of 0 lasts until something removes it.
  CardStatus(StatusType type, int value, int duration)
      : type(type), value(value), duration(duration), permanent(duration == 0) {}

  StatusType type = StatusType::None;
  int value = 0;
  int duration = 1;  // Turn ends left.
  bool permanent = true;

  const StatusData* Data() const { return StatusData::Get(type); }
  bool operator==(const CardStatus&) const = default;
};

struct CardTrait {
  CardTrait() = default;
  CardTrait(Id id, int value) : id(id), value(value) {}
  CardTrait(const TraitData* trait, int value) : id(trait->key), value(value) {}

  Id id;
  int value = 0;

  const TraitData* Data() const { return TraitData::Get(id); }
  bool operator==(const CardTrait&) const = default;
};

class TraitsAndStatuses {
 public:
  std::vector<CardTrait> traits;
  std::vector<CardTrait> ongoing_traits;
  std::vector<CardStatus> status;
  std::vector<CardStatus> ongoing_status;

  const CardTrait* GetTrait(Id id) const { return Find(traits, id); }
  const CardTrait* GetOngoingTrait(Id id) const { return Find(ongoing_traits, id); }
  int GetTraitValue(Id id) const { return ValueOf(GetTrait(id)) + ValueOf(GetOngoingTrait(id)); }
  int GetTraitValue(const TraitData* trait) const { return trait ? GetTraitValue(trait->key) : 0; }
  std::vector<CardTrait> GetAllTraits() const;

  void SetTrait(Id id, int value);
  void AddTrait(Id id, int value);
  void AddOngoingTrait(Id id, int value);
  // An ongoing trait stays.
  void RemoveTrait(Id id);

  const CardStatus* GetStatus(StatusType type) const { return Find(status, type); }
  const CardStatus* GetOngoingStatus(StatusType type) const { return Find(ongoing_status, type); }
  bool HasStatus(StatusType type) const { return GetStatus(type) || GetOngoingStatus(type); }
  int GetStatusValue(StatusType type) const { return ValueOf(GetStatus(type)) + ValueOf(GetOngoingStatus(type)); }
  std::vector<CardStatus> GetAllStatus() const;

  // Onto one that is there already, the values add up and the longer duration holds.
  void AddStatus(StatusType type, int value, int duration);
  void AddStatus(const StatusData* data, int value, int duration);
  void AddOngoingStatus(StatusType type, int value);
  void AddOngoingStatus(const StatusData* data, int value);
  // An ongoing status stays.
  void RemoveStatus(StatusType type);
  void ReduceStatusDurations();

  void ClearOngoing() {
    ongoing_traits.clear();
    ongoing_status.clear();
  }

 protected:
  static void Clone(const TraitsAndStatuses& source, TraitsAndStatuses& dest) {
    GameTool::CloneList(source.traits, dest.traits);
    GameTool::CloneList(source.ongoing_traits, dest.ongoing_traits);
    GameTool::CloneList(source.status, dest.status);
    GameTool::CloneList(source.ongoing_status, dest.ongoing_status);
  }

 private:
  static int ValueOf(const auto* entry) { return entry ? entry->value : 0; }

  template <class List>
  static auto Find(List& list, Id id) -> decltype(list.data()) {
    for (auto& trait : list) {
      if (trait.id == id) return &trait;
    }
    return nullptr;
  }

  template <class List>
  static auto Find(List& list, StatusType type) -> decltype(list.data()) {
    for (auto& entry : list) {
      if (entry.type == type) return &entry;
    }
    return nullptr;
  }

  static int& TraitValueIn(std::vector<CardTrait>& list, Id id);
  static void MergeStatus(std::vector<CardStatus>& list, const CardStatus& added);
};

}  // namespace DravikEngine
