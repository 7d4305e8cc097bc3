// The preview of a deck: its title, its size and its dearest cards. In QML: DeckDisplayView {}.
#pragma once

#include "match/data/user_deck.h"
#include "ui/card_ui.h"

namespace DravikEngine::UI {

class DeckDisplay : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_OPTIONAL_LINK(Label, deck_title)
  DRAVIK_OPTIONAL_LINK(Label, card_count)
  DRAVIK_LINKS(CardUI, ui_cards)

  void Clear();
  // One of the user's decks, or else an authored one. Any other id clears the display.
  void SetDeck(const std::string& tid);
  // Null clears the display and hides it.
  void SetDeck(const UserDeckData* deck);
  void SetDeck(const DeckData* deck);
  void Hide() { SetActive(false); }
  const std::string& GetDeck() const { return deck_id; }

 private:
  void OnCreate() override { Clear(); }
  void ShowDeck(const UserDeckData& deck, int quantity);

  std::string deck_id;
};

}  // namespace DravikEngine::UI
