// A card for one staked match: its stake, its payout, and what is burnt. In QML: StakedMatchCard {}.
#pragma once

#include "base/record.h"
#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

struct MatchInfoResponse {
  std::string matchCoin;
  int matchStartCoinAmount = 0;
  int victoryCoinReceive = 0;
  int defeatCoinReceive = 0;
  int victoryXpReceive = 0;
  int defeatXpReceive = 0;
  DRAVIK_FIELDS(matchCoin, matchStartCoinAmount, victoryCoinReceive, defeatCoinReceive, victoryXpReceive,
                defeatXpReceive)
};

class ChallengeCardsView : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, _lockIcon)
  DRAVIK_LINK(Picture, _icon)
  DRAVIK_VALUE(std::string, _sprite)
  DRAVIK_LINK(Button, _button)
  DRAVIK_LINK(Label, _enter)
  DRAVIK_LINK(Label, _reward)
  DRAVIK_LINK(Label, _tokenBurn)

  // The button works whether enabled or not. Without a record the texts stay as they are.
  void Initialize(const std::optional<MatchInfoResponse>& response, std::function<void()> onClick, bool enable);

 private:
  void OnCreate() override { _icon->SetSource(_sprite); }
};

class ChallengeCrds : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(ChallengeCardsView, _view)

  void Initialize(std::optional<MatchInfoResponse> response, std::function<void()> onClick, bool enable);

  std::optional<MatchInfoResponse> _response;
  bool Enable = false;
};

}  // namespace DravikEngine::UI
