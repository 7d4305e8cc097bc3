// Tooltips. Lay a target over what it explains: HoverTargetUI { anchors.fill: parent; text: "..." }.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class HoverTargetUI : public Behaviour {
  Q_OBJECT

 public:
  HoverTargetUI() { hoverable = true; }

  // In the game's markup, unless `markup` is off: a text that holds names from outside is shown as it stands.
  DRAVIK_VALUE(std::string, text)
  DRAVIK_VALUE(bool, markup, true)
  DRAVIK_VALUE(float, delay, 0.5f)
  DRAVIK_VALUE(int, text_size, 22)
  // Of the tooltip.
  DRAVIK_VALUE_AS(int, width, 350, box_width)
  DRAVIK_VALUE_AS(int, height, 140, box_height)

  const std::string& GetText() const { return text; }
  bool IsHover() const { return hover; }
  Node& GetCanvas() const;
  Vec2 GetRect() const { return GetCanvas().Size(); }

 protected:
  void OnPointerEnter() override { SetHover(true); }

 private:
  void OnBegin() override;
  void OnFrame() override;
  void OnDeactivate() override { hover = false; }
  void OnPointerExit() override { SetHover(false); }
  void SetHover(bool now);

  double timer = 0;
  bool hover = false;
};

// For something on the board: it stays quiet while the interface is in front of it.
class HoverTarget : public HoverTargetUI {
  Q_OBJECT

 private:
  void OnPointerEnter() override {
    if (!Pointer::IsOverUI()) HoverTargetUI::OnPointerEnter();
  }
};

// The scene's one tooltip, which the first target makes. It follows the pointer and opens toward the centre.
class HoverTextBox : public Behaviour, public Singleton<HoverTextBox> {
  Q_OBJECT

 public:
  DRAVIK_LINK(UIPanel, panel_left)
  DRAVIK_LINK(UIPanel, panel_right)
  DRAVIK_LINK(Label, text1)
  DRAVIK_LINK(Label, text2)

  void Show(HoverTargetUI* target);
  void Hide();

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnFrame() override;

  Ref<HoverTargetUI> current;
};

}  // namespace DravikEngine::UI
