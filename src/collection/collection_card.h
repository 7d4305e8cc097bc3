// The collection's grid, and one card of it.
#pragma once

#include "ui/card_ui.h"

namespace DravikEngine::UI {

class CollectionCard : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(CardUI, card_ui)
  DRAVIK_LINK(Picture, quantity_bar)
  DRAVIK_LINK(Label, quantity)
  DRAVIK_VALUE(Material, color_mat, Material::Normal)
  DRAVIK_VALUE(Material, grayscale_mat, Material::Grey)
  DRAVIK_LINK(Node, _outOfStock)

  void SetCard(const CardData* card, const VariantData* variant, int copies);
  void SetQuantity(int copies);
  // Stars for a card of one's own; the sold-out marker for any other that is no longer to be had.
  void SetCardExtraData(bool ismycard, bool hasCapacity);
  void SetGrayscale(bool grayscale);

  const CardData* GetCard() const { return card_ui->GetCard(); }
  const VariantData* GetVariant() const { return card_ui->GetVariant(); }

  Event<CardUI*> onClick;
  Event<CardUI*> onClickRight;

 private:
  void OnCreate() override;
};

class CardGrid : public Behaviour {
  Q_OBJECT

 public:
  // The parent of the cells.
  DRAVIK_LINK(GridLayout, grid)

  GridLayout& GetGrid() const { return *grid; }
  Node& GetRect() { return *this; }
  // Of the cells that are shown. Both are 0 when there is none.
  void GetColumnAndRow(int& rows, int& columns) const;
};

// A count on its badge, both hidden unless it is above 0.
void ShowCount(Label& text, Node& bar, int count);

}  // namespace DravikEngine::UI
