// The profile: statistics, avatar and card back, the two access rights, and the account's e-mail and password.
#pragma once

#include "accounts/user_data.h"
#include "ui/identity_ui.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

struct EditEmailRequest {
  std::string email;
  DRAVIK_FIELDS(email)
};

struct EditPasswordRequest {
  std::string password_previous;
  std::string password_new;
  DRAVIK_FIELDS(password_previous, password_new)
};

// An empty text stands for no change.
struct EditUserRequest {
  std::string avatar;
  std::string cardback;
  bool UsingDeck = false;
  DRAVIK_FIELDS(avatar, cardback, UsingDeck)
};

class PlayerPanel : public UIPanel, public Singleton<PlayerPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, player_name)
  DRAVIK_LINK(Label, player_level)
  DRAVIK_LINK(AvatarUI, avatar)
  DRAVIK_LINK(CardbackUI, cardback)
  // It shows experience.
  DRAVIK_LINK(Label, elo)
  DRAVIK_LINK(Label, winrate)
  DRAVIK_LINK(Label, cards_all)
  DRAVIK_LINK(Label, victories)
  DRAVIK_LINK(Label, defeats)
  DRAVIK_LINK(Label, deckRemainTime)
  DRAVIK_LINK(Label, leaderboardRemianTime)
  DRAVIK_LINK_AS(Button, DeckPurchase, deck_purchase)
  DRAVIK_LINK(Button, leaderboardPurchase)
  DRAVIK_LINK_AS(Label, PurchaseLog, purchase_log)
  // Only on one's own profile.
  DRAVIK_OPTIONAL_LINK(Node, buttons_area)
  // Only with the web account.
  DRAVIK_OPTIONAL_LINK(Node, account_button)

  DRAVIK_LINK(UIPanel, avatar_panel)
  DRAVIK_LINKS(AvatarUI, avatars)
  DRAVIK_LINK(UIPanel, cardback_panel)
  DRAVIK_LINKS(CardbackUI, cardbacks)

  DRAVIK_LINK(UIPanel, edit_panel)
  DRAVIK_LINK(Input, user_email)
  DRAVIK_LINK(Input, user_password_prev)
  DRAVIK_LINK(Input, user_password_new)
  DRAVIK_LINK(Input, user_password_confirm)
  DRAVIK_LINK(Button, edit_change_email)
  DRAVIK_LINK(Button, edit_change_password)
  DRAVIK_LINK(Button, resend_button)
  DRAVIK_LINK(Button, confirm_button)
  DRAVIK_LINK(Label, edit_error)

  // For looks: the prices in ZKT (-1 until they are known), and whether a request of the edit dialog is under way.
  DRAVIK_VALUE(int, deck_price, -1)
  DRAVIK_VALUE(int, deck_days, 0)
  DRAVIK_VALUE(int, leaderboard_price, -1)
  DRAVIK_VALUE(bool, editing, false)

  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void ShowPlayer();
  void ShowPlayer(const std::string& user);
  bool IsYou() const;

  // These two open the choosers.
  Q_INVOKABLE void OnClickAvatar();
  Q_INVOKABLE void OnClickCardBack();
  Q_INVOKABLE void OnClickFriends();
  Q_INVOKABLE void ShowWallet();

  // The account dialog.
  Q_INVOKABLE void OnClickEdit();
  Q_INVOKABLE void OnClickChangeEmail();
  Q_INVOKABLE void OnClickChangePass();
  Q_INVOKABLE void OnClickEditConfirm();
  Q_INVOKABLE void OnClickResendConfirm();

 private:
  enum class EditMode { View, Email, Password };

  void OnCreate() override;

  Task<> LoadData();
  Task<UserDataPtr> LoadUserData();
  void ClearPanel();
  void RefreshPanel();

  void OnClickAvatar(const AvatarData* choice);
  void OnClickCardback(const CardbackData* cb);
  Task<> SaveUserAvatar(const AvatarData& choice);
  Task<> SaveUserCardback(const CardbackData& cb);
  Task<> SaveLooks(EditUserRequest request);

  void OpenEditor(EditMode mode);
  Task<bool> PostEdit(std::string url, std::string json);

  void AskPrices();
  void DeckPurchaseButton();
  void AddToLeaderBoardPurchase();
  bool BeginPurchase(Button& button);
  void OnPurchased(Button& button, std::string_view what);
  void OnPurchaseFailed(Button& button, std::string_view what, const std::string& error);

  std::string username;
  UserDataPtr user_data;
  EditMode edit_mode_ = EditMode::View;
  Routine load_;
};

}  // namespace DravikEngine::UI
