/*
 * Shows the user's friends, or the requests made to him, in a set of reused lines. RefreshPanel
 * hides the lines and starts LoadList, which fetches both lists and fills lines for the active
 * tab. Adding and removing go through PostChange, which then refreshes, so the panel's state comes
 * from the server's list and not from a local edit. `asked` carries a typed name from PostChange
 * to LoadList, which sets `befriended` by it.
 */
#include "menus/friend_panel.h"

#include <algorithm>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "match/data/content_data.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {
namespace {

constexpr int kMaxLines = 100;
constexpr int kRequestOnlineMinutes = 10;

// Both times come from the server, so the device's clock plays no part. With 10 minutes and a
// server time of 12:00, 11:51 counts as online and 11:50 does not. A date that can't be parsed
// counts as offline.
bool SeenWithin(int minutes, const FriendData& user, const std::string& server_time) {
  const auto now = ParseDate(server_time);
  const auto seen = ParseDate(user.last_online_time);
  return now && seen && *seen > *now - std::chrono::minutes(minutes);
}

}  // namespace

void FriendLine::OnCreate() {
  // Kept before SetLine first replaces it, so that a reused line can fall back to it for a user
  // whose avatar is unknown.
  default_avat = avatar->Source();
  // A line may lack some of the buttons. Each event passes the line itself, from which the panel
  // reads the user.
  if (accept_btn) accept_btn->onClick.Subscribe(*this, [this] { onClickAccept(this); });
  if (reject_btn) reject_btn->onClick.Subscribe(*this, [this] { onClickReject(this); });
  if (watch_btn) watch_btn->onClick.Subscribe(*this, [this] { onClickWatch(this); });
  if (challenge_btn) challenge_btn->onClick.Subscribe(*this, [this] { onClickChallenge(this); });
}

void FriendLine::SetLine(const FriendData& user, bool online, bool is_request) {
  fdata = user;
  username->SetText(user.username);
  const AvatarData* chosen = AvatarData::Get(user.avatar);
  avatar->SetSource(chosen ? chosen->avatar : default_avat);
  online_img->SetSource(online ? online_sprite : offline_sprite);
  // A request offers accept and reject whether its sender is online or not; a friend offers watch
  // and challenge while online.
  if (watch_btn) watch_btn->SetActive(online && !is_request);
  if (challenge_btn) challenge_btn->SetActive(online && !is_request);
  if (accept_btn) accept_btn->SetActive(is_request);
  if (reject_btn) reject_btn->SetActive(is_request);
  SetActive(true);
}

void FriendPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  friend_input->onSubmit.Subscribe(*this, &FriendPanel::OnClickAddFriend);
}

void FriendPanel::OnBegin() {
  friends_tab->onClick.Subscribe(*this, &FriendPanel::RefreshPanel);
  requests_tab->onClick.Subscribe(*this, &FriendPanel::RefreshPanel);
}

void FriendPanel::Show(bool instant) {
  UIPanel::Show(instant);
  error->SetText("");
  // A name left from the last visit would otherwise be looked up again in the new list.
  set_asked("");
  friend_input->SetText("");
  // Before the refresh, since LoadList picks its list by the active tab.
  friends_tab->Activate();
  RefreshPanel();
}

void FriendPanel::InitLines(int nlines) {
  // Lines are added and kept: with 5 there and 8 needed, 3 are made. Subscribing here, and not on
  // each refresh, keeps a click from being handled twice.
  while (std::ssize(friend_lines) < nlines) {
    FriendLine* line = friend_lines.emplace_back(line_prefab.Instantiate(*friend_content));
    line->onClickAccept.Subscribe(*this, &FriendPanel::OnClickFriendAccept);
    line->onClickReject.Subscribe(*this, &FriendPanel::OnClickFriendReject);
    line->onClickWatch.Subscribe(*this, &FriendPanel::OnClickFriendWatch);
    line->onClickChallenge.Subscribe(*this, &FriendPanel::OnClickFriendChallenge);
  }
}

void FriendPanel::RefreshPanel() {
  // LoadList shows just the lines it fills, so those left from a longer list must be hidden first.
  for (FriendLine* line : friend_lines) line->Hide();
  friend_scroll->ScrollToTop();
  set_count(0);
  if (test_msg) test_msg->SetActive(Authenticator::IsTest());
  // Two loads at once could let an older reply overwrite a newer one.
  refresh_.Stop();
  if (Authenticator::IsApi()) refresh_ = Start(LoadList());
}

Task<> FriendPanel::LoadList() {
  set_loading(true);
  const WebResponse response = co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/users/friends/list"));
  set_loading(false);
  set_failed(!response.success);
  if (!response.success) co_return;

  const auto reply = response.GetData<FriendResponse>();
  // A name may have been typed in another case than the account's, which the line then gives.
  const auto listed = std::ranges::find(reply.friends, Text::ToLower(asked),
                                        [](const FriendData& user) { return Text::ToLower(user.username); });
  // An empty `asked` means that there is no typed name to report on.
  set_befriended(!asked.empty() && listed != reply.friends.end());
  // For a typed "anna" and an account "Anna", `asked` becomes "Anna".
  if (befriended) set_asked(listed->username);
  const bool requests = !friends_tab->IsActive();
  const std::vector<FriendData>& entries = requests ? reply.friends_requests : reply.friends;
  const int minutes = requests ? kRequestOnlineMinutes : online_duration;
  // The full number of requests on either tab, while `count` is capped: 130 entries give 100
  // lines.
  set_request_count(std::ssize(reply.friends_requests));
  set_count(std::min<int>(entries.size(), kMaxLines));
  InitLines(count);
  for (int i = 0; i < count; ++i) {
    friend_lines[i]->SetLine(entries[i], SeenWithin(minutes, entries[i], reply.server_time), requests);
  }
}

void FriendPanel::OnClickAddFriend() {
  const std::string user(Text::Trim(friend_input->GetText()));
  if (user.empty()) return;
  Start(AddFriend(user, true));
}

void FriendPanel::OnClickRemoveFriend() {
  const std::string user(Text::Trim(friend_input->GetText()));
  if (!user.empty()) Start(RemoveFriend(user));
}

Task<bool> FriendPanel::AddFriend(std::string user, bool by_name) {
  return PostChange(ApiClient::Url("/users/friends/add"), user, by_name);
}

Task<bool> FriendPanel::RemoveFriend(std::string user) {
  return PostChange(ApiClient::Url("/users/friends/remove"), user);
}

// The strings are taken by value, because the coroutine goes on after its caller's have gone.
Task<bool> FriendPanel::PostChange(std::string url, std::string user, bool by_name) {
  // The last outcome is cleared before the wait, so it is not shown beside the new one.
  error->SetText("");
  set_asked("");
  set_befriended(false);
  const WebResponse response = co_await ApiClient::Get()->SendPostRequest(url, ApiTool::ToJson(FriendAddRequest{user}));
  if (!response.success) {
    // A failed change leaves the list as it was.
    error->SetText(response.error);
    co_return false;
  }
  // Before the list is asked for, which tells whether they are friends now.
  if (by_name) set_asked(user);
  RefreshPanel();
  // True means that the server took the change. The new list is still loading then, so
  // `befriended` is not settled yet.
  co_return true;
}

// This handler and the next count on a main menu being there.
void FriendPanel::OnClickFriendWatch(FriendLine* line) { MainMenu::Get()->StartObserve(line->GetFriend().username); }

void FriendPanel::OnClickFriendChallenge(FriendLine* line) {
  MainMenu::Get()->StartChallenge(line->GetFriend().username);
}

}  // namespace DravikEngine::UI
