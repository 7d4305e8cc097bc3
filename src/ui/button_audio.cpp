/*
 * Hands each click's sound to AudioTool under the name "ui".
 */
#include "ui/button_audio.h"

#include "audio/audio_tool.h"

namespace DravikEngine::UI {

void ButtonAudio::OnClick() { AudioTool::Get()->PlaySFX("ui", click_audio); }

}  // namespace DravikEngine::UI
