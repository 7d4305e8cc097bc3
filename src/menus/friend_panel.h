// The player's friends, and the requests to become one. It needs the web account.
#pragma once

#include "base/record.h"
#include "ui/tab_button.h"

namespace DravikEngine::UI {

struct FriendData {
  std::string username;
  std::string avatar;
  std::string last_online_time;
  DRAVIK_FIELDS(username, avatar, last_online_time)
};

struct FriendResponse {
  std::string username;
  std::string server_time;
  std::vector<FriendData> friends;
  std::vector<FriendData> friends_requests;
  DRAVIK_FIELDS(username, server_time, friends, friends_requests)
};

struct FriendAddRequest {
  std::string username;
  DRAVIK_FIELDS(username)
};

class FriendLine : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, username)
  DRAVIK_LINK(Picture, avatar)
  DRAVIK_LINK(Picture, online_img)
  DRAVIK_VALUE(std::string, online_sprite)
  DRAVIK_VALUE(std::string, offline_sprite)
  DRAVIK_OPTIONAL_LINK(Button, accept_btn)
  DRAVIK_OPTIONAL_LINK(Button, reject_btn)
  DRAVIK_OPTIONAL_LINK(Button, watch_btn)
  DRAVIK_OPTIONAL_LINK(Button, challenge_btn)

  void SetLine(const FriendData& user, bool online, bool is_request);
  void Hide() { SetActive(false); }
  Q_INVOKABLE void OnClick() { onClick(this); }
  const FriendData& GetFriend() const { return fdata; }

  Event<FriendLine*> onClick;
  Event<FriendLine*> onClickAccept;
  Event<FriendLine*> onClickReject;
  Event<FriendLine*> onClickWatch;
  Event<FriendLine*> onClickChallenge;

 private:
  void OnCreate() override;

  FriendData fdata;
  std::string default_avat;
};

class FriendPanel : public UIPanel, public Singleton<FriendPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(ScrollList, friend_scroll)
  DRAVIK_LINK(Node, friend_content)
  DRAVIK_TEMPLATE(FriendLine, line_prefab)
  DRAVIK_LINK(Input, friend_input)
  DRAVIK_LINK(TabButton, friends_tab)
  DRAVIK_LINK(TabButton, requests_tab)
  // Minutes after a friend was last seen for which they count as online.
  DRAVIK_VALUE(int, online_duration, 10)
  DRAVIK_OPTIONAL_LINK(Label, test_msg)
  DRAVIK_LINK(Label, error)

  // For looks: the state of the list, whom the player has just asked by name, and whether that made them friends, as
  // it does when the one asked had asked him first.
  DRAVIK_VALUE(bool, loading, false)
  DRAVIK_VALUE(bool, failed, false)
  DRAVIK_VALUE(int, count, 0)
  DRAVIK_VALUE(int, request_count, 0)
  DRAVIK_VALUE(std::string, asked)
  DRAVIK_VALUE(bool, befriended, false)

  void Show(bool instant = false) override;
  Q_INVOKABLE void RefreshPanel();
  Q_INVOKABLE void OnClickAddFriend();
  Q_INVOKABLE void OnClickRemoveFriend();
  Q_INVOKABLE void OnClickBack() { Hide(); }

 private:
  void OnCreate() override;
  void OnBegin() override;

  Task<> LoadList();
  // Rows are made when they are first needed, and kept.
  void InitLines(int nlines);

  // Adding one who has asked accepts the request, and removing them rejects it. One added by name becomes `asked`.
  Task<bool> AddFriend(std::string user, bool by_name = false);
  Task<bool> RemoveFriend(std::string user);
  Task<bool> PostChange(std::string url, std::string user, bool by_name = false);
  void OnClickFriendAccept(FriendLine* line) { Start(AddFriend(line->GetFriend().username)); }
  void OnClickFriendReject(FriendLine* line) { Start(RemoveFriend(line->GetFriend().username)); }
  void OnClickFriendWatch(FriendLine* line);
  void OnClickFriendChallenge(FriendLine* line);

  std::vector<FriendLine*> friend_lines;
  Routine refresh_;
};

}  // namespace DravikEngine::UI
