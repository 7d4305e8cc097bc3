// The tournament overlay. Handed a score, it shows itself, sees that the player is signed in to the platform, and opens
// the list of tournaments to submit it to.
#pragma once

#include "platform/join_set_score_handler.h"

namespace DravikEngine {

class KeyBoardGameManager;
class MinigamePrefabView;
class TournamentsController;

class MinigameController : public Behaviour {
  Q_OBJECT

 public:
  static inline Ref<MinigameController> Instance;

  DRAVIK_LINK(MinigamePrefabView, _minigamePrefabView)
  DRAVIK_LINK(Node, minigameCanvas)
  DRAVIK_LINK(Node, minigameLogin)
  DRAVIK_LINK_AS(Node, NotEnoughMoney, notEnoughMoney)
  DRAVIK_LINK(TournamentsController, minigameTournament)
  DRAVIK_OPTIONAL_LINK(Node, blocker)
  DRAVIK_VALUE_AS(bool, _isVisible, false, shown)
  DRAVIK_LINK_AS(KeyBoardGameManager, OnScreenKeyBoard, keyboard)
  DRAVIK_LINK(TournamentStatusDataController, tournamentStatusDataController)

  Q_INVOKABLE void SetScore(int score);
  // Does nothing while the overlay is shown, or about to be.
  Q_INVOKABLE void ShowPanelForSetScore(int score);
  // The menu's way in: the score is the signed-in player's number of victories.
  Q_INVOKABLE void ShowPanelForVictories();
  // For developers: hands over a random score.
  Q_INVOKABLE void SetScoreUI();

  // Hiding it also ends a hand-over that is under way.
  Q_INVOKABLE void SetMinigameUI(bool show);
  Q_INVOKABLE void SetInputField(QQuickItem* field);
  Q_INVOKABLE void setText(const QString& text);

  void ShowNotEnoughMoney() { NotEnoughMoney->SetActive(true); }

  // For a join: shows that notice when the wallet cannot pay.
  static JoinSetScoreHandler::JoinActions JoinCallbacks();

  bool IsLogin = false;

 protected:
  void OnCreate() override;

 private:
  Task<> HandOver(int score);
  // The platform refused its token: the form says so, in place of whatever was shown.
  void OfferSignInAgain();

  // For a step that follows a reply: the player may have left by then.
  std::function<void()> WhileShown(std::function<void()> step);

  std::string userId;
};

}  // namespace DravikEngine
