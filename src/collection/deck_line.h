// A row of the deck builder: a deck in the list of decks, or a card in the deck that is being edited.
#pragma once

#include <optional>

#include "accounts/user_data.h"
#include "ui/icon_bar.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class DeckLine : public Behaviour {
  Q_OBJECT

 public:
  DeckLine() { set_collider(true); }

  DRAVIK_OPTIONAL_LINK(Picture, image)
  DRAVIK_OPTIONAL_LINK(Picture, frame)
  DRAVIK_LINK(Label, title)
  DRAVIK_LINK(Label, value)
  DRAVIK_OPTIONAL_LINK(IconValue, cost)
  DRAVIK_OPTIONAL_LINK(UIPanel, delete_btn)
  DRAVIK_VALUE(std::string, click_audio)
  DRAVIK_VALUE(Material, disabled_mat, Material::Grey)
  DRAVIK_VALUE(Material, default_mat, Material::Normal)
  // For looks: it is neither a deck nor a card.
  DRAVIK_VALUE(bool, text_only, false)

  void SetLine(const UserData& user, const UserDeckData& user_deck);
  void SetLine(const std::string& text);
  // `invalid` when the player owns fewer than that.
  void SetLine(const CardData& card_data, const VariantData& card_variant, int quantity, bool invalid);
  void SetLine(const DeckData& deck_data);
  void Hide();

  Q_INVOKABLE void OnClickDelete();

  const CardData* GetCard() const { return card; }
  const VariantData* GetVariant() const { return variant; }
  const DeckData* GetDeck() const { return deck; }
  const UserDeckData* GetUserDeck() const { return udeck ? &*udeck : nullptr; }
  bool IsHidden() const { return hidden; }

  Event<DeckLine*> onClick;
  Event<DeckLine*> onClickRight;
  Event<DeckLine*> onClickDelete;

 private:
  void OnFrame() override;
  void OnPointerClick(MouseButton button) override;

  // Forgets what it held.
  void Reset(const std::string& text);
  void ShowValue(const std::string& text, bool shown, bool valid);
  void ShowPicture(Picture* picture, const std::string& source, bool valid = true) const;
  void Raise(const Event<DeckLine*>& event);

  const CardData* card = nullptr;
  const VariantData* variant = nullptr;
  const DeckData* deck = nullptr;
  std::optional<UserDeckData> udeck;
  bool hidden = false;
};

// White, or red for a count that is not as it should be.
Color CountColor(bool valid);
// "12/20"
std::string OutOfDeckSize(int count);

}  // namespace DravikEngine::UI
