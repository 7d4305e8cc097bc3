/*
 * Shows a player's profile and lets the owner change its looks, the account's e-mail and password,
 * and buy access. Showing a player stores the name, loads the record and fills the labels from it;
 * one's own record comes from Authenticator, so a change made here is made to the session's
 * record. Edits of the account share one dialog and one request at a time. After a change the main
 * menu is told to reload, so that its header and decks agree.
 */
#include "menus/player_panel.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "economy/charge_wallet_panel.h"
#include "economy/payment_handler.h"
#include "match/data/content_data.h"
#include "match/data/gameplay_data.h"
#include "menus/friend_panel.h"
#include "menus/leaderboard_panel.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {
namespace {

// Only its length is seen.
constexpr const char* kMaskedFiller = "--------";

// Gives null past the end of the list, so a chooser may have more slots than there are assets. The
// index must not be negative.
template <class Data>
const Data* AssetAt(int index) {
  return index < std::ssize(Data::GetAll()) ? Data::GetAll()[index] : nullptr;
}

}  // namespace

void PlayerPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  for (AvatarUI* entry : avatars) {
    // A lambda, because OnClickAvatar is overloaded and its name alone would be ambiguous.
    entry->onClick.Subscribe(*this, [this](const AvatarData* choice) { OnClickAvatar(choice); });
  }
  for (CardbackUI* entry : cardbacks) entry->onClick.Subscribe(*this, &PlayerPanel::OnClickCardback);
  DeckPurchase->SetInteractable(MainMenu::Get()->DeckPurchaseEnable);
  DeckPurchase->onClick.Subscribe(*this, &PlayerPanel::DeckPurchaseButton);
  leaderboardPurchase->onClick.Subscribe(*this, &PlayerPanel::AddToLeaderBoardPurchase);
  // Submitting either of these fields does the same as the confirm button.
  for (Input* last : {user_email.get(), user_password_confirm.get()}) {
    last->onSubmit.Subscribe(*this, &PlayerPanel::OnClickEditConfirm);
  }
}

// Opens on the player's own profile. To show somebody else, call ShowPlayer with the name after
// this, or it will be replaced.
void PlayerPanel::Show(bool instant) {
  UIPanel::Show(instant);
  PurchaseLog->SetText("");
  ShowPlayer();
  AskPrices();
}

// The edit dialog is a panel of its own and would otherwise stay open.
void PlayerPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  edit_panel->Hide();
}

bool PlayerPanel::IsYou() const { return username == ApiClient::Get()->Username(); }

void PlayerPanel::ShowPlayer() { ShowPlayer(ApiClient::Get()->Username()); }

void PlayerPanel::ShowPlayer(const std::string& user) {
  // Another player's figures must not stand under the new name while the record loads. A reload of
  // the same player keeps them, which avoids a flicker.
  if (user != username) ClearPanel();
  username = user;
  // Stops an earlier load, so that a late answer for the previous player cannot fill the panel.
  // The name is set before the new load starts, because LoadData reads it.
  load_.Stop();
  load_ = Start(LoadData());
}

Task<> PlayerPanel::LoadData() {
  Log::Info("Loadingdata..............");
  user_data = IsYou() ? Authenticator::Get()->UserData() : nullptr;
  // The player's own record is missing too when its last reload failed.
  if (!user_data) {
    user_data = co_await (IsYou() ? Authenticator::Get()->LoadUserData() : ApiClient::Get()->LoadUserData(username));
  }
  RefreshPanel();
}

Task<UserDataPtr> PlayerPanel::LoadUserData() {
  user_data = co_await ApiClient::Get()->LoadUserData();
  if (user_data) co_await LoadData();
  co_return user_data;
}

void PlayerPanel::ClearPanel() {
  for (Label* label : {player_name.get(), elo.get(), winrate.get(), player_level.get()}) label->SetText("");
  avatar->Hide();
  cardback->Hide();
}

void PlayerPanel::RefreshPanel() {
  // Every refresh closes the avatar chooser, which is why choosing an avatar needs no Hide of its
  // own. The chooser of card backs is closed by its handler.
  avatar_panel->Hide();
  if (!user_data) return;
  const UserData& user = *user_data;
  player_name->SetText(user.username);
  player_level->SetText(GameplayData::GetPlayerLevel(user.xp));
  avatar->SetAvatar(AvatarData::Get(user.avatar));
  cardback->SetCardback(CardbackData::Get(user.cardback));
  winrate->SetText(WinRateText(user));
  elo->SetText(user.xp);
  victories->SetText(user.victories);
  defeats->SetText(user.defeats);
  // Different cards owned out of all that can go into a deck, such as "12 / 80".
  cards_all->SetText(fmt::format("{} / {}", user.CountUniqueCards(), CardData::GetAllDeckbuilding().size()));
  if (buttons_area) buttons_area->SetActive(IsYou());
  if (account_button) account_button->SetActive(Authenticator::IsApi());
  deckRemainTime->SetText(paymentUtility::GetDeckRemainTime(user));
  leaderboardRemianTime->SetText(paymentUtility::GetLeaderBoardRemainTime(user));
  // Access can be bought only when none is left: with two hours remaining the button is off, at
  // zero it is on.
  leaderboardPurchase->SetInteractable(user.leaderboard_accessLeft <= TimeSpan::zero());
}

