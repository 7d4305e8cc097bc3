// The card face, wherever a card is shown. In QML: CardFace {} or BoardCardFace {}, at any size.
#pragma once

#include <array>

#include "engine/view/behaviour.h"

namespace DravikEngine {
class Card;
struct CardData;
struct VariantData;
}  // namespace DravikEngine

namespace DravikEngine::UI {

// The stars that show a card's level.
class CardUiLevel : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINKS(Node, _stars)

  void ShowLevel(bool enable, int level);

  int _level = 0;
  bool ismine = false;
};

// One trait's value, shown when the card has that trait.
class TraitUI : public Behaviour {
  Q_OBJECT

 public:
  // The trait's id.
  DRAVIK_VALUE(std::string, trait)
  DRAVIK_LINK(Picture, bg)
  DRAVIK_LINK(Label, text)

  void SetCard(const Card* card);
  void SetCard(const CardData* card);

 private:
  void Show(bool shown, int value);
};

class CardUI : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_OPTIONAL_LINK(Picture, card_image)
  DRAVIK_OPTIONAL_LINK(Picture, frame_image)
  DRAVIK_OPTIONAL_LINK(Picture, team_icon)
  DRAVIK_OPTIONAL_LINK(Picture, rarity_icon)
  DRAVIK_OPTIONAL_LINK(Picture, attack_icon)
  DRAVIK_OPTIONAL_LINK(Picture, hp_icon)
  DRAVIK_OPTIONAL_LINK(Picture, cost_icon)
  DRAVIK_OPTIONAL_LINK(Label, attack)
  DRAVIK_OPTIONAL_LINK(Label, hp)
  DRAVIK_OPTIONAL_LINK(Label, cost)
  DRAVIK_OPTIONAL_LINK(Label, card_title)
  DRAVIK_OPTIONAL_LINK(Label, card_text)
  // A card without rules text shows its flavour there, so that the box is not left bare.
  DRAVIK_OPTIONAL_LINK(Label, card_flavour)
  DRAVIK_LINKS(TraitUI, stats)
  DRAVIK_OPTIONAL_LINK(CardUiLevel, _cardLevel)
  // It shows the picture and the frame that are made for the board.
  DRAVIK_VALUE(bool, on_board, false)

  // Both leave it as it was for null, and are cheap enough for every frame. They hide the stars.
  void SetCard(const CardData* data, const VariantData* card_variant);
  // With its cost, attack, hit points and traits as they stand in the match.
  void SetCard(const Card* match_card);

  void RefreshCardsQuantities();
  void SetIsMine(bool mine) { _isMine = mine; }
  // The stars show only on the viewer's own cards.
  void SetCardExtraData(bool ismycard);
  void SetHP(int value);
  void SetMaterial(Material material);
  void SetOpacity(float opacity);
  void Hide() { SetActive(false); }

  const CardData* GetCard() const { return card; }
  const VariantData* GetVariant() const { return variant; }
  // Whether the face itself carries the card's flavour line, so that nothing beside it need repeat that.
  bool ShowsFlavour() const;

  // It takes presses once somebody listens; until then they pass to what holds it. A long press is a right click.
  Event<CardUI*> onClick;
  Event<CardUI*> onClickRight;

  // Copies that the signed-in user owns, and the card's id, as of the last match card shown.
  int quantity = 0;
  std::string name;
  bool _isMine = false;

 private:
  void OnFrame() override;
  void OnPointerClick(MouseButton button) override;

  void ShowDefinition(const CardData& data, const VariantData* card_variant);
  void ShowNumbers(int mana, int attack_value, int hp_value);
  std::array<Picture*, 7> Pictures() const;

  const CardData* card = nullptr;
  const VariantData* variant = nullptr;
};

}  // namespace DravikEngine::UI
