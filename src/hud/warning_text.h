// The line that says why a move was refused. It fades by itself.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class WarningText : public Behaviour, public Singleton<WarningText> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, warning_audio)
  DRAVIK_LINK(Label, text)
  DRAVIK_LINK(TriggerAnimator, animator)

  void Show(std::string_view txt);

  static void ShowText(std::string_view txt);
  static void ShowNotYourTurn() { ShowText("Not your turn"); }
  static void ShowExhausted() { ShowText("No more action"); }
  static void ShowNoMana() { ShowText("Not enough mana"); }
  static void ShowSpellImmune() { ShowText("Spell Immunity"); }
  static void ShowInvalidTarget() { ShowText("Invalid target"); }

 private:
  void OnCreate() override;
};

}  // namespace DravikEngine::UI