void PlayerPanel::OnClickFriends() { FriendPanel::Get()->Show(); }
void PlayerPanel::ShowWallet() { ChargeWalletPanel::Open({.returnPanel = this}); }

void PlayerPanel::OnClickAvatar() {
  if (!IsYou()) return;
  for (int i = 0; i < avatars.size(); ++i) avatars[i]->SetAvatar(AssetAt<AvatarData>(i));
  avatar_panel->Show();
}

void PlayerPanel::OnClickCardBack() {
  if (!IsYou()) return;
  for (int i = 0; i < cardbacks.size(); ++i) {
    const CardbackData* data = AssetAt<CardbackData>(i);
    // Slots beyond the last card back are hidden.
    data ? cardbacks[i]->SetCardback(data) : cardbacks[i]->Hide();
  }
  cardback_panel->Show();
}

void PlayerPanel::OnClickAvatar(const AvatarData* choice) {
  // Taken from Authenticator again, so that the choice is written to the session's record. The
  // panel shows it at once, before the server has answered.
  user_data = Authenticator::Get()->UserData();
  if (!choice || !user_data || !IsYou()) return;
  user_data->avatar = choice->id;
  RefreshPanel();
  Start(SaveUserAvatar(*choice));
}

void PlayerPanel::OnClickCardback(const CardbackData* cb) {
  user_data = Authenticator::Get()->UserData();
  if (!cb || !user_data || !IsYou()) return;
  user_data->cardback = cb->id;
  RefreshPanel();
  Start(SaveUserCardback(*cb));
  cardback_panel->Hide();
}

// The id is copied into the request before the first wait, so the reference to the asset is not
// needed later. The field left empty keeps its value on the server.
Task<> PlayerPanel::SaveUserAvatar(const AvatarData& choice) { return SaveLooks({.avatar = choice.id}); }
Task<> PlayerPanel::SaveUserCardback(const CardbackData& cb) { return SaveLooks({.cardback = cb.id}); }

Task<> PlayerPanel::SaveLooks(EditUserRequest request) {
  // Without a connection the request is skipped and the choice is saved through Authenticator
  // alone.
  if (ApiClient::Get()->IsConnected()) {
    co_await ApiClient::Get()->SendPostRequest(ApiClient::Url("/users/edit/{}", ApiClient::Get()->UserID()),
                                               ApiTool::ToJson(request));
  }
  co_await Authenticator::Get()->SaveUserData();
  MainMenu::Get()->RefreshUserData();
  RefreshPanel();
}

void PlayerPanel::OnClickEdit() { OpenEditor(EditMode::View); }

void PlayerPanel::OnClickChangeEmail() {
  OpenEditor(EditMode::Email);
  // Comes after OpenEditor, which has just made the field writable.
  user_email->Focus();
}

void PlayerPanel::OnClickChangePass() {
  OpenEditor(EditMode::Password);
  user_password_prev->Focus();
}

// Sets every field and button for the mode, so nothing remains from the last opening. View locks
// all fields and offers the two change buttons; Email and Password unlock their own fields and
// offer the confirm button. The previous password stays visible in all modes, filled with the mask
// unless it is to be typed.
void PlayerPanel::OpenEditor(EditMode mode) {
  const UserDataPtr user = Authenticator::Get()->UserData();
  if (!user) return;
  edit_mode_ = mode;
  user_email->SetText(user->email);
  user_email->SetFlag("readOnly", mode != EditMode::Email);
  for (Input* input : {user_password_prev.get(), user_password_new.get(), user_password_confirm.get()}) {
    input->SetText(mode == EditMode::Password ? "" : kMaskedFiller);
    input->SetFlag("readOnly", mode != EditMode::Password);
  }
  user_password_new->SetActive(mode == EditMode::Password);
  user_password_confirm->SetActive(mode == EditMode::Password);
  edit_change_email->SetActive(mode == EditMode::View);
  edit_change_password->SetActive(mode == EditMode::View);
  // Offered only while the address is still unconfirmed, at level 0.
  resend_button->SetActive(mode == EditMode::View && user->validation_level == 0);
  confirm_button->SetActive(mode != EditMode::View);
  edit_error->SetText("");
  edit_panel->Show();
}

