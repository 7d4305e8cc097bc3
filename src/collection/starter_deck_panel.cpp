/*
 * Offers starter decks to a player who lacks cards or rewards, and hands over the one chosen. Show
 * fills the displays from GameplayData, and a click leads through ChooseDeck to a web request or a
 * change of the local save. TradePanel's Run puts a failure in the error label; on success it
 * reloads the collection's data and hides the panel.
 */
#include "collection/starter_deck_panel.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/game_tool.h"
#include "collection/collection_panel.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::UI {
namespace {

Task<Trade::Result> ChooseDeckApi(const std::string& deck_id) {
  return Trade::Post(ApiClient::Url("/users/rewards/gain/{}", ApiClient::Get()->UserID()),
                     ApiTool::ToJson(RewardGainRequest{deck_id}));
}

// The id is taken by value because a coroutine can outlive its caller's string. ChooseDeckApi just
// builds the request and returns Post's task, so a reference is enough there.
Task<Trade::Result> ChooseDeckTest(std::string deck_id) {
  const DeckData* asset = DeckData::Get(deck_id);
  if (!asset) co_return Trade::Result();
  UserDeckData deck(*asset);
  deck.tid = deck_id + "_" + GameTool::GenerateRandomID(4, 7);
  // Deck and reward go into one change, so a failed write undoes both.
  co_return co_await Trade::ChangeSave([&](UserData& user) {
    user.AddDeck(deck);
    user.AddReward(deck.tid);
  });
}

}  // namespace

void StarterDeckPanel::OnCreate() {
  TradePanel::OnCreate();
  BecomeInstance();
}

void StarterDeckPanel::OfferIfDue() {
  const UserDataPtr user = Trade::User();
  if (user && (user->cards.empty() || user->rewards.empty()) && !GameplayData::Get()->starter_decks.empty()) Show();
}

void StarterDeckPanel::Show(bool instant) {
  TradePanel::Show(instant);
  error->SetText("");
  RefreshPanel();
}

void StarterDeckPanel::RefreshPanel() {
  const std::vector<const DeckData*>& starters = GameplayData::Get()->starter_decks;
  std::vector<std::string> art;
  for (int i = 0; i < std::min<int>(starters.size(), decks.size()); ++i) {
    decks[i]->SetDeck(starters[i]);
    // A starter without a hero still adds an empty entry, which keeps art[i] matched to decks[i].
    art.push_back(starters[i] && starters[i]->hero ? starters[i]->hero->GetFullArt() : "");
  }
  set_hero_art(std::move(art));
}

void StarterDeckPanel::OnClickDeck(int index) {
  if (index >= 0 && index < decks.size()) ChooseDeck(decks[index]->GetDeck());
}

// `pending` stays above zero from the start of a trade until its result arrives.
void StarterDeckPanel::ChooseDeck(const std::string& deck_id) {
  // Nothing else keeps a double click from giving a local save two decks.
  if (pending > 0) return;
  Run(Authenticator::IsApi() ? ChooseDeckApi(deck_id) : ChooseDeckTest(deck_id), *error, [] {
    CollectionPanel* collection = CollectionPanel::Get();
    collection->IsVisible() ? collection->ReloadUser() : collection->ReloadUserDecks();
  });
}

}  // namespace DravikEngine::UI
