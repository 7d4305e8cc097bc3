/*
 * Runs the dialogs that answer the question held in the match's selector field. Showing one stores
 * its caster, then fills its controls from the match. A click sends the choice or cost if that
 * kind of question is still pending, and hides the dialog without waiting for the server. Each
 * dialog also closes itself in OnFrame once the match asks nothing.
 */
#include "hud/selectors.h"

#include "hud/seats.h"
#include "match/rules/game_logic.h"
#include "ui/number_selector.h"

namespace DravikEngine::UI {
namespace {

constexpr double kAnswerSeconds = 1;

}  // namespace

void SelectorPanel::OnCreate() {
  UIPanel::OnCreate();
  Enlist();
}

void SelectorPanel::HideAll() {
  for (SelectorPanel* panel : GetAll()) panel->SetVisible(false);
}

bool SelectorPanel::IsPending(SelectorType type) {
  const Game* game = MatchClient().GetGameData();
  // False without game data, even for None, so HideIfNothingIsAsked leaves the panels alone until
  // there is a match.
  return game && game->selector == type;
}

bool SelectorPanel::IsAsked(SelectorType type) {
  return IsPending(type) && MatchClient().GetGameData()->selector_player_id == MatchClient().GetPlayerID();
}

void SelectorPanel::HideIfNothingIsAsked() {
  // Tests for no question at all. A change from one kind of question to another does not close the
  // panel here.
  if (IsPending(SelectorType::None)) SetVisible(false);
}

void SelectorPanel::HideAnswered() {
  answered_at_ = Time::Now();
  Hide();
}

// False for a panel that was never answered. An answer given at 10.0 is under way at 10.9 and no
// longer at 11.0.
bool SelectorPanel::IsAnswerUnderWay() const { return answered_at_ && Time::Now() - *answered_at_ < kAnswerSeconds; }

void SelectorPanel::OnClickCancel() {
  if (!IsVisible()) return;
  MatchClient().CancelSelection();
  HideAnswered();
}

void SelectTargetUI::OnCreate() {
  BecomeInstance();
  SelectorPanel::OnCreate();
}

void SelectTargetUI::OnFrame() {
  SelectorPanel::OnFrame();
  HideIfNothingIsAsked();
}

void SelectTargetUI::Show(const AbilityData* ability, const Card* caster) {
  title->SetText(ability ? ability->title : "");
  Show();
}

// Only sends the cancel. The prompt stays up until OnFrame sees that the match asks nothing.
void SelectTargetUI::OnClickClose() { MatchClient().CancelSelection(); }

void ChoiceSelectorChoice::OnFrame() {
  if (highlight) highlight->SetActive(focus);
}

void ChoiceSelectorChoice::SetChoice(int index, const AbilityData& ability) {
  choice = index;
  title->SetText(TitleWithCost(ability));
  subtitle->SetText(ability.desc);
  SetInteractable(true);
  SetActive(true);
}

void ChoiceSelector::OnCreate() {
  SelectorPanel::OnCreate();
  BecomeInstance();
}

void ChoiceSelector::OnBegin() {
  for (ChoiceSelectorChoice* choice : choices) choice->onClick.Subscribe(*this, &ChoiceSelector::OnClickChoice);
}

void ChoiceSelector::OnFrame() {
  SelectorPanel::OnFrame();
  HideIfNothingIsAsked();
}

void ChoiceSelector::Show(const AbilityData* iability, const Card* icaster) {
  ability = iability;
  // Kept as a uid because a pointer into the match lasts only until the frame ends. Both fields
  // must be set before Show(), which fills the buttons from them.
  caster = icaster ? icaster->uid : Uid();
  Show();
}

void ChoiceSelector::Show(bool instant) {
  UIPanel::Show(instant);
  RefreshPanel();
}

void ChoiceSelector::RefreshPanel() {
  if (!ability) return;
  for (ChoiceSelectorChoice* choice : choices) choice->Hide();
  // The rules count the empty entries too, so a button answers with its entry's index and not with its own.
  int used = 0;
  for (int entry = 0; entry < std::ssize(ability->chain_abilities) && used < choices.size(); ++entry) {
    const AbilityData* option = ability->chain_abilities[entry];
    if (!option) continue;
    ChoiceSelectorChoice* choice = choices[used++];
    // With the entries A, null, B, the first button answers 0 and the second answers 2. Entries
    // that find no button left are not shown.
    choice->SetChoice(entry, *option);
    // Must come after SetChoice, which makes the button interactable. An option that cannot be
    // chosen now stays visible but cannot be clicked.
    choice->SetInteractable(MatchClient().GetGameData()->CanSelectAbility(MatchCard(caster), option));
  }
}

void ChoiceSelector::OnClickChoice(int index) {
  if (!IsVisible()) return;
  // The question may have been settled since the dialog opened. Then nothing is sent, but the
  // dialog still closes.
  if (IsPending(SelectorType::SelectorChoice)) MatchClient().SelectChoice(index);
  HideAnswered();
}

void CostSelector::OnCreate() {
  SelectorPanel::OnCreate();
  BecomeInstance();
}

void CostSelector::OnFrame() {
  SelectorPanel::OnFrame();
  HideIfNothingIsAsked();
}

void CostSelector::Show(const AbilityData* ability, const Card* icaster) {
  caster = icaster ? icaster->uid : Uid();
  Show();
}

void CostSelector::Show(bool instant) {
  UIPanel::Show(instant);
  RefreshPanel();
}

void CostSelector::RefreshPanel() {
  const Card* card = MatchCard(caster);
  if (!card) return;
  const int mana = MatchClient().GetGameData()->GetPlayer(card->player_id)->mana;
  // The limit is the mana of the caster's owner, capped by the rules' maximum: with 3 mana and a
  // higher cap, the player can pay 0 to 3.
  selector->SetMax(std::min(mana, Gameplay::GameLogic::kMaxSelectedCost));
  selector->SetValue(0);
}

void CostSelector::OnClickOK() {
  if (!IsVisible()) return;
  if (IsPending(SelectorType::SelectorCost)) MatchClient().SelectCost(selector->value);
  HideAnswered();
}

}  // namespace DravikEngine::UI
