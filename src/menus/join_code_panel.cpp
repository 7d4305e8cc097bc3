/*
 * Takes a typed or generated code and starts a private search in the group that it names.
 */
#include "menus/join_code_panel.h"

#include "base/game_tool.h"
#include "base/text.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {
namespace {

constexpr std::size_t kShortestCode = 3;

}  // namespace

void JoinCodePanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  code_field->onSubmit.Subscribe(*this, &JoinCodePanel::OnClickJoinCode);
  // Length is counted in UTF-16 units rather than bytes, so "éé" counts as 2 and stays too short.
  code_field->onValueChanged.Subscribe(
      *this, [this](const std::string& typed) { set_can_join(Text::ToUtf16(typed).size() >= kShortestCode); });
}

void JoinCodePanel::Show(bool instant) {
  UIPanel::Show(instant);
  code_field->SetText("");
}

void JoinCodePanel::OnClickRandomize() {
  game_code = Text::ToUpper(GameTool::GenerateRandomID(4, 6));
  code_field->SetText(game_code);
}

void JoinCodePanel::OnClickJoinCode() {
  if (!can_join || !IsVisible()) return;
  // In upper case, "abc" and "ABC" both search in "code_ABC".
  game_code = Text::ToUpper(code_field->GetText());
  MainMenu::Get()->StartPrivateSearch(std::string(kGroupPrefix) + game_code);
  Hide();
}

}  // namespace DravikEngine::UI
