/*
 * Fills a card face from either a card definition or a card in a match. Both SetCard overloads
 * call ShowDefinition, which stores the card and variant, and then ShowNumbers, which reads the
 * stored card, so that order must stay. The match overload also updates the name and the owned
 * quantity. Optional parts are tested before use, so a face may leave them out.
 */
#include "ui/card_ui.h"

#include "accounts/authenticator.h"
#include "base/text.h"
#include "match/data/card_data.h"
#include "match/model/card.h"

namespace DravikEngine::UI {
namespace {

void ShowIf(bool shown, Node* icon, Node* number) {
  if (icon) icon->SetActive(shown);
  if (number) number->SetActive(shown);
}

void ShowIcon(Picture* picture, const std::string& icon) {
  if (!picture) return;
  picture->SetSource(icon);
  // An empty path hides the picture, so a card without a team does not keep the icon of the card
  // shown before it.
  picture->SetActive(!icon.empty());
}

}  // namespace

void CardUiLevel::ShowLevel(bool enable, int level) {
  ismine = enable;
  _level = level;
  // With enable set and level 3, the stars at 0, 1 and 2 show. A level above the number of stars
  // shows them all, and without enable none show.
  for (int i = 0; i < _stars.size(); ++i) _stars[i]->SetActive(enable && i < level);
}

void TraitUI::SetCard(const Card* card) {
  const TraitData* data = TraitData::Get(trait);
  Show(card->HasTrait(data), card->GetTraitValue(data));
}

void TraitUI::SetCard(const CardData* card) { Show(card->HasTrait(TraitData::Get(trait)), card->GetStat(trait)); }

void TraitUI::Show(bool shown, int value) {
  text->SetText(value);
  ShowIf(shown, bg, text);
}

void CardUI::SetCard(const CardData* data, const VariantData* card_variant) {
  if (!data) return;
  ShowDefinition(*data, card_variant);
  ShowNumbers(data->mana, data->attack, data->hp);
  for (TraitUI* stat : stats) stat->SetCard(data);
}

void CardUI::SetCard(const Card* match_card) {
  if (!match_card || !match_card->Data()) return;
  ShowDefinition(*match_card->Data(), match_card->Variant());
  ShowNumbers(match_card->GetMana(), match_card->GetAttack(), match_card->GetHP());
  for (TraitUI* stat : stats) stat->SetCard(match_card);
  name = match_card->card_id;
  RefreshCardsQuantities();
}

bool CardUI::ShowsFlavour() const {
  return card_flavour && card && Text::IsBlank(card->text) && !Text::IsBlank(card->desc);
}

void CardUI::ShowDefinition(const CardData& data, const VariantData* card_variant) {
  // Stored first, because ShowsFlavour below reads the member and not the argument.
  card = &data;
  variant = card_variant;
  const bool is_hero = data.type == CardType::Hero;

  if (card_image) card_image->SetSource(on_board ? data.art_board : data.art_full);
  if (frame_image && variant) frame_image->SetSource(on_board ? variant->frame_board : variant->frame);
  if (card_title) card_title->SetText(QString::fromStdString(data.title).toUpper().toStdString());
  if (card_text) card_text->SetText(data.text);
  if (card_flavour) card_flavour->SetText(ShowsFlavour() ? data.desc : "");

  ShowIf(data.IsCharacter(), attack_icon, attack);
  ShowIf(data.IsBoardCard() || data.IsEquipment(), hp_icon, hp);
  ShowIf(!is_hero, cost_icon, cost);
  ShowIcon(team_icon, data.team ? data.team->icon : "");
  ShowIcon(rarity_icon, data.rarity && !is_hero ? data.rarity->icon : "");

  SetActive(true);
  // Ownership belongs to the card shown before, so it is cleared. A caller that wants the stars
  // must call SetCardExtraData after each SetCard.
  _isMine = false;
  if (_cardLevel) _cardLevel->ShowLevel(false, 0);
}

void CardUI::ShowNumbers(int mana, int attack_value, int hp_value) {
  // A dynamic cost has no fixed number to print, so the mana value is ignored for such a card.
  if (cost) cost->SetText(card->IsDynamicManaCost() ? "X" : std::to_string(mana));
  if (attack) attack->SetText(attack_value);
  SetHP(hp_value);
}

void CardUI::RefreshCardsQuantities() {
  const UserDataPtr user = Authenticator::Get() ? Authenticator::Get()->UserData() : nullptr;
  // Without an authenticator, user data, a card or a variant, the count is 0.
  quantity = user && card && variant ? user->GetCardQuantity(*card, *variant) : 0;
}

void CardUI::SetCardExtraData(bool ismycard) {
  _isMine = ismycard;
  if (_cardLevel && card) _cardLevel->ShowLevel(ismycard, card->CardLevel);
}

void CardUI::SetHP(int value) {
  if (hp) hp->SetText(value);
}

// Entries can be null, since the links are optional; callers must skip those.
std::array<Picture*, 7> CardUI::Pictures() const {
  return {card_image, frame_image, team_icon, rarity_icon, attack_icon, hp_icon, cost_icon};
}

void CardUI::SetMaterial(Material material) {
  for (Picture* picture : Pictures()) {
    if (picture) picture->SetMaterial(material);
  }
}

void CardUI::SetOpacity(float opacity) {
  for (Picture* picture : Pictures()) {
    // Only the alpha changes, so a tint set elsewhere survives a fade.
    if (picture) picture->SetColor(picture->GetColor().WithAlpha(opacity));
  }
  for (Label* label : {attack.get(), hp.get(), cost.get(), card_title.get(), card_text.get()}) {
    if (label) label->SetColor(label->GetColor().WithAlpha(opacity));
  }
}

void CardUI::OnFrame() {
  // Checked in every frame, since a listener can be added at any time. Nothing here turns the
  // collider off again.
  if (onClick || onClickRight) set_collider(true);
}

// Any button other than the left one counts as a right click.
void CardUI::OnPointerClick(MouseButton button) { (button == MouseButton::Left ? onClick : onClickRight)(this); }

}  // namespace DravikEngine::UI
