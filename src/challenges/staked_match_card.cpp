/*
 * Fills the card of one staked match with its stake, payout and burn. The controller keeps the
 * record and passes it on to the view.
 */
#include "challenges/staked_match_card.h"

#include <fmt/core.h>

namespace DravikEngine::UI {

void ChallengeCardsView::Initialize(const std::optional<MatchInfoResponse>& response, std::function<void()> onClick,
                                    bool enable) {
  _lockIcon->SetActive(!enable);
  _button->onClick.Clear();
  _button->onClick.Subscribe(*this, std::move(onClick));
  if (!response) return;
  // Both players pay the stake, and what the winner does not get is burnt: a stake of 50 and a
  // payout of 90 burn 100 - 90 = 10. In 64 bits, doubling a large stake cannot overflow.
  const std::int64_t stakes = std::int64_t{2} * response->matchStartCoinAmount;
  _enter->SetText(fmt::format("Enter :  {} {}", response->matchStartCoinAmount, response->matchCoin));
  _reward->SetText(fmt::format("Reward :{} {}", response->victoryCoinReceive, response->matchCoin));
  _tokenBurn->SetText(fmt::format("Token Burn :{} {}", stakes - response->victoryCoinReceive, response->matchCoin));
}

void ChallengeCrds::Initialize(std::optional<MatchInfoResponse> response, std::function<void()> onClick, bool enable) {
  _response = std::move(response);
  Enable = enable;
  _view->Initialize(_response, std::move(onClick), enable);
}

}  // namespace DravikEngine::UI
