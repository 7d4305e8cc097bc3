// One challenge in the adventure panel's list. In QML: ChallengeCard {}.
#pragma once

#include "challenges/challenges.h"
#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class AdventurePanel;
class ChallengeDetailController;

class ChallengeCardView : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Button, _clickedButton)
  DRAVIK_LINK(Label, _title)
  DRAVIK_LINK(Label, _win)
  // The mark of the selected card.
  DRAVIK_LINK(Node, enableObj)
  // Shows one of the two pictures below when the challenge cannot be played.
  DRAVIK_LINK_AS(Picture, state, state_icon)
  DRAVIK_VALUE(std::string, lockSprite)
  DRAVIK_VALUE(std::string, notPlayable)
  DRAVIK_LINK_AS(Picture, Icon, icon)

  void UpdateUI(const Challenges::Root& root, std::function<void()> onClick, const std::string& picture);

  static std::string GetWinnerText(const Challenges::Winner& prize);
};

class ChallengeCardController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(ChallengeCardView, _view)

  void Initialize(ChallengeDetailController& detail, Challenges::Root model, AdventurePanel& panel,
                  const std::string& picture);
  void Select() { _view->_clickedButton->onClick(); }
  void Deselect() { _view->enableObj->SetActive(false); }

 private:
  Ref<ChallengeDetailController> _detailController;
  Challenges::Root _model;
};

}  // namespace DravikEngine::UI
