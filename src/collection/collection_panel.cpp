// The grid and its filters. The deck builder is in deck_builder.cpp.
#include "collection/collection_panel.h"

#include "base/log.h"
#include "base/text.h"
#include "collection/card_zoom_panel.h"
#include "collection/starter_deck_panel.h"
#include "collection/trade.h"
#include "menus/main_menu.h"
#include "services/card_capacity.h"

namespace DravikEngine::UI {
namespace {

constexpr float kGridSettleSeconds = 0.2f;
constexpr float kRoomBelowGrid = 100;
constexpr std::string_view kSoldierMark = "SoldireOf";

}  // namespace

void CollectionPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  _cardCapacity = &Loop::Get().Spawn<CardCapacity>();
  for (IconButton* button : team_filters) button->onClick.Subscribe(*this, &CollectionPanel::OnClickTeam);
  for (DeckLine* line : deck_lines) {
    line->onClick.Subscribe(*this, &CollectionPanel::OnClickDeckLine);
    line->onClickDelete.Subscribe(*this, &CollectionPanel::OnClickDeckDelete);
  }
}

void CollectionPanel::OnBegin() {
  UIPanel::OnBegin();
  DescribeHeroPowers();
}

// Sets the scroll height once more than 0.2 seconds have passed since the last ShowCards, which
// restarts the timer. With 3 rows of 200 the content becomes 3 * 200 + 100 = 700 high. While no
// cell is shown, update_grid stays set and the next frame tries again.
void CollectionPanel::OnAfterFrame() {
  update_grid_timer += Time::Delta();
  if (!update_grid || update_grid_timer <= kGridSettleSeconds) return;
  int rows = 0, columns = 0;
  grid_content->GetColumnAndRow(rows, columns);
  // This also keeps front() below from being called on an empty all_list.
  if (columns < 1) return;
  const float row_height = all_list.front()->Size().y + grid_content->GetGrid().Spacing().y;
  scroll_content->Item().setHeight(row_height * rows + kRoomBelowGrid);
  update_grid = false;
}

void CollectionPanel::Show(bool instant) {
  UIPanel::Show(instant);
  RefreshAll();
  ShowDeckList();
  ReopenUnsavedDeck();
}

void CollectionPanel::RefreshAll() {
  RefreshFilters();
  RefreshCards();
  RefreshDeckList();
}

// The fields are reset along with the widgets, because ChosenFilter and ChooseCards read the
// fields for team, order and search. The tick boxes keep their state. The grid changes only when
// the cards are next loaded.
void CollectionPanel::RefreshFilters() {
  search->SetText("");
  sort_dropdown->SetValue(0);
  for (IconButton* button : team_filters) button->Deactivate();
  filter_team = nullptr;
  filter_dropdown = 0;
  filter_search.clear();
}

void CollectionPanel::RefreshStarterDeck() { StarterDeckPanel::Get()->OfferIfDue(); }

Task<> CollectionPanel::Reload(std::function<void()> then) { return Trade::Reload(std::move(then)); }

void CollectionPanel::ReloadUser() {
  Start(Reload([this] {
    MainMenu::Get()->RefreshDeckList();
    // Either also brings the grid's counts up to date.
    editing_deck ? RefreshDeckCards() : RefreshDeckList();
    RefreshCards();
  }));
}

// Only the numbers on the shown cells change; the cards are not chosen again. A card whose count
// falls to 0 stays in view under the owned filter until the next full load.
void CollectionPanel::ReloadUserCards() {
  Start(Reload([this] { RefreshCardsQuantities(); }));
}

void CollectionPanel::ReloadUserDecks() {
  Start(Reload([this] {
    MainMenu::Get()->RefreshDeckList();
    RefreshDeckList();
  }));
}

// The order matters: ChooseCards needs the levels and the soldier titles, and ShowCards needs the
// capacities and the cells. Nothing suspends after the co_await, so card_list is cleared and
// filled again in one go.
Task<> CollectionPanel::LoadCards() {
  _loading->SetActive(true);
  co_await _cardCapacity->GetCapacityOfCards();
  _myCardsIdListHashSet = CollectAllMyCardsMytharID();
  levels_.FillMytharIDLists(_myCardsIdListHashSet);
  FillSoldireList();
  if (!spawned) SpawnCards();
  _loading->SetActive(false);

  card_list.clear();
  const UserDataPtr user = Trade::User();
  set_record_missing(!user);
  if (user) ShowCards(ChooseCards(*user));
}

// The set holds card ids, not mytharids: FillMytharIDLists looks each one up with CardData::Get.
// Lines for the same card in several variants merge into one entry, and without a user the set is
// empty.
std::set<std::string> CollectionPanel::CollectAllMyCardsMytharID() {
  std::set<std::string> ids;
  if (const UserDataPtr user = Trade::User()) {
    for (const UserCardData& line : user->cards) ids.insert(line.tid);
  }
  return ids;
}

// Gathers the titles that contain the mark, which ChooseCards then leaves out. Once any are found,
// later loads skip the scan.
void CollectionPanel::FillSoldireList() {
  if (!soldireHashSet.empty()) return;
  for (const CardData* card : CardData::GetAll()) {
    if (card->title.find(kSoldierMark) != std::string::npos) soldireHashSet.insert(card->title);
  }
}

