/*
 * Fills one card of the list and decides what a click on it does. The controller keeps its own
 * copy of the challenge and builds the click handler. The view runs that handler first and turns
 * on its mark afterwards, so the mark survives the panel's Deselect.
 */
#include "challenges/challenge_card.h"

#include <fmt/core.h>

#include "challenges/adventure_panel.h"
#include "challenges/challenge_detail.h"

namespace DravikEngine::UI {
namespace {

std::string Amount(int value, std::string_view unit) { return value > 0 ? fmt::format("{} {}", value, unit) : ""; }

std::string Sum(const std::string& first, const std::string& second) {
  return first + (first.empty() || second.empty() ? "" : " + ") + second;
}

std::string Line(const std::string& text) { return text.empty() ? text : text + "\r\n"; }

}  // namespace

// Empty parts leave no blank line or stray plus sign: 5 USDT, 20 XP and 3 ELO alone give "5 USDT",
// "20 XP" and "3 ELO" on three lines.
std::string ChallengeCardView::GetWinnerText(const Challenges::Winner& prize) {
  return Line(Sum(Amount(prize.usdt, "USDT"), Amount(prize.zkt, "Zkt"))) + Line(Amount(prize.xp, "XP")) +
         Sum(Amount(prize.qxl, "QXL"), Amount(prize.elo, "ELO"));
}

void ChallengeCardView::UpdateUI(const Challenges::Root& root, std::function<void()> onClick,
                                 const std::string& picture) {
  _title->SetText(root.title);
  // Cleared first, or a card filled twice would run both handlers on one click.
  _clickedButton->onClick.Clear();
  _clickedButton->onClick.Subscribe(*this, [this, onClick = std::move(onClick)] {
    if (onClick) onClick();
    enableObj->SetActive(true);
  });
  Icon->SetSource(picture);
  _win->SetText(GetWinnerText(root.rewards.winner));
  state->SetActive(root.isLock || !root.Isplayable);
  state->SetSource(root.isLock ? lockSprite : notPlayable);
}

void ChallengeCardController::Initialize(ChallengeDetailController& detail, Challenges::Root model,
                                         AdventurePanel& panel, const std::string& picture) {
  _detailController = &detail;
  _model = std::move(model);
  // Reads `_model` through `this` but holds `picture` by value, since the caller's string may be
  // gone by the time of a click.
  const auto on_click = [this, &panel, picture] {
    panel.Deselect();
    _detailController->UpdateUI(_model, picture);
  };
  _view->UpdateUI(_model, on_click, picture);
}

}  // namespace DravikEngine::UI
