// The drop-down of the decks that may be played: the free ones, then the user's. In QML: DeckSelectorView {}.
#pragma once

#include <optional>

#include "match/data/user_deck.h"
#include "ui/dropdown_value.h"

namespace DravikEngine::UI {

// The signed-in user's deck with that id, or null. It lasts until the record is next changed or loaded.
const UserDeckData* FindOwnDeck(std::string_view tid);

class DeckSelector : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(DropdownValue, deck_dropdown)

  void RefreshDeckList();

  // The selection stays as it is for null, and for a deck that is not listed.
  void SelectDeck(const UserDeckData* deck);
  void SelectDeck(const DeckData* deck);
  void SelectDeck(std::string tid) { deck_dropdown->SetValue(tid); }

  void Lock() { SetLocked(true); }
  void Unlock() { SetLocked(false); }
  void SetLocked(bool locked) { deck_dropdown->SetInteractable(!locked); }

  std::string GetDeckID(bool RandomDeck = false) const;
  std::string GetDeckTitle() const { return deck_dropdown->GetSelectedText(); }
  // The selected one for an empty id.
  std::optional<UserDeckData> GetDeck(const std::string& deckTid = "") const;

  // With the selected deck's id.
  Event<const std::string&> onChange;

 private:
  // Not in OnBegin: a selector may be filled while it is still hidden.
  void OnCreate() override { deck_dropdown->onValueChanged.Subscribe(*this, &DeckSelector::OnChange); }
  void OnChange(int index, const std::string& value) { onChange(value); }
};

}  // namespace DravikEngine::UI
