// Deals the decks that the main menu hands to a match: the player's, and a like one for a computer that stands in.
#pragma once

#include <optional>

#include "engine/view/behaviour.h"
#include "match/data/user_deck.h"

namespace DravikEngine::UI {

class GenerateRandomDeck : public Behaviour {
  Q_OBJECT

 public:
  using Cards = std::vector<const CardData*>;
  using Source = std::optional<UserDeckData>;

  // Card ids.
  DRAVIK_VALUE_AS(std::vector<std::string>, Allheros, , heroes)
  DRAVIK_VALUE_AS(std::vector<std::string>, AllSoldires, , soldiers)
  // The share of the places left by the player's own cards that goes to soldiers.
  DRAVIK_VALUE_AS(int, SoldirePercentage, 30, soldier_percentage)
  DRAVIK_VALUE(int, deckize, 20)

  // Begins with the hero and cards of `source`, or without any with a draw from the user's collection. Soldiers and
  // low-level cards fill the rest.
  const UserDeckData& GetDeck(Source source);
  void UpdateRandomDeck() { FillUserDeck(std::nullopt); }
  void AddCardsToNotFullDeck(UserDeckData source);

  // For each card of the player's deck that was dealt last, one of the same type and level.
  UserDeckData GetAIDeck();

  // No entry is drawn twice, though the same card may stand in several. Fewer when the list runs out.
  static Cards SelectRandom(int count, Cards list);
  static Cards SelectRandom(float percentage, int number, Cards list);

 private:
  void OnBegin() override;

  void FillUserDeck(Source source);
  void Initialize();
  void GenerateAllCardsWeightedList(int maxLevel);
  void CollectAllPlayerBoughtCards();
  void AddOwnCards(const UserDeckData& source);
  void Add(const Cards& cards) { Card_list.insert(Card_list.end(), cards.begin(), cards.end()); }
  int Missing() const { return deckize - static_cast<int>(Card_list.size()); }
  const CardData* DrawHero() const;
  UserDeckData GenerateDeck(std::string tid, std::string title, const CardData* hero, const Cards& list) const;

  Cards UserOwnedCards;
  UserDeckData Deck;
  Cards Card_list;
  Cards AllcardsWeighted;
  const CardData* Hero = nullptr;
  Cards AICard_list;
};

}  // namespace DravikEngine::UI
