// A seat's chat: its last message in a bubble and, on one's own side, the field to write in.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class ChatBubble : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, msg_txt)
  DRAVIK_LINK(Node, bubble)

  // It fades during its last second.
  void SetLine(const std::string& msg, float duration);
  void Hide() { SetActive(false); }

 private:
  void OnFrame() override;

  float timer = 0;
};

class ChatUI : public Behaviour, public Listed<ChatUI> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, is_opponent, false)
  DRAVIK_LINK(ChatBubble, chat_bubble)
  DRAVIK_VALUE(std::string, chat_audio)
  // Both or neither.
  DRAVIK_OPTIONAL_LINK(UIPanel, chat_field_area)
  DRAVIK_OPTIONAL_LINK(Input, chat_field)

  static ChatUI* Get(bool opponent);

  // Opens the field, or closes it with its text unsent.
  Q_INVOKABLE void OnClickChat();
  Q_INVOKABLE void OnClickSend();
  void SendChat(const std::string& msg);

 private:
  void OnCreate() override { Enlist(); }
  void OnBegin() override;
  void OnFrame() override;

  void OnChat(int chat_player_id, const std::string& msg);
  void RefreshChat();
  void SendAndClose();

  std::string chat_msg;
  float chat_timer = 0;
};

}  // namespace DravikEngine::UI
