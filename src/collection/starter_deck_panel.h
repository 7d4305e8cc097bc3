// The choice of a first deck, which comes with its cards.
#pragma once

#include "collection/trade_panel.h"
#include "match_decks/deck_display.h"

namespace DravikEngine::UI {

class StarterDeckPanel : public TradePanel, public Singleton<StarterDeckPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINKS(DeckDisplay, decks)
  DRAVIK_LINK(Label, error)
  // For looks: the picture of each deck's hero.
  DRAVIK_VALUE(std::vector<std::string>, hero_art)

  // Shows it to a player who has no card yet, or no reward.
  void OfferIfDue();
  void Show(bool instant = false) override;

  Q_INVOKABLE void OnClickDeck(int index);
  void ChooseDeck(const std::string& deck_id);

 private:
  void OnCreate() override;
  void RefreshPanel();
};

}  // namespace DravikEngine::UI
