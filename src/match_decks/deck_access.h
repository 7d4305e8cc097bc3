// Deck access is the paid right to play a deck of one's own choosing. It is checked whenever the play panel opens, and
// only then does the main menu learn where the player's deck comes from. In QML: DeckAccess {}.
#pragma once

#include "accounts/user_data.h"
#include "match_decks/generate_random_deck.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class MainMenu;

class deckAccess : public Behaviour {
  Q_OBJECT
  Q_CLASSINFO("QmlName", "DeckAccess");

 public:
  DRAVIK_LINK(GenerateRandomDeck, _randomDeckGenerator)
  DRAVIK_LINK(UIPanel, _playPanel)
  DRAVIK_LINK(MainMenu, mainMenu)
  DRAVIK_LINK_AS(Node, Loading, loading)

  // The outcome of a check: `onUserCanMakeDeck` and `onRandomDeck` in QML.
  Q_SIGNAL void userCanMakeDeck();
  Q_SIGNAL void randomDeck();

  Task<> UpdateUI();
  Task<bool> GetUserAccessDeckCreation();
  UserDeckData GetDeck();

 private:
  void OnBegin() override;
  void OnPlayPanelShow();
  void OnUserDataUpdated(const UserData& user);
  void ShowLoading(bool show) { Loading->SetActive(show); }
  void DeckCreationAbility(bool allow) { Q_EMIT allow ? userCanMakeDeck() : randomDeck(); }

  bool deckAccessed = false;
  bool NeedUpdate = true;
  UserDataPtr user_data;
  bool IsInitialized = false;  // The menu has delivered a user record.
  Routine check_;
};

}  // namespace DravikEngine::UI
