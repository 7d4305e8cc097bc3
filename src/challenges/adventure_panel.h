// Lists the challenges beside the detail of the selected one. Each showing loads the account and the list afresh.
#pragma once

#include "challenges/challenge_card.h"
#include "challenges/challenge_detail.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

// The setting of this name: the picture for each `iconName` that the back end may give.
struct ChallengesIconData {
  struct ChallenegIcon {
    std::string name;
    std::string Icon;
    DRAVIK_FIELDS(name, Icon)
  };

  std::vector<ChallenegIcon> ChallenegIcons;
  ChallenegIcon DefaultIcon;
  DRAVIK_FIELDS(ChallenegIcons, DefaultIcon)

  const std::string& GetIcon(std::string_view name) const;
};

class AdventurePanel : public UIPanel, public Singleton<AdventurePanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, loading)
  DRAVIK_LINK(ChallengeDetailController, _detail)
  DRAVIK_TEMPLATE(ChallengeCardController, _cardPrefab)
  DRAVIK_LINK(Node, _cardlistRoot)
  // The list and the detail, hidden while loading.
  DRAVIK_LINK(Node, _matchesPanels)
  // Hiding it hides this panel too.
  DRAVIK_LINK(UIPanel, _playPanel)
  // For looks: whether the last load failed, and how many cards there are.
  DRAVIK_VALUE(bool, failed, false)
  DRAVIK_VALUE(int, count, 0)

  void Show(bool instant = false) override;

  // Takes the mark off every card.
  Event<> Deselect;

 private:
  void OnCreate() override;
  void OnBegin() override;

  Task<> UpdateUI();
  Task<> RefreshUserData();
  // False when a list came that cannot be used.
  Task<bool> ChallengematchInfo();
  void createCards(const Challenges& list);

  Challenges _challengeData;
  UserDataPtr user;
  ChallengesIconData _iconObject;
  std::vector<ChallengeCardController*> _cards;
  Routine update_;
};

}  // namespace DravikEngine::UI
