// The scene "PeerToPeer": one device hosts a match and another joins it by address, with no match server between.
#pragma once

#include "match_decks/deck_display.h"
#include "match_decks/deck_selector.h"
#include "ui/ui_panel.h"

namespace DravikEngine {

class TestP2P : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(UI::UIPanel, deck_panel)
  DRAVIK_LINK(UI::UIPanel, join_panel)
  DRAVIK_LINK(Input, username)
  DRAVIK_LINK(Input, password)
  DRAVIK_LINK(UI::DeckSelector, deck_selector)
  DRAVIK_LINK(UI::DeckDisplay, deck_preview)
  DRAVIK_LINK(Input, join_ip)
  DRAVIK_LINK(Label, error)
  // For looks: the sign-in is under way; there is a deck to play.
  DRAVIK_VALUE(bool, waiting, false)
  DRAVIK_VALUE(bool, has_deck, false)

  Q_INVOKABLE void OnClickLogin();
  Q_INVOKABLE void OnClickHost();
  Q_INVOKABLE void OnClickGoJoin();
  Q_INVOKABLE void OnClickJoin();
  Q_INVOKABLE void OnClickBack();

 private:
  void OnBegin() override;
  Task<> Login();
  void RefreshDeckList();
  void RefreshDeck(const std::string& tid);
  void OnChangeDeck(const std::string& tid);
  void TakeSelectedDeck();
  void StartGame();

  bool starting = false;
};

}  // namespace DravikEngine
