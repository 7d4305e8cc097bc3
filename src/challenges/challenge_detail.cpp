/*
 * Shows a copy of the selected challenge and starts its match when the player accepts. UpdateUI
 * puts the copy in `shown_`, and Accept judges it again before it saves the prizes and runs the
 * action. Both a new showing and a refusal end in ShowPlayability, which sets the button and the
 * message.
 */
#include "challenges/challenge_detail.h"

#include <fmt/core.h>

namespace DravikEngine::UI {
namespace {

// A template because the loser's `usdt` is a double and the winner's an int: 1.5 gives "1.5 USDT",
// and 0 gives no line.
template <class Prize>
std::string PrizeLines(const Prize& prize) {
  const auto line = [](auto value, std::string_view unit) {
    return value > 0 ? fmt::format("{} {}\r\n", value, unit) : "";
  };
  return line(prize.xp, "XP") + line(prize.qxl, "QXL") + line(prize.elo, "ELO") + line(prize.zkt, "ZKT") +
         line(prize.usdt, "USDT");
}

}  // namespace

void RequirmentView::Initialize(const Challenges::Condition& condition, bool valid) {
  _conditionText->SetText(condition.title);
  _conditinStatus->SetSource(valid ? _satisfactionSprite : _notSatisfaidSprite);
  _conditinStatus->SetColor(valid ? _satisfactionColor : _notSatisfaidColor);
}

std::string ChallengeDetailView::GenerateWinnerPrize(const Challenges::Winner& prize) { return PrizeLines(prize); }
std::string ChallengeDetailView::GenerateLooserPrize(const Challenges::Looser& prize) { return PrizeLines(prize); }

std::string ChallengeDetailView::ShowEntranceFee(const std::vector<Challenges::Entry>& entries) {
  if (entries.empty()) return "Entry : Free";
  std::string text = "Entry :";
  for (const Challenges::Entry& entry : entries) text += fmt::format(" {} {} +", entry.amount, entry.coin);
  // Drops the last plus sign: fees of 5 zkt and 2 usdt give "Entry : 5 zkt + 2 usdt " with the
  // space kept. An empty list has returned above, or this would eat the colon.
  text.pop_back();
  return text;
}

void ChallengeDetailView::UpdateUI(const Challenges::Root& root, const std::string& picture) {
  shown_ = root;
  _Id->SetText(root.id);
  _title->SetText(root.title);
  _description->SetText(root.Decription);
  _image->SetSource(picture);
  _winnerXp->SetText(GenerateWinnerPrize(root.rewards.winner));
  _looserXp->SetText(GenerateLooserPrize(root.rewards.looser));

  // The member is emptied before the rows are destroyed, so it does not hold rows that are gone.
  for (RequirmentController* row : std::exchange(conditions, {})) row->Destroy();
  for (const Challenges::Condition& condition : root.conditions) {
    conditions.emplace_back(_requirmentsPrefab.Instantiate(*_requirmentsRoots))->Initialize(condition);
  }
  _entranceFee->SetText(ShowEntranceFee(root.entries));
  _lock->SetActive(root.isLock);
  ShowPlayability();
}

void ChallengeDetailView::ShowPlayability() {
  _accept->SetActive(shown_->Isplayable);
  _issueMessage->SetText(shown_->notPlayableMessage);
}

void ChallengeDetailView::Accept() {
  if (!shown_) return;
  // Judged again, since the balances that `userData` points to may have changed since the showing.
  shown_->CheckForPlayablity();
  if (!shown_->Isplayable) return ShowPlayability();
  CachReward reward;
  reward.Initialize(shown_->rewards, shown_->id);
  // Stored before the action, which starts the match that these prizes belong to.
  reward.SaveToStore();
  shown_->action(shown_->groupName, shown_->botAllowed);
}

}  // namespace DravikEngine::UI
