/*
 * Shows the last chat message of one side of the table and sends what the local player types. A
 * message from the match client passes through OnChat to the bubble, which then runs on its own
 * timer. Typed text goes out through SendAndClose, whether by the Return key or the send button.
 */
#include "hud/chat_ui.h"

#include "audio/audio_tool.h"
#include "base/text.h"
#include "hud/seats.h"

namespace DravikEngine::UI {
namespace {

constexpr float kMessageSeconds = 5;

}  // namespace

void ChatBubble::SetLine(const std::string& msg, float duration) {
  msg_txt->SetText(msg);
  timer = duration;
  SetActive(true);
}

void ChatBubble::OnFrame() {
  timer -= Time::Delta();
  // The seconds left serve as the alpha: from 5 down to 1 the clamp keeps it at 1, and 0.4 left
  // gives 0.4.
  SetAlpha(Clamp01(timer));
  if (timer < 0) Hide();
}

ChatUI* ChatUI::Get(bool opponent) {
  return FirstListed<ChatUI>([&](const ChatUI& chat) { return chat.is_opponent == opponent; });
}

void ChatUI::OnBegin() {
  MatchClient().onChatMsg.Subscribe(*this, &ChatUI::OnChat);
  RefreshChat();
}

void ChatUI::OnFrame() {
  if (!PlayerOfSide(is_opponent)) return;
  if (!is_opponent && chat_field_area && Keyboard::WasPressed(Key::Return)) {
    chat_field_area->IsVisible() ? SendAndClose() : OnClickChat();
  }
  chat_timer += Time::Delta();
  if (chat_timer > kMessageSeconds) chat_msg.clear();
}

void ChatUI::OnChat(int chat_player_id, const std::string& msg) {
  // Both sides hear the same event, so a message from the other seat is dropped here.
  if (chat_player_id != SeatOfSide(is_opponent)) return;
  chat_msg = msg;
  chat_timer = 0;
  AudioTool::Get()->PlaySFX("chat", chat_audio);
  RefreshChat();
}

void ChatUI::RefreshChat() {
  chat_bubble->Hide();
  if (!Text::IsBlank(chat_msg)) chat_bubble->SetLine(chat_msg, kMessageSeconds);
}

void ChatUI::OnClickChat() {
  chat_field_area->Toggle();
  chat_field_area->IsVisible() ? chat_field->Focus() : chat_field->Unfocus();
}

void ChatUI::OnClickSend() {
  // A blank field makes the button do nothing, whereas Return closes the field without sending.
  if (chat_field_area && !Text::IsBlank(chat_field->GetText())) SendAndClose();
}

void ChatUI::SendAndClose() {
  if (const std::string msg = chat_field->GetText(); !Text::IsBlank(msg)) SendChat(msg);
  chat_field->SetText("");
  chat_field_area->Hide();
  chat_field->Unfocus();
}

void ChatUI::SendChat(const std::string& msg) { MatchClient().SendChatMsg(msg); }

}  // namespace DravikEngine::UI
