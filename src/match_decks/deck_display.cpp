/*
 * Turns a deck into a title, a count and a row of card faces. The SetDeck overloads find the deck,
 * and both kinds end in ShowDeck as a UserDeckData. Each of them clears first, because ShowDeck
 * fills only as many faces as it needs and leaves the others alone.
 */
#include "match_decks/deck_display.h"

#include <fmt/core.h>

#include "match/data/gameplay_data.h"
#include "match_decks/deck_selector.h"

namespace DravikEngine::UI {
namespace {

constexpr Color kTooFew{1, 0, 0};

}  // namespace

void DeckDisplay::Clear() {
  if (deck_title) deck_title->SetText("");
  if (card_count) card_count->SetText("");
  for (CardUI* face : ui_cards) face->Hide();
}

void DeckDisplay::SetDeck(const std::string& tid) {
  if (const UserDeckData* own = FindOwnDeck(tid)) return SetDeck(own);
  if (const DeckData* authored = DeckData::Get(tid)) return SetDeck(authored);
  Clear();
}

void DeckDisplay::SetDeck(const UserDeckData* deck) {
  Clear();
  SetActive(deck);
  if (deck) ShowDeck(*deck, deck->GetQuantity());
}

void DeckDisplay::SetDeck(const DeckData* deck) {
  Clear();
  SetActive(deck);
  if (!deck) return;
  UserDeckData shown(*deck);
  if (const auto* puzzle = dynamic_cast<const DeckPuzzleData*>(deck)) {
    // A puzzle's board cards join the copy for display only; the count still comes from the
    // authored deck.
    for (const DeckCardSlot& placed : puzzle->board_cards) shown.cards.emplace_back(placed.card, nullptr);
  }
  ShowDeck(shown, deck->GetQuantity());
}

void DeckDisplay::ShowDeck(const UserDeckData& deck, int quantity) {
  deck_id = deck.tid;
  if (deck_title) deck_title->SetText(deck.title);
  if (card_count) {
    const int wanted = GameplayData::Get()->deck_size;
    card_count->SetText(fmt::format("{} / {}", quantity, wanted));
    card_count->SetColor(quantity < wanted ? kTooFew : Color());
  }

  std::vector<UserCardData> lines = deck.cards;
  // Unknown cards must go before the sort, which reads the mana of each one.
  std::erase_if(lines, [](const UserCardData& line) { return !CardData::Get(line.tid); });
  // Highest mana first; cards of equal cost keep their order in the deck.
  std::ranges::stable_sort(lines, std::greater(),
                           [](const UserCardData& line) { return CardData::Get(line.tid)->mana; });

  int next = 0;
  for (const UserCardData& line : lines) {
    // Each copy takes a face until they run out: with five faces, lines of 3 and 4 copies show 3
    // and 2.
    for (int copy = 0; copy < line.quantity && next < ui_cards.size(); ++copy) {
      ui_cards[next++]->SetCard(CardData::Get(line.tid), VariantData::Get(line.variant));
    }
  }
}

}  // namespace DravikEngine::UI
