/*
 * Shows an avatar or a card back, with a default picture when the data is null, and passes that
 * data on when clicked.
 */
#include "ui/identity_ui.h"

#include "match/data/content_data.h"

namespace DravikEngine::UI {

void AvatarUI::OnCreate() {
  if (avatar_button) avatar_button->onClick.Subscribe(*this, &AvatarUI::OnClick);
}

void AvatarUI::SetAvatar(const AvatarData* data) {
  avatar = data;
  // Needed because an earlier Hide may have switched the picture off.
  avatar_img->SetActive(true);
  avatar_img->SetSource(data ? data->avatar : default_icon);
}

void AvatarUI::Hide() {
  avatar = nullptr;
  avatar_img->SetActive(false);
}

void CardbackUI::OnCreate() {
  if (cardback_button) cardback_button->onClick.Subscribe(*this, &CardbackUI::OnClick);
}

void CardbackUI::SetCardback(const CardbackData* data) {
  cardback = data;
  cardback_img->SetActive(true);
  cardback_img->SetSource(data ? data->cardback : default_icon);
}

void CardbackUI::Hide() {
  // Forgotten as well as hidden, so GetCardback returns null afterwards.
  cardback = nullptr;
  cardback_img->SetActive(false);
}

void CardbackUI::OnClick() {
  if (cardback) onClick(cardback);
}

}  // namespace DravikEngine::UI
