// The selected challenge in full, with the button that accepts it. In QML: ChallengeDetail {}.
#pragma once

#include "challenges/challenges.h"
#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

// One row of the detail: a condition's title, with a picture and a colour that tell whether it is
// met.
class RequirmentView : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, _conditionText)
  DRAVIK_LINK(Picture, _conditinStatus)
  DRAVIK_VALUE(std::string, _satisfactionSprite)
  DRAVIK_VALUE(Color, _satisfactionColor)
  DRAVIK_VALUE(std::string, _notSatisfaidSprite)
  DRAVIK_VALUE(Color, _notSatisfaidColor)

  void Initialize(const Challenges::Condition& condition, bool valid);
};

// Passes on the verdict already stored in the condition and judges nothing itself, so
// CheckValidityForChllenge must have run before.
class RequirmentController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(RequirmentView, _view)

  void Initialize(const Challenges::Condition& item) { _view->Initialize(item, item.valid); }
};

class ChallengeDetailView : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, _Id)
  DRAVIK_LINK(Label, _title)
  DRAVIK_LINK(Label, _description)
  DRAVIK_LINK(Label, _entranceFee)
  // Each shows all the prizes of its side.
  DRAVIK_LINK(Label, _winnerXp)
  DRAVIK_LINK(Label, _looserXp)
  DRAVIK_LINK(Node, _requirmentsRoots)
  DRAVIK_TEMPLATE(RequirmentController, _requirmentsPrefab)
  DRAVIK_LINK(Button, _accept)
  DRAVIK_LINK(Label, _issueMessage)
  DRAVIK_LINK(Node, _lock)
  DRAVIK_LINK(Picture, _image)

  void UpdateUI(const Challenges::Root& root, const std::string& picture);

  // Each prize above zero gets its own line; a side without prizes gives an empty text.
  static std::string GenerateWinnerPrize(const Challenges::Winner& prize);
  static std::string GenerateLooserPrize(const Challenges::Looser& prize);
  static std::string ShowEntranceFee(const std::vector<Challenges::Entry>& entries);

 private:
  // Subscribed at creation, so Accept has to cope with a click before any challenge is shown.
  void OnCreate() override { _accept->onClick.Subscribe(*this, &ChallengeDetailView::Accept); }
  // Call only while `shown_` holds a challenge.
  void ShowPlayability();
  void Accept();

  // The rows now shown, held so that the next UpdateUI can destroy them.
  std::vector<RequirmentController*> conditions;
  // A copy, so Accept does not depend on the card that gave it. Empty until the first UpdateUI.
  std::optional<Challenges::Root> shown_;
};

class ChallengeDetailController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(ChallengeDetailView, _view)

  void UpdateUI(const Challenges::Root& root, const std::string& picture) { _view->UpdateUI(root, picture); }
};

}  // namespace DravikEngine::UI
