// ChangePermission: an administrator signs in, and sets the permission level of another account.
#pragma once

#include <optional>

#include "base/record.h"
#include "ui/ui_panel.h"

namespace DravikEngine {

struct ChangePermissionRequest {
  int permission_level = 0;
  DRAVIK_FIELDS(permission_level)
};

class ChangePermission : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, username, "admin")
  DRAVIK_LINK(Input, username_txt)
  DRAVIK_LINK(Input, password_txt)
  DRAVIK_LINK(UI::UIPanel, permission_panel)
  DRAVIK_LINK(Input, target_user_txt)
  DRAVIK_LINK(Input, target_perm_txt)
  DRAVIK_LINK(Label, error)
  // For looks: a request is under way.
  DRAVIK_VALUE(bool, waiting, false)

  Q_INVOKABLE void OnClickLogin();
  Q_INVOKABLE void OnClickUpdate();

 private:
  void OnBegin() override;
  void OnFrame() override { set_waiting(request_.IsRunning()); }

  Task<> Login(std::string user, std::string pass);
  Task<std::optional<std::string>> GetUserID(std::string tuser);
  Task<> SetPermission(std::string tuser, int permission);
  void Begin(Task<> request);

  std::string logged_user;
  Routine request_;
};

}  // namespace DravikEngine
