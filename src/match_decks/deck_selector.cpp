/*
 * Offers decks in a dropdown and turns the chosen id back into a deck. The list holds the free
 * decks and then the user's valid ones; without a user record it ends after the free decks.
 */
#include "match_decks/deck_selector.h"

#include "accounts/authenticator.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::UI {

const UserDeckData* FindOwnDeck(std::string_view tid) {
  const UserDataPtr user = Authenticator::Get()->UserData();
  return user ? user->GetDeck(tid) : nullptr;
}

void DeckSelector::RefreshDeckList() {
  deck_dropdown->ClearOptions();
  for (const DeckData* deck : GameplayData::Get()->free_decks) {
    if (deck) deck_dropdown->AddOption(deck->id, deck->title);
  }
  const UserDataPtr user = Authenticator::Get()->UserData();
  if (!user) return;
  for (const UserDeckData& deck : user->decks) {
    // A deck that fails the check is not offered, though GetDeck still finds it by id.
    if (user->IsDeckValid(deck)) deck_dropdown->AddOption(deck.tid, deck.title);
  }
}

void DeckSelector::SelectDeck(const UserDeckData* deck) {
  if (deck) SelectDeck(deck->tid);
}

void DeckSelector::SelectDeck(const DeckData* deck) {
  if (deck) SelectDeck(deck->id);
}

std::string DeckSelector::GetDeckID(bool RandomDeck) const {
  return RandomDeck ? "RandomDeck" : deck_dropdown->GetSelectedValue();
}

std::optional<UserDeckData> DeckSelector::GetDeck(const std::string& deckTid) const {
  // An empty id stands for the current choice in the dropdown.
  const std::string tid = deckTid.empty() ? GetDeckID() : deckTid;
  // The user's own deck wins if an authored one has the same id. Both are returned as copies.
  if (const UserDeckData* own = FindOwnDeck(tid)) return *own;
  if (const DeckData* authored = DeckData::Get(tid)) return UserDeckData(*authored);
  return std::nullopt;
}

}  // namespace DravikEngine::UI
