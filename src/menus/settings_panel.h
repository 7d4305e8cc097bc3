// The settings dialog: volumes, graphics quality and the window. A slider takes effect when it is let go.
#pragma once

#include "engine/view/screen.h"
#include "ui/slider_drag.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class SettingsPanel : public UIPanel, public Singleton<SettingsPanel> {
  Q_OBJECT

 public:
  // Any tab of this group closes it.
  DRAVIK_VALUE(std::string, tab_group)
  DRAVIK_LINK(SliderDrag, master_vol)
  DRAVIK_LINK(SliderDrag, music_vol)
  DRAVIK_LINK(SliderDrag, sfx_vol)
  DRAVIK_LINK(SliderDrag, quality)
  DRAVIK_LINK(SliderDrag, resolution)
  DRAVIK_LINK(Toggle, windowed)
  DRAVIK_LINK(Label, master_vol_txt)
  DRAVIK_LINK(Label, music_vol_txt)
  DRAVIK_LINK(Label, sfx_vol_txt)
  DRAVIK_LINK(Label, quality_txt)
  DRAVIK_LINK(Label, resolution_txt)

  void Show(bool instant = false) override;
  Q_INVOKABLE void OnClickOK() { Hide(); }

 private:
  void OnCreate() override;
  void OnBegin() override;

  void ListResolutions();
  void RefreshPanel();
  void RefreshText();
  // Of the size that is nearest to the window's.
  int GetResolutionIndex() const;
  // Null when none is listed.
  const Resolution* ChosenResolution() const;

  void OnChangeAudio();
  void OnChangeQuality();
  void OnChangeResolution();
  void OnChangeWindowed(bool) { OnChangeResolution(); }
  void OnClickTab() { Hide(); }

  // One entry for each size.
  static inline std::vector<Resolution> resolutions;
  bool refreshing = false;  // The panel is setting its own controls.
};

}  // namespace DravikEngine::UI
