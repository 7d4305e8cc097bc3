// Signing in to the tournament platform, and the links to its web pages.
#pragma once

#include <functional>

#include "engine/view/behaviour.h"

namespace DravikEngine {

class TournamentsController;

inline constexpr std::string_view kPlatformUserIdKey = "userId";

class MinigamePrefabView : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(TournamentsController, tournamentsController)
  DRAVIK_LINK(Input, loginUserName)
  DRAVIK_LINK(Input, loginPassword)
  DRAVIK_LINK(Label, loginMessage)
  DRAVIK_LINK(Node, loginForm)
  DRAVIK_VALUE(bool, signingIn, false)

  // Whether there is a token: the launch link's, which it makes the bearer token, or else a stored one.
  bool IsLogin();

  // Neither is called when no reply comes.
  void GetMyProfile(std::function<void()> onFinished, std::function<void()> onFinishFailed);

  Q_INVOKABLE void LoginByForm();
  Q_INVOKABLE void Register();
  Q_INVOKABLE void LogOut();
  Q_INVOKABLE void OpenEditProfile();
  Q_INVOKABLE void OpenChargeWallet();

  // For developers: logs the sizes of the platform's other lists.
  Q_INVOKABLE void TestOtherLists();

  std::function<void()> OnGetToken;

 protected:
  void OnBegin() override;

 private:
  void EndSignIn(std::string_view message);
};

}  // namespace DravikEngine
