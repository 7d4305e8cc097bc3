/*
 * Fills the cells of the collection's grid and measures how many rows and columns are in use.
 * SetCard hides the sold-out marker, so SetCardExtraData has to follow it.
 */
#include "collection/collection_card.h"

namespace DravikEngine::UI {

void ShowCount(Label& text, Node& bar, int count) {
  text.SetText(count);
  text.SetActive(count > 0);
  bar.SetActive(count > 0);
}

void CollectionCard::OnCreate() {
  card_ui->onClick.Subscribe(*this, [this](CardUI* face) { onClick(face); });
  card_ui->onClickRight.Subscribe(*this, [this](CardUI* face) { onClickRight(face); });
}

void CollectionCard::SetCard(const CardData* card, const VariantData* variant, int copies) {
  card_ui->SetCard(card, variant);
  SetQuantity(copies);
  _outOfStock->SetActive(false);
}

void CollectionCard::SetQuantity(int copies) { ShowCount(*quantity, *quantity_bar, copies); }

void CollectionCard::SetCardExtraData(bool ismycard, bool hasCapacity) {
  _outOfStock->SetActive(!ismycard && !hasCapacity);
  card_ui->SetCardExtraData(ismycard);
}

void CollectionCard::SetGrayscale(bool grayscale) {
  const Material material = grayscale ? grayscale_mat : color_mat;
  quantity_bar->SetMaterial(material);
  card_ui->SetMaterial(material);
}

// Hidden cells do not count. Seven shown cells in 3 columns make (7 + 2) / 3 = 3 rows; two make 2
// columns and 1 row. With none, the test on columns avoids a division by 0.
void CardGrid::GetColumnAndRow(int& rows, int& columns) const {
  const int cells = static_cast<int>(std::ranges::count_if(grid->Children(), &Node::IsActive));
  columns = std::min(cells, grid->Columns());
  rows = columns > 0 ? (cells + columns - 1) / columns : 0;
}

}  // namespace DravikEngine::UI
