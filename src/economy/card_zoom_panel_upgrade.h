// The card zoom panel's upgrade tab: it raises one owned copy of a card to its next level, for ZKT and XP.
#pragma once

#include <optional>

#include "base/record.h"
#include "ui/card_ui.h"

namespace DravikEngine {

// Both are catalogue numbers.
struct UpgradeCardRequest {
  std::string fromCardId;
  std::string toCardId;
  DRAVIK_FIELDS(fromCardId, toCardId)
};

class CardZoomPanelUpgrade : public Behaviour {
  Q_OBJECT

 public:
  struct UpgradePriceApiResponse {
    int zkt = 0;
    int xp = 0;
    DRAVIK_FIELDS(zkt, xp)
  };

  DRAVIK_LINK(Label, upgrade_cost)
  DRAVIK_LINK(Button, _upgradeButton)
  DRAVIK_LINK(Button, _chargeButton)
  DRAVIK_LINK(Button, _refreshButton)
  DRAVIK_LINK(Label, trade_error)
  DRAVIK_LINK(Node, loading)
  DRAVIK_LINK(Button, upgradeTab)

  // The balances as last read, and the shown card's level.
  DRAVIK_VALUE(int, currentZKT, 0)
  DRAVIK_VALUE(int, currentXP, 0)
  DRAVIK_VALUE(int, level, 0)

  void ShowCard(const CardData* card, UI::CardUI* cardui, int quantity, bool _ismine);

  static std::string PriceText(const UpgradePriceApiResponse& price);

 private:
  void OnCreate() override;

  // Nothing for a card without a catalogue number.
  std::optional<UpgradeCardRequest> NextStep() const;
  Task<> UpgradePriceApi();
  Task<> UpgradeApi();
  Task<> RefreshUserData();
  void Reload();
  void Charge();

  const CardData* _card = nullptr;
  Ref<UI::CardUI> card_ui;
  bool ismine = false;
  int RequireZKT = 0;
  int RequireXP = 0;
  bool upgrading_ = false;
  Routine price_;
  Routine reload_;
};

}  // namespace DravikEngine
