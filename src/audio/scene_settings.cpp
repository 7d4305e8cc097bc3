/*
 * Gives each sound its own channel, so that none cuts another short; ambience counts as an effect
 * and is not looped.
 */
#include "audio/scene_settings.h"

#include "audio/audio_tool.h"

namespace DravikEngine {

void SceneSettings::OnBegin() {
  constexpr float kAmbienceVolume = 0.5f;
  AudioTool::Get()->PlaySFX("game_sfx", start_audio);
  AudioTool::Get()->PlayMusic("music", game_music);
  AudioTool::Get()->PlaySFX("ambience", game_ambience, kAmbienceVolume);
}

}  // namespace DravikEngine
