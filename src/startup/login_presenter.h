// Signing in and registering at the card services: the logic of the scene "CardServicesLogin".
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {

// Announces each step to the scene, which binds its panels to these signals.
class LoginHandler : public Behaviour {
  Q_OBJECT

 public:
  static inline Ref<LoginHandler> Instance;

  Q_SIGNAL void startLogin();
  Q_SIGNAL void loginFailed();
  Q_SIGNAL void loginSuccessfull();
  Q_SIGNAL void startRegister();
  Q_SIGNAL void registerSuccessfull();
  Q_SIGNAL void registerFail();

  Q_INVOKABLE void StartLogin() { Q_EMIT startLogin(); }
  Q_INVOKABLE void StartRegister() { Q_EMIT startRegister(); }
  Q_INVOKABLE void GotoGameScene() { SceneNav::GoTo("Game"); }

 private:
  void OnBegin() override { Instance = this; }
};

class LoginUIData : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK_AS(Input, Username, username)
  DRAVIK_LINK_AS(Input, Password, password)
};

// Its scene must have a LoginHandler.
class LoginPresenter : public Behaviour {
  Q_OBJECT

 public:
  // For card summaries, which nothing makes after a sign-in.
  DRAVIK_VALUE(bool, forceToUseGreenAsTexture, false)
  DRAVIK_VALUE(int, droprate, 100)
  DRAVIK_LINK(LoginUIData, uiData)
  // The account that Register makes.
  DRAVIK_VALUE(std::string, register_name)
  DRAVIK_VALUE(std::string, register_email)
  DRAVIK_VALUE(std::string, register_password)
  DRAVIK_VALUE(std::string, register_confirmation)

  Q_INVOKABLE void Login();
  Q_INVOKABLE void Register();
  void GetUserMythars(std::function<void()> OnDownloadFinish);
  Q_INVOKABLE void GetAllMythars() {}

 private:
  using Outcome = void (LoginHandler::*)();

  // Announces `failure` unless something else is announced in time.
  void Await(Outcome failure);
  void Announce(Outcome outcome);

  Routine patience_;
};

}  // namespace DravikEngine
