// CollectionPanel's list of decks and its deck editor.
#include <fmt/core.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/game_tool.h"
#include "collection/collection_panel.h"
#include "collection/trade.h"
#include "match/data/ability_data.h"
#include "match/data/gameplay_data.h"
#include "ui/hover_text.h"
#include "ui/notification_panel.h"

namespace DravikEngine::UI {
namespace {

constexpr float kCardLineHeight = 70;
constexpr float kRoomBelowLines = 20;
constexpr const char* kSaveFailed = "Deck Save Failed!";

// Clamping before scaling keeps each channel to two digits: 0.2 becomes 51 and prints as 33, while
// 1.3 prints as FF instead of a three-digit number that would break the colour tag.
std::string ToHex(const Rgba& color) {
  const auto byte = [](float share) { return RoundToInt(Clamp01(share) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string DescribePower(const CardData& hero, const AbilityData& power) {
  std::string text = fmt::format("<b><color=#{}>Hero Power: </color>{}</b>\n {}",
                                 ToHex(hero.team ? hero.team->color : Rgba()), hero.title, power.GetDesc(&hero));
  if (power.mana_cost > 0) text += fmt::format(" <size=16>Mana: {}</size>", power.mana_cost);
  return text;
}

}  // namespace

// A button whose value names no card, or whose card has no Activate ability, keeps the hover text
// it already had.
void CollectionPanel::DescribeHeroPowers() {
  for (IconButton* button : hero_powers) {
    const CardData* hero = CardData::Get(button->value);
    const AbilityData* power = hero ? hero->GetAbility(AbilityTrigger::Activate) : nullptr;
    HoverTargetUI* tooltip = button->Find<HoverTargetUI>();
    if (power && tooltip) tooltip->set_text(DescribePower(*hero, *power));
  }
}

// Every line is hidden first, so lines past the last deck stay blank. Without a record the method
// stops there, with the list shown but empty and record_missing set.
void CollectionPanel::RefreshDeckList() {
  for (DeckLine* line : deck_lines) line->Hide();
  deck_cards.clear();
  set_saving(false);
  ShowDeckList();
  const UserDataPtr user = Trade::User();
  set_record_missing(!user);
  if (!user) return;

  const int decks = std::min<int>(user->decks.size(), deck_lines.size());
  for (int i = 0; i < decks; ++i) deck_lines[i]->SetLine(*user, user->decks[i]);
  if (decks < deck_lines.size()) deck_lines[decks]->SetLine("+");
  RefreshCardsQuantities();
}

// Clearing editing_deck makes OnClickSaveDeck and OnClickDeleteDeck ignore late clicks. The edited
// cards themselves stay in deck_cards until the next refresh.
void CollectionPanel::ShowDeckList() {
  deck_list_panel->Show();
  card_list_panel->Hide();
  editing_deck = false;
}

void CollectionPanel::ShowDeckCards() {
  deck_list_panel->Hide();
  card_list_panel->Show();
  toggle_owned->SetOn(true);
}

// The "+" line is not hidden but holds no user deck, so it passes null on and begins a new one. A
// hidden line holds none either, which is why it has to be turned away first.
void CollectionPanel::OnClickDeckLine(DeckLine* line) {
  if (line->IsHidden() || saving) return;
  RefreshDeck(line->GetUserDeck());
  ShowDeckCards();
}

// The deck is only read during the call, so the pointer may lead into a line or into
// unsaved_deck_. No hero button is active for a new deck.
void CollectionPanel::RefreshDeck(const UserDeckData* deck) {
  deck_title->SetText(deck ? deck->title : "Deck Name");
  // A new deck gets its id here, not when it is saved, so a save that fails and is reopened keeps
  // the same id.
  current_deck_tid = deck ? deck->tid : GameTool::GenerateRandomID(7, 15);
  editing_deck = true;
  set_saving(false);
  for (IconButton* button : hero_powers) button->SetActive(deck && button->value == deck->hero.tid);

  deck_cards.clear();
  if (deck) {
    for (const UserCardData& line : deck->cards) {
      const CardData* card = CardData::Get(line.tid);
      const VariantData* variant = VariantData::Get(line.variant);
      // Entries with an unknown card or variant are left out, because RefreshDeckCards
      // dereferences both without a check. Repeated entries merge: quantities 1 and 2 of the same
      // card and variant become one line of 3.
      if (card && variant) AddDeckCard(*card, *variant, line.quantity);
    }
  }
  RefreshDeckCards();
}

// Sorting is done on a copy, so deck_cards keeps its own order, which is also the order that is
// saved. The widgets are reused by position and more are made only when there are too few.
void CollectionPanel::RefreshDeckCards() {
  std::vector<CardDataQ> cards;
  for (const UserCardData& line : deck_cards) {
    cards.push_back({CardData::Get(line.tid), VariantData::Get(line.variant), line.quantity});
  }
  SortCards(cards, CardOrder::Title);

  while (deck_card_lines.size() < cards.size()) CreateDeckCard();
  int total = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto& [card, variant, quantity] = cards[i];
    // The line is marked invalid when the deck wants more than the player owns: 2 in the deck with
    // 1 owned is greyed, 2 with 2 is not.
    deck_card_lines[i]->SetLine(*card, *variant, quantity, Trade::OwnedCopies(*card, *variant) < quantity);
    total += quantity;
  }
  // Spare lines are hidden and kept for later: going from 5 cards to 4 hides the fifth.
  for (std::size_t i = cards.size(); i < deck_card_lines.size(); ++i) deck_card_lines[i]->Hide();

  deck_quantity->SetText(OutOfDeckSize(total));
  deck_quantity->SetColor(CountColor(total >= GameplayData::Get()->deck_size));
  RefreshCardsQuantities();
}

// Subscribing here, once for each widget, keeps a reused line from answering one click several
// times. The height covers all lines made so far: 3 lines give 3 * 70 + 20 = 230.
void CollectionPanel::CreateDeckCard() {
  DeckLine* line = deck_card_lines.emplace_back(deck_cards_prefab.Instantiate(*deck_grid));
  deck_content->Item().setHeight(deck_card_lines.size() * kCardLineHeight + kRoomBelowLines);
  line->onClick.Subscribe(*this, &CollectionPanel::OnClickCardLine);
  line->onClickRight.Subscribe(*this, &CollectionPanel::OnRightClickCardLine);
}

// Two limits apply: the copies owned of this variant, and deck_duplicate_max over all variants of
// the card. If that maximum is 2, one copy in each of two variants already fills it, however many
// more are owned.
void CollectionPanel::TryAddDeckCard(const CardData& card, const VariantData& variant) {
  const int owned = Trade::OwnedCopies(card, variant);
  const int in_deck = CountDeckCards(card, variant);
  if (owned > in_deck && CountDeckCards(card) < GameplayData::Get()->deck_duplicate_max) {
    AddDeckCard(card, variant, 1);
    RefreshDeckCards();
  } else if (in_deck == 0 && owned < 1) {
    // Only a player with no copy, owned or in the deck, is told why; reaching a limit is refused
    // silently.
    NotificationPanel::Get()->Show("You need to purchase this card before adding it to your deck");
  }
}

void CollectionPanel::OnClickCardLine(DeckLine* line) {
  // A line sets its card and variant together, so checking the card covers both.
  if (line->GetCard()) RemoveDeckCard(*line->GetCard(), *line->GetVariant());
  RefreshDeckCards();
}

// No limit is checked here, so a stored deck loads with the quantities it has; TryAddDeckCard does
// the checking for clicks.
void CollectionPanel::AddDeckCard(const CardData& card, const VariantData& variant, int quantity) {
  if (UserCardData* line = GetDeckCard(card.id, variant.id)) {
    line->quantity += quantity;
  } else {
    deck_cards.emplace_back(card.id, variant.id, quantity);
  }
}

void CollectionPanel::RemoveDeckCard(const CardData& card, const VariantData& variant) {
  UserCardData* line = GetDeckCard(card.id, variant.id);
  // The decrement happens inside the condition: 2 becomes 1 and the line stays, 1 becomes 0 and it
  // is erased. The pointer's distance from data() gives the index to erase.
  if (line && --line->quantity <= 0) deck_cards.erase(deck_cards.begin() + (line - deck_cards.data()));
}

// The pointer leads into deck_cards, so adding or erasing a line can invalidate it; use it at once
// and don't keep it.
UserCardData* CollectionPanel::GetDeckCard(const std::string& tid, const std::string& variant) {
  const auto found = std::ranges::find_if(
      deck_cards, [&](const UserCardData& line) { return line.tid == tid && line.variant == variant; });
  return found == deck_cards.end() ? nullptr : &*found;
}

int CollectionPanel::CountDeckCards(const CardData& card, const VariantData& variant) {
  const UserCardData* line = GetDeckCard(card.id, variant.id);
  return line ? line->quantity : 0;
}

// Adds up all variants: 2 copies in one and 1 in another count as 3, which is what the duplicate
// limit is measured against.
int CollectionPanel::CountDeckCards(const CardData& card) const {
  int count = 0;
  for (const UserCardData& line : deck_cards) count += line.tid == card.id ? line.quantity : 0;
  return count;
}

std::string CollectionPanel::GetSelectedHeroId() const {
  for (const IconButton* button : hero_powers) {
    if (button->IsActive()) return button->value;
  }
  return "";
}

void CollectionPanel::OnClickSaveDeck() {
  // The editor's buttons are still there while it fades.
  if (saving || !editing_deck) return;
  // Only an empty deck is refused; one below deck_size can still be saved.
  if (deck_cards.empty()) {
    return NotificationPanel::Get()->Show(kSaveFailed, "Your deck must contain at least 1 card before it can be saved");
  }
  SaveDeck();
}

// The deck is gathered into its own object before the editor closes, so later changes to
// deck_cards don't reach the save. `saving` stays set until OnSaveFailed, RefreshDeckList or
// RefreshDeck clears it.
void CollectionPanel::SaveDeck() {
  UserDeckData deck(current_deck_tid, deck_title->GetText());
  deck.hero = UserCardData(GetSelectedHeroId(), VariantData::GetDefault()->id);
  deck.cards = deck_cards;
  set_saving(true);
  ShowDeckList();
  Start(Authenticator::IsApi() ? SaveDeckAPI(std::move(deck)) : SaveDeckTest(std::move(deck)));
}

// The deck is taken by value because the lambda refers to it and OnSaveFailed needs it after the
// wait.
Task<> CollectionPanel::SaveDeckTest(UserDeckData deck) {
  const Trade::Result result = co_await Trade::ChangeSave([&](UserData& user) { user.SetDeck(deck); });
  result.success ? ReloadUserDecks() : OnSaveFailed(deck, result.error);
}

Task<> CollectionPanel::SaveDeckAPI(UserDeckData deck) {
  const Trade::Result result = co_await Trade::Post(ApiClient::Url("/users/deck/{}", deck.tid), ApiTool::ToJson(deck));
  if (!result.success) co_return OnSaveFailed(deck, result.error);
  // The reply is the full list of decks and replaces the one in the record. The record is looked
  // up after the wait, as it may be missing by then.
  if (const UserDataPtr user = Trade::User()) user->decks = ApiTool::JsonToArray<UserDeckData>(result.data);
  ReloadUserDecks();
}

// The deck is stored before visibility is checked, so with the panel hidden it waits in
// unsaved_deck_. A later failure replaces the one waiting.
void CollectionPanel::OnSaveFailed(UserDeckData deck, const std::string& error) {
  set_saving(false);
  unsaved_deck_ = std::move(deck);
  if (IsVisible()) ReopenUnsavedDeck();
  NotificationPanel::Get()->Show(kSaveFailed, error);
}

void CollectionPanel::ReopenUnsavedDeck() {
  if (!unsaved_deck_) return;
  RefreshDeck(&*unsaved_deck_);
  ShowDeckCards();
  // The reset comes last because RefreshDeck reads through a pointer into unsaved_deck_.
  unsaved_deck_.reset();
}

void CollectionPanel::OnClickDeleteDeck() {
  if (editing_deck && !current_deck_tid.empty()) Start(DeleteDeck(current_deck_tid));
}

void CollectionPanel::OnClickDeckDelete(DeckLine* line) {
  if (const UserDeckData* deck = line->GetUserDeck()) Start(DeleteDeck(deck->tid));
}

// A failure needs no words: the deck is still in the list after the reload.
Task<> CollectionPanel::DeleteDeck(std::string deck_tid) {
  // Capturing deck_tid by reference works across the waits because it is the coroutine's own
  // parameter.
  const auto remove = [&](UserData& user) {
    std::erase_if(user.decks, [&](const UserDeckData& deck) { return deck.tid == deck_tid; });
  };
  if (Authenticator::IsApi()) {
    // For a web account the deck leaves the record in memory before the request is sent, and the
    // reload at the end brings the back end's view. A local save goes through ChangeSave, which
    // restores the deck if writing fails.
    if (const UserDataPtr user = Trade::User()) remove(*user);
    co_await ApiClient::Get()->SendRequest(ApiClient::Url("/users/deck/{}", deck_tid), WebRequest::METHOD_DELETE);
  } else {
    co_await Trade::ChangeSave(remove);
  }
  ReloadUserDecks();
}

}  // namespace DravikEngine::UI