// The first two branches send a request, the last two explain why none was sent. New passwords
// "abc" and "abd" fail the second branch and end in the last with the mismatch text. In View
// nothing happens.
void PlayerPanel::OnClickEditConfirm() {
  edit_error->SetText("");
  const std::string email = user_email->GetText();
  const std::string password = user_password_new->GetText();
  if (edit_mode_ == EditMode::Email && !email.empty()) {
    Start([this, json = ApiTool::ToJson(EditEmailRequest{email})]() -> Task<> {
      // The record holds the address, so it is reloaded once the server has accepted the new one.
      if (co_await PostEdit(ApiClient::Url("/users/email/edit/"), json)) MainMenu::Get()->RefreshUserData();
    });
  } else if (edit_mode_ == EditMode::Password && !password.empty() && password == user_password_confirm->GetText()) {
    const EditPasswordRequest request{user_password_prev->GetText(), password};
    Start(PostEdit(ApiClient::Url("/users/password/edit/"), ApiTool::ToJson(request)));
  } else if (edit_mode_ == EditMode::Email) {
    edit_error->SetText("Enter the new e-mail address");
  } else if (edit_mode_ == EditMode::Password) {
    // Nothing is sent, but a click must not seem to go unheard.
    edit_error->SetText(password.empty() ? "Enter the new password twice" : "The new passwords don't match");
  }
}

void PlayerPanel::OnClickResendConfirm() { Start(PostEdit(ApiClient::Url("/users/email/resend"), "")); }

// A call made while another is under way returns false and sends nothing. On success the dialog
// closes; on failure it stays open with the server's error, so the input can be corrected.
Task<bool> PlayerPanel::PostEdit(std::string url, std::string json) {
  if (editing) co_return false;
  edit_error->SetText("");
  set_editing(true);
  const WebResponse response = co_await ApiClient::Get()->SendPostRequest(url, json);
  set_editing(false);
  response.success ? edit_panel->Hide() : edit_error->SetText(response.error);
  co_return response.success;
}

void PlayerPanel::AskPrices() {
  Start(Payment::DeckPurchasePrice([this](const Payment::DeckPriceResponse& reply) {
    set_deck_price(reply.price);
    set_deck_days(reply.periodDays);
  }));
  Start(Payment::LeaderBoardPrice(
      [this](const Payment::LeaderboardPriceResponse& reply) { set_leaderboard_price(reply.price); }));
}

void PlayerPanel::DeckPurchaseButton() {
  if (!BeginPurchase(*DeckPurchase)) return;
  PaymentHandler::Get()->PurchaseDeck(
      1, [this](const auto&) { OnPurchased(*DeckPurchase, "PurchaseDeck"); },
      [this](const std::string& error) { OnPurchaseFailed(*DeckPurchase, "PurchaseDeck", error); });
}

void PlayerPanel::AddToLeaderBoardPurchase() {
  if (!BeginPurchase(*leaderboardPurchase)) return;
  PaymentHandler::Get()->PurchaseLeaderboardSubmit(
      1, [this](const auto&) { OnPurchased(*leaderboardPurchase, "LeaderBoardPurchase"); },
      [this](const std::string& error) { OnPurchaseFailed(*leaderboardPurchase, "LeaderBoardPurchase", error); });
}

// The button stays off until OnPurchased or OnPurchaseFailed turns it on again, which prevents a
// second order meanwhile. When not connected it returns false and leaves the button as it was.
bool PlayerPanel::BeginPurchase(Button& button) {
  PurchaseLog->SetText("");
  if (!ApiClient::Get()->IsConnected()) return false;
  button.SetInteractable(false);
  return true;
}

void PlayerPanel::OnPurchased(Button& button, std::string_view what) {
  // Turned on before the reload, because RefreshPanel then switches the leaderboard button off
  // again if the record shows time left.
  button.SetInteractable(true);
  Log::Info("{} successfull. reload page....", what);
  Start(LoadUserData());
  // The home page beneath must offer the player's own decks from now on.
  MainMenu::Get()->RefreshUserData();
}

void PlayerPanel::OnPurchaseFailed(Button& button, std::string_view what, const std::string& error) {
  button.SetInteractable(true);
  Log::Info("{} Error", what);
  PurchaseLog->SetText("Error: " + error);
}

}  // namespace DravikEngine::UI
