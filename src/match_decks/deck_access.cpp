#include "match_decks/deck_access.h"

#include "accounts/api_client.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {
namespace {

bool HoldsAccess(const UserData& user) { return user.deck_accessLeft > TimeSpan::zero(); }

}  // namespace

void deckAccess::OnBegin() {
  _playPanel->onShow.Subscribe(*this, &deckAccess::OnPlayPanelShow);
  mainMenu->OnUserDataUpdated = [this](const UserData& user) { OnUserDataUpdated(user); };
}

void deckAccess::OnUserDataUpdated(const UserData& user) {
  NeedUpdate = false;
  deckAccessed = HoldsAccess(user);
  IsInitialized = true;
  // The play panel may be open, and must not go on promising the other kind of deck.
  DeckCreationAbility(deckAccessed);
}

void deckAccess::OnPlayPanelShow() {
  NeedUpdate = true;
  // An older check could otherwise end last, with a decision that is out of date.
  check_.Stop();
  check_ = Start(UpdateUI());
}

Task<> deckAccess::UpdateUI() {
  ShowLoading(true);
  if (!IsInitialized) co_await WaitUntil([this] { return IsInitialized; });
  deckAccessed = co_await GetUserAccessDeckCreation();
  DeckCreationAbility(deckAccessed);
  ShowLoading(false);
  mainMenu->GetDeck = [this] { return GetDeck(); };
}

Task<bool> deckAccess::GetUserAccessDeckCreation() {
  if (!std::exchange(NeedUpdate, false)) co_return deckAccessed;
  user_data = co_await ApiClient::Get()->LoadUserData();
  co_return user_data&& HoldsAccess(*user_data);
}

UserDeckData deckAccess::GetDeck() {
  return _randomDeckGenerator->GetDeck(deckAccessed ? mainMenu->deck_selector->GetDeck() : std::nullopt);
}

}  // namespace DravikEngine::UI
