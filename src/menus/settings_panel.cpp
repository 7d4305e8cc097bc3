#include "menus/settings_panel.h"

#include <fmt/core.h>

#include "audio/audio_tool.h"
#include "ui/tab_button.h"

namespace DravikEngine::UI {
namespace {

constexpr float kFullVolume = 100;

int SizeDifference(const Resolution& a, const Resolution& b) {
  return std::abs(a.width - b.width) + std::abs(a.height - b.height);
}

}  // namespace

void SettingsPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
}

void SettingsPanel::OnBegin() {
  const auto prepare = [this](SliderDrag& slider, float max, void (SettingsPanel::*apply)()) {
    slider.SetMinValue(0);
    slider.SetMaxValue(max);
    slider.onValueChanged.Subscribe(*this, &SettingsPanel::RefreshText);
    slider.onEndDrag.Subscribe(*this, apply);
  };
  ListResolutions();
  prepare(*master_vol, kFullVolume, &SettingsPanel::OnChangeAudio);
  prepare(*music_vol, kFullVolume, &SettingsPanel::OnChangeAudio);
  prepare(*sfx_vol, kFullVolume, &SettingsPanel::OnChangeAudio);
  prepare(*quality, std::ssize(Quality::Names()) - 1, &SettingsPanel::OnChangeQuality);
  prepare(*resolution, std::max<int>(0, std::ssize(resolutions) - 1), &SettingsPanel::OnChangeResolution);
  windowed->onValueChanged.Subscribe(*this, &SettingsPanel::OnChangeWindowed);
  for (TabButton* tab : TabButton::GetAll(tab_group)) tab->onClick.Subscribe(*this, &SettingsPanel::OnClickTab);
}

void SettingsPanel::ListResolutions() {
  for (const Resolution& offered : Screen::Resolutions()) {
    const auto same_size = [&](const Resolution& listed) { return SizeDifference(listed, offered) == 0; };
    if (std::ranges::none_of(resolutions, same_size)) resolutions.push_back(offered);
  }
}

void SettingsPanel::Show(bool instant) {
  UIPanel::Show(instant);
  RefreshPanel();
}

void SettingsPanel::RefreshPanel() {
  const AudioTool& audio = *AudioTool::Get();
  refreshing = true;
  master_vol->SetValue(std::round(audio.master_vol * kFullVolume));
  music_vol->SetValue(std::round(audio.music_vol * kFullVolume));
  sfx_vol->SetValue(std::round(audio.sfx_vol * kFullVolume));
  quality->SetValue(Quality::Level());
  resolution->SetValue(GetResolutionIndex());
  windowed->SetOn(!Screen::IsFullScreen());
  refreshing = false;
  RefreshText();
}

int SettingsPanel::GetResolutionIndex() const {
  const auto distance = std::bind_front(SizeDifference, Screen::CurrentResolution());
  return static_cast<int>(std::ranges::min_element(resolutions, {}, distance) - resolutions.begin());
}

const Resolution* SettingsPanel::ChosenResolution() const {
  return resolutions.empty() ? nullptr : &resolutions[RoundToInt(resolution->value())];
}

void SettingsPanel::RefreshText() {
  master_vol_txt->SetText(fmt::format("{}", master_vol->value()));
  music_vol_txt->SetText(fmt::format("{}", music_vol->value()));
  sfx_vol_txt->SetText(fmt::format("{}", sfx_vol->value()));
  quality_txt->SetText(Quality::Names()[RoundToInt(quality->value())]);
  const Resolution* size = ChosenResolution();
  resolution_txt->SetText(
      size ? fmt::format("{}x{} {}Hz", size->width, size->height, Screen::CurrentResolution().refresh_rate) : "");
}

void SettingsPanel::OnChangeAudio() {
  if (refreshing) return;
  AudioTool& audio = *AudioTool::Get();
  audio.master_vol = master_vol->value() / kFullVolume;
  audio.music_vol = music_vol->value() / kFullVolume;
  audio.sfx_vol = sfx_vol->value() / kFullVolume;
  audio.RefreshVolume();
  audio.SavePrefs();
}

void SettingsPanel::OnChangeQuality() {
  if (!refreshing) Quality::Choose(RoundToInt(quality->value()));
}

void SettingsPanel::OnChangeResolution() {
  const Resolution* size = ChosenResolution();
  if (refreshing || !size) return;
  Screen::SetResolution(size->width, size->height, !windowed->IsOn());
  RefreshText();
}

}  // namespace DravikEngine::UI
