// CardExporter: writes a PNG of every deck-building card, starting as soon as its scene opens.
#pragma once

#include <optional>

#include "engine/view/offscreen.h"
#include "ui/card_ui.h"

namespace DravikEngine {

class CardExporter : public Behaviour {
  Q_OBJECT

 public:
  // When empty, the setting of the same name. A relative path lies in the data folder.
  DRAVIK_VALUE(std::string, export_path)
  DRAVIK_VALUE_AS(int, width, 856, picture_width)
  DRAVIK_VALUE_AS(int, height, 1200, picture_height)
  // The id of the variant to draw; when empty, the default one's.
  DRAVIK_VALUE(std::string, variant)
  // What a picture shows: this item, with the card face in it.
  DRAVIK_LINK(Node, render_cam)
  DRAVIK_LINK(UI::CardUI, card_ui)

  // For looks.
  DRAVIK_VALUE(std::string, status)
  DRAVIK_VALUE(bool, running, false)
  DRAVIK_VALUE(bool, failed, false)
  DRAVIK_VALUE(float, progress, 0)

 private:
  void OnBegin() override;

  Task<> GenerateAll();
  void GenerateCard(const CardData& card);
  bool ExportCard(const CardData& card);

  void ShowText(const std::string& text);
  void Fail(const std::string& text);

  std::optional<OffscreenWindow> texture;
  QImage export_texture;
};

}  // namespace DravikEngine
