/*
 * Fills one reusable row with a user's deck, a ready-made deck, a card or plain text. Each SetLine
 * overload starts from Reset, which blanks the row, then stores its subject and displays it
 * through ShowValue and ShowPicture. Hide also passes through Reset, and the flag it sets makes
 * OnPointerClick ignore the row. Clicks and deletions leave through Raise, which hands this row to
 * the subscribers and then plays the sound.
 */
#include "collection/deck_line.h"

#include "audio/audio_tool.h"
#include "base/game_tool.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::UI {
namespace {

constexpr Color kWhite;
constexpr Color kRed{1, 0, 0};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

}  // namespace

Color CountColor(bool valid) { return valid ? kWhite : kRed; }

std::string OutOfDeckSize(int count) {
  return std::to_string(count) + "/" + std::to_string(GameplayData::Get()->deck_size);
}

void DeckLine::SetLine(const UserData& user, const UserDeckData& user_deck) {
  Reset(user_deck.title);
  // The row keeps its own copy, so GetUserDeck doesn't depend on the player's record staying
  // loaded. The pointer it gives is good until the row is next reset.
  udeck = user_deck;
  ShowValue(OutOfDeckSize(user_deck.GetQuantity()), user_deck.GetQuantity() > 0, user.IsDeckValid(user_deck));
  if (const CardData* hero = CardData::Get(user_deck.hero.tid)) ShowPicture(image, hero->GetFullArt());
}

void DeckLine::SetLine(const std::string& text) {
  Reset(text);
  set_text_only(true);
}

void DeckLine::SetLine(const CardData& card_data, const VariantData& card_variant, int quantity, bool invalid) {
  Reset(card_data.title);
  card = &card_data;
  variant = &card_variant;
  const auto [r, g, b, a] = variant->color;
  title->SetColor(invalid ? kGrey : Color{r, g, b, a});
  // A single copy shows no number, so when it is invalid only the grey title and pictures tell.
  ShowValue(std::to_string(quantity), quantity > 1, !invalid);
  if (cost) cost->set_value(card->mana);
  ShowPicture(image, card->GetFullArt(variant), !invalid);
  ShowPicture(frame, variant->frame, !invalid);
}

void DeckLine::SetLine(const DeckData& deck_data) {
  Reset(deck_data.title);
  deck = &deck_data;
  ShowValue(std::to_string(deck->GetQuantity()), deck->GetQuantity() > 0, true);
}

void DeckLine::Hide() {
  Reset("");
  // This must follow Reset, which clears the flag and activates the row.
  hidden = true;
  if (delete_btn) delete_btn->Hide(true);
  SetActive(false);
}

// The variant is left as it was, so read GetVariant only when GetCard gives a card.
void DeckLine::Reset(const std::string& text) {
  card = nullptr;
  deck = nullptr;
  udeck.reset();
  hidden = false;
  set_text_only(false);
  title->SetText(text);
  title->SetColor(kWhite);
  ShowValue("", false, true);
  if (cost) cost->set_value(0);
  ShowPicture(image, "");
  ShowPicture(frame, "");
  SetActive(true);
}

void DeckLine::ShowValue(const std::string& text, bool shown, bool valid) {
  value->SetText(text);
  value->SetActive(shown);
  value->SetColor(CountColor(valid));
}

void DeckLine::ShowPicture(Picture* picture, const std::string& source, bool valid) const {
  if (!picture) return;
  picture->SetActive(!source.empty());
  if (!source.empty()) picture->SetSource(source);
  // The material is set even for an empty source, so Reset also removes the grey of an invalid
  // card.
  picture->SetMaterial(valid ? default_mat : disabled_mat);
}

void DeckLine::OnFrame() {
  // Touch screens have no hovering, so on mobile the button shows on every row holding a user's
  // deck.
  if (delete_btn) delete_btn->SetVisible((hovered || GameTool::IsMobile()) && udeck);
}

void DeckLine::OnPointerClick(MouseButton button) {
  // Any button other than the left counts as a right click.
  if (!hidden) Raise(button == MouseButton::Left ? onClick : onClickRight);
}

void DeckLine::OnClickDelete() { Raise(onClickDelete); }

void DeckLine::Raise(const Event<DeckLine*>& event) {
  event(this);
  AudioTool::Get()->PlaySFX("ui", click_audio);
}

}  // namespace DravikEngine::UI
