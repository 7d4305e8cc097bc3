/*
 * Shows a message on the one shared label with an animation and a sound; ShowText does nothing
 * while there is no instance.
 */
#include "hud/warning_text.h"

#include "audio/audio_tool.h"

namespace DravikEngine::UI {
namespace {

constexpr float kWarningVolume = 0.7f;

}  // namespace

void WarningText::OnCreate() {
  BecomeInstance();
  // Invisible until the first Show.
  SetAlpha(0);
}

void WarningText::Show(std::string_view txt) {
  text->SetText(txt);
  SetAlpha(1);
  animator->SetTrigger("play");
  AudioTool::Get()->PlaySFX("warning", warning_audio, kWarningVolume, false);
}

void WarningText::ShowText(std::string_view txt) {
  if (Get()) Get()->Show(txt);
}

}  // namespace DravikEngine::UI