// Makes the cells in advance, hidden, for ShowCards to reuse. With 150 first-level cards and 2
// variants there are 300 cells.
void CollectionPanel::SpawnCards() {
  spawned = true;
  // AllowToShow refuses a card whose mytharid is not a number, so the log tells why it is missing
  // from the grid.
  for (const CardData* card : CardData::GetAllDeckbuilding()) {
    if (!Text::Parse(card->mytharid)) Log::Error("The mytharid of card {} is not a number", card->id);
  }
  const auto first_levels = std::ranges::count(CardData::GetAll(), 1, &CardData::CardLevel);
  while (std::ssize(all_list) < first_levels * std::ssize(VariantData::GetAll())) {
    CollectionCard* cell = all_list.emplace_back(card_prefab.Instantiate(grid_content->GetGrid()));
    cell->onClick.Subscribe(*this, &CollectionPanel::OnClickCard);
    cell->onClickRight.Subscribe(*this, &CollectionPanel::OnClickCardRight);
    cell->SetActive(false);
  }
}

CardFilter CollectionPanel::ChosenFilter() const {
  CardFilter filter{.team = filter_team,
                    .owned = toggle_owned->IsOn(),
                    .not_owned = toggle_not_owned->IsOn(),
                    .search = filter_search};
  if (toggle_character->IsOn()) filter.types.insert(CardType::Character);
  if (toggle_spell->IsOn()) filter.types.insert(CardType::Spell);
  if (toggle_artifact->IsOn()) filter.types.insert(CardType::Artifact);
  if (toggle_equipment->IsOn()) filter.types.insert(CardType::Equipment);
  if (toggle_secret->IsOn()) filter.types.insert(CardType::Secret);
  // Ranks follow the order of this list, from 1 for common to 4 for mythic, and count on past
  // toggles that are off: rare alone gives {3}.
  for (int rank = 1; const auto* toggle : {&toggle_common, &toggle_uncommon, &toggle_rare, &toggle_mythic}) {
    if ((*toggle)->IsOn()) filter.rarity_ranks.insert(rank);
    ++rank;
  }
  return filter;
}

std::vector<CardDataQ> CollectionPanel::ChooseCards(const UserData& user) const {
  // Without a special variant the foil toggle has no effect, and the default variant is shown.
  const bool foil = toggle_foil->IsOn() && VariantData::GetSpecial();
  const VariantData* variant = foil ? VariantData::GetSpecial() : VariantData::GetDefault();
  if (!variant) return {};

  const CardFilter filter = ChosenFilter();
  std::vector<CardDataQ> chosen;
  for (const CardData* card : CardData::GetAll()) {
    if (!levels_.AllowToShow(*card) || soldireHashSet.contains(card->title)) continue;
    // Copies are counted in the chosen variant alone, so with foil on, a card held only in the
    // default variant counts as not owned.
    const CardDataQ line{card, variant, user.GetCardQuantity(*card, *variant)};
    if (filter.Passes(line)) chosen.push_back(line);
  }
  SortCards(chosen, static_cast<CardOrder>(filter_dropdown));
  return chosen;
}

// Walks all the cells, not just the cards, so that cells left from a longer list are hidden: for
// 12 cards, cells 0 to 11 are filled and the rest are switched off. It appends to card_list, which
// the caller must have cleared.
void CollectionPanel::ShowCards(const std::vector<CardDataQ>& cards) {
  for (std::size_t i = 0; i < all_list.size(); ++i) {
    CollectionCard* cell = all_list[i];
    cell->SetActive(i < cards.size());
    if (i >= cards.size()) continue;
    const auto& [card, variant, quantity] = cards[i];
    cell->SetCard(card, variant, quantity);
    // This has to follow SetCard, which hides the sold-out marker. Parse gives a number here,
    // since AllowToShow lets no other card through.
    cell->SetCardExtraData(IsMine(*card), _cardCapacity->RemainCount(*Text::Parse(card->mytharid)) > 0);
    card_list.push_back(cell);
  }
  set_nothing_matches(card_list.empty());
  update_grid = true;
  update_grid_timer = 0;
  scroll_rect->ScrollToTop();
}

void CollectionPanel::RefreshCardsQuantities() {
  for (CollectionCard* cell : card_list) cell->SetQuantity(Trade::OwnedCopies(*cell->GetCard(), *cell->GetVariant()));
}

void CollectionPanel::OnClickTeam(IconButton* button) {
  // A click that leaves the button off lifts the team filter.
  filter_team = button->IsActive() ? TeamData::Get(button->value) : nullptr;
  RefreshCards();
}

void CollectionPanel::OnChangeDropdown() {
  filter_dropdown = sort_dropdown->Value();
  RefreshCards();
}

void CollectionPanel::OnChangeSearch() {
  filter_search = search->GetText();
  RefreshCards();
}

// While a deck is being edited, a left click tries to add the card to it; otherwise it does the
// same as a right click.
void CollectionPanel::OnClickCard(CardUI* face) {
  if (!face->GetCard()) return;
  editing_deck ? TryAddDeckCard(*face->GetCard(), *face->GetVariant()) : OnClickCardRight(face);
}

// A null variant gets past this test, but ShowCard then returns without showing anything.
void CollectionPanel::Zoom(const CardData* card, const VariantData* variant) const {
  if (card) CardZoomPanel::Get()->ShowCard(card, variant, IsMine(*card));
}

}  // namespace DravikEngine::UI
