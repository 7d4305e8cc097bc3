/*
 * Fills Card_list up to deckize in stages: the source's own cards or a draw from the collection,
 * then soldiers for a share of the gap, then the weighted pool for the rest. Missing() measures
 * the gap anew for each stage, so their order shapes the deck. GetAIDeck mirrors the Card_list
 * that the last fill left behind, so it has to run after one; on an empty list it deals no cards.
 * Both paths overwrite Hero and Deck.
 */
#include "match_decks/generate_random_deck.h"

#include "accounts/authenticator.h"
#include "base/game_tool.h"
#include "base/log.h"
#include "match/data/gameplay_data.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {
namespace {

using Cards = GenerateRandomDeck::Cards;

constexpr int kPoolLevel = 1;
constexpr int kUnpooledRank = 5;  // A card is in the pool once for each rank that it lies below this.
constexpr int kMirroredLevels = 4;
// GetAIDeck walks this list, so a card type that is absent here gets no counterpart in the
// computer's deck.
constexpr CardType kTypes[] = {CardType::None,     CardType::Hero,   CardType::Character, CardType::Spell,
                               CardType::Artifact, CardType::Secret, CardType::Equipment};

std::string NewDeckId() { return GameTool::GenerateRandomID(9, 15); }

Cards CardsNamed(const std::vector<std::string>& ids) {
  Cards cards;
  for (const std::string& id : ids) {
    if (const CardData* card = CardData::Get(id)) cards.push_back(card);
  }
  return cards;
}

Cards OfKind(Cards cards, CardType type, int level) {
  std::erase_if(cards, [&](const CardData* card) { return card->type != type || card->CardLevel != level; });
  return cards;
}

}  // namespace

void GenerateRandomDeck::OnBegin() {
  if (MainMenu* menu = MainMenu::Get()) menu->GetAIDeck = [this] { return GetAIDeck(); };
}

// The reference is to the member Deck, which the next fill or GetAIDeck overwrites. Copy it to
// keep it.
const UserDeckData& GenerateRandomDeck::GetDeck(Source source) {
  FillUserDeck(std::move(source));
  return Deck;
}

void GenerateRandomDeck::AddCardsToNotFullDeck(UserDeckData source) {
  Log::Info("AddCardsToNotFullDeck");
  FillUserDeck(std::move(source));
}

void GenerateRandomDeck::FillUserDeck(Source source) {
  if (!source) source.emplace(NewDeckId(), "toMatch");
  Log::Info("GenerateRandomDeck");
  Initialize();

  // A source without cards is drawn from the collection too, but keeps its id, title and hero.
  const bool from_collection = source->cards.empty();
  from_collection ? Add(SelectRandom(100, deckize, UserOwnedCards)) : AddOwnCards(*source);
  Add(SelectRandom(SoldirePercentage, Missing(), CardsNamed(AllSoldires)));
  Add(SelectRandom(Missing(), AllcardsWeighted));
  if (from_collection) Random::Shuffle(Card_list);

  Hero = CardData::Get(source->hero.tid);
  // Still null when no id in Allheros is known.
  if (!Hero) Hero = DrawHero();
  Deck = GenerateDeck(source->tid, source->title, Hero, Card_list);
}

void GenerateRandomDeck::Initialize() {
  // Missing() counts Card_list, so leftovers of an earlier deal would shorten this one.
  Card_list.clear();
  AllcardsWeighted.clear();
  UserOwnedCards.clear();
  GenerateAllCardsWeightedList(kPoolLevel);
  CollectAllPlayerBoughtCards();
}

void GenerateRandomDeck::GenerateAllCardsWeightedList(int maxLevel) {
  for (const CardData* card : CardData::GetAll()) {
    if (card->CardLevel > maxLevel || !card->rarity || card->id.find("Soldire") != std::string::npos) continue;
    // Rank 2 gives 5 - 2 = 3 entries and rank 4 gives one, so the former is drawn more often. From
    // rank 5 up there are none.
    AllcardsWeighted.insert(AllcardsWeighted.end(), std::max(0, kUnpooledRank - card->rarity->rank), card);
  }
}

void GenerateRandomDeck::CollectAllPlayerBoughtCards() {
  const UserDataPtr user = Authenticator::Get()->UserData();
  if (!user) return;
  // One entry for each line, whatever its quantity.
  for (const UserCardData& line : user->cards) {
    if (const CardData* card = CardData::Get(line.tid)) UserOwnedCards.push_back(card);
  }
}

void GenerateRandomDeck::AddOwnCards(const UserDeckData& source) {
  for (const UserCardData& line : source.cards) {
    const CardData* card = CardData::Get(line.tid);
    // An unknown card adds nothing, and copies beyond deckize are dropped: of 3 copies with 2
    // places left, 2 go in.
    for (int copy = 0; card && copy < line.quantity && Missing() > 0; ++copy) Card_list.push_back(card);
  }
}

const CardData* GenerateRandomDeck::DrawHero() const {
  const Cards heroes = CardsNamed(Allheros);
  return heroes.empty() ? nullptr : Random::Pick(heroes);
}

Cards GenerateRandomDeck::SelectRandom(float percentage, int number, Cards list) {
  return SelectRandom(RoundToInt(static_cast<float>(number) * percentage / 100), std::move(list));
}

Cards GenerateRandomDeck::SelectRandom(int count, Cards list) {
  Random::Shuffle(list);
  // The clamp keeps resize from padding a short list with null cards, and a negative count from
  // turning into a huge size.
  list.resize(std::clamp(count, 0, static_cast<int>(list.size())));
  return list;
}

UserDeckData GenerateRandomDeck::GenerateDeck(std::string tid, std::string title, const CardData* hero,
                                              const Cards& list) const {
  if (std::ssize(list) > deckize) Log::Error("{0}>deck sze=20", list.size());
  return GameplayData::GenerateDeck(std::move(tid), std::move(title), hero, list);
}

UserDeckData GenerateRandomDeck::GetAIDeck() {
  AICard_list.clear();
  for (int level = 0; level < kMirroredLevels; ++level) {
    for (const CardType type : kTypes) {
      // Not empty where it is drawn from: the player's own card is among them.
      const Cards alike = OfKind(CardData::GetAll(), type, level);
      // Three level 1 spells in the player's deck lead to three independent picks among all level
      // 1 spells, so one card may come up repeatedly.
      std::generate_n(std::back_inserter(AICard_list), OfKind(Card_list, type, level).size(),
                      [&] { return Random::Pick(alike); });
    }
  }
  Hero = DrawHero();
  return Deck = GenerateDeck(NewDeckId(), "AiDeck", Hero, AICard_list);
}

}  // namespace DravikEngine::UI
