// A player's avatar and card back. In QML: AvatarView {} and CardbackView {}.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
struct AvatarData;
struct CardbackData;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class AvatarUI : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Picture, avatar_img)
  DRAVIK_OPTIONAL_LINK(Button, avatar_button)
  // The picture for no avatar.
  DRAVIK_VALUE(std::string, default_icon)

  void SetAvatar(const AvatarData* data);
  void SetDefaultAvatar() { SetAvatar(nullptr); }
  void SetImage(const std::string& sprite) { avatar_img->SetSource(sprite); }
  void Hide();
  const AvatarData* GetAvatar() const { return avatar; }
  void OnClick() { onClick(avatar); }

  // With null for the default picture.
  Event<const AvatarData*> onClick;

 private:
  void OnCreate() override;

  const AvatarData* avatar = nullptr;
};

class CardbackUI : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Picture, cardback_img)
  DRAVIK_OPTIONAL_LINK(Button, cardback_button)
  DRAVIK_VALUE(std::string, default_icon)

  void SetCardback(const CardbackData* data);
  void SetDefaultCardback() { SetCardback(nullptr); }
  void Hide();
  const CardbackData* GetCardback() const { return cardback; }
  void OnClick();

  // Never for the default picture.
  Event<const CardbackData*> onClick;

 private:
  void OnCreate() override;

  const CardbackData* cardback = nullptr;
};

}  // namespace DravikEngine::UI
