/*
 * Answers from the rule values that DataLoader holds, and turns authored decks into user decks for
 * the computer opponent. Random choices fall back to a fixed result when their list is empty.
 */
#include "match/data/gameplay_data.h"

#include <cmath>

#include "base/random.h"
#include "match/data/data_loader.h"

namespace DravikEngine {
namespace {

constexpr double kXpPerLevel = 1000;

const DeckData* PickDeck(const std::vector<const DeckData*>& decks) {
  return decks.empty() ? nullptr : Random::Pick(decks);
}

}  // namespace

float FloatRange::Draw() const { return Random::Range(x, y); }

// The address stays the same across loads, which assign into this one object.
const GameplayData* GameplayData::Get() { return &DataLoader::data; }
const AssetData* AssetData::Get() { return &DataLoader::assets; }

// The constant is a double, so the division keeps its fraction until the floor: 999 xp is level 1,
// 1000 is level 2, and 2500 gives 2.5, then 2, then level 3.
int GameplayData::GetPlayerLevel(int xp) { return static_cast<int>(std::floor(xp / kXpPerLevel)) + 1; }

std::string GameplayData::GetRandomArena() const { return arena_list.empty() ? "Game" : Random::Pick(arena_list); }

std::string GameplayData::GetRandomAIDeck() const {
  const DeckData* deck = PickDeck(ai_decks);
  // Null for an empty list, and also when the drawn entry itself is null.
  return deck ? deck->id : "";
}

UserDeckData GameplayData::GetRandomAIUserDeckdata() const {
  const DeckData* deck = PickDeck(ai_decks);
  return deck ? GenerateDeck(deck->id, deck->title, deck->hero, deck->cards) : UserDeckData::Default();
}

UserDeckData GameplayData::GenerateDeck(std::string tid, std::string title, const CardData* hero,
                                        const std::vector<const CardData*>& cards) {
  UserDeckData deck(std::move(tid), std::move(title));
  deck.hero = UserCardData(hero, nullptr);
  for (const CardData* card : cards) deck.cards.emplace_back(card, nullptr);
  return deck;
}

}  // namespace DravikEngine
