/*
 * Tracks connections in a vector that is searched from the front, by connection id or by username
 * and part. A loss marks the entry, the frame tick adds up its time away, and a return through
 * ClientConnectToMatch clears both; an entry that runs out is erased and then reported through the
 * callback. absent_ must stay equal to the number of marked entries, so the code that sets a mark,
 * clears one or erases an entry adjusts it too.
 */
#include "server/user_state.h"

#include <algorithm>

#include "base/log.h"
#include "engine/runtime/loop.h"
#include "net/messages.h"

namespace DravikEngine::Server {

UserStateClass::UserStateClass(float grace_time, std::function<void(ClientId)> permanent_delete_player)
    : _maxTimeToRemoveDisconnectedUser(grace_time), _permanentDeletePlayer(std::move(permanent_delete_player)) {}

void UserStateClass::Add(const ClientData& client) {
  Log::Warning("adding user {}", client.username);
  // The values follow the member order of userdata; observer is left false until UpdateData sets
  // it.
  UserList.push_back({false, 0, client.client_id, client.user_id, client.username, client.game_uid});
}

void UserStateClass::Remove(ClientId client_id) {
  const auto entry = std::ranges::find(UserList, client_id, &userdata::client_id);
  if (entry != UserList.end()) Erase(entry);
}

// Removals go through here to keep absent_ right. Erasing shifts the later entries, so pointers
// from Find and iterators into the list must not be used afterwards.
void UserStateClass::Erase(std::vector<userdata>::iterator entry) {
  if (entry->Isdisconnected) --absent_;
  UserList.erase(entry);
}

void UserStateClass::UserDisconnected(ClientId client_id) {
  userdata* entry = Find(client_id);
  // A second report of the same loss would raise absent_ twice.
  if (!entry || entry->Isdisconnected) return;
  entry->Isdisconnected = true;
  ++absent_;
}

bool UserStateClass::IsPresent(ClientId client_id) const {
  const auto entry = std::ranges::find(UserList, client_id, &userdata::client_id);
  return entry != UserList.end() && !entry->Isdisconnected;
}

std::optional<float> UserStateClass::GraceLeft(ClientId client_id) const {
  const auto entry = std::ranges::find(UserList, client_id, &userdata::client_id);
  if (entry == UserList.end() || !entry->Isdisconnected) return std::nullopt;
  // With a grace time of 15 and 4 seconds away, 11 are left. The clamp covers a time from
  // FillDisconnectedData that is already past the limit.
  return std::max(0.0f, _maxTimeToRemoveDisconnectedUser - entry->disconnectTime);
}

std::optional<ClientId> UserStateClass::UpdateData(ClientId client_id, const MsgPlayerConnect& connect) {
  userdata* entry = Find(client_id);
  if (!entry) return std::nullopt;
  entry->username = connect.username;
  entry->game_uid = connect.game_uid;
  entry->observer = connect.observer;

  // Never the sender's own, even if it is the older one: without an entry its loss would go unnoticed.
  const auto other = std::ranges::find_if(UserList, [&](const userdata& each) {
    return each.client_id != client_id && each.username == connect.username && each.observer == connect.observer;
  });
  if (other == UserList.end()) return std::nullopt;
  Log::Warning("remove duplicated user {}  {}", other->username, other->user_id);
  // Copied first, because Erase destroys the entry.
  const ClientId replaced = other->client_id;
  Erase(other);
  return replaced;
}

// Of the user's two entries, the one in the same part: that of the connection which has just joined. The other may be
// a lost connection, whose grace time must run on.
void UserStateClass::ClientConnectToMatch(const std::string& username, bool observer) {
  Log::Info("ClientConnectToMatch: {}", username);
  const auto entry = std::ranges::find_if(
      UserList, [&](const userdata& each) { return each.username == username && each.observer == observer; });
  if (entry == UserList.end()) return;
  if (entry->Isdisconnected) --absent_;
  entry->Isdisconnected = false;
  entry->disconnectTime = 0;
}

void UserStateClass::Update() {
  if (absent_ == 0) return;
  const float delta = Time::Delta();
  for (userdata& entry : UserList) {
    if (!entry.Isdisconnected) continue;
    entry.disconnectTime += delta;
    if (entry.disconnectTime >= _maxTimeToRemoveDisconnectedUser) disconnectedplayersID.push_back(entry.client_id);
  }
  // Handled after the walk, because Remove erases from the vector that the loop above goes
  // through. The entry goes before the callback runs.
  for (const ClientId client_id : disconnectedplayersID) {
    Remove(client_id);
    _permanentDeletePlayer(client_id);
  }
  disconnectedplayersID.clear();
}

void UserStateClass::FillDisconnectedData(const std::map<ClientId, float>& times) {
  for (const auto& [client_id, time] : times) {
    if (userdata* entry = Find(client_id)) {
      // Only the time is set, not the mark: for a present connection it lies idle until
      // UserDisconnected marks the entry, and counts on from there.
      entry->disconnectTime = time;
    } else {
      Log::Error("{0} not found", client_id);
    }
  }
}

std::optional<int> UserStateClass::RemoveUser(ClientList& list, const std::string& username) {
  Log::Warning("Finding {}", username);
  const auto found = std::ranges::find(list, username, &ClientData::username);
  if (found == list.end()) return std::nullopt;
  Log::Warning("RemoveUser {}", username);
  // Taken before the erase, which invalidates the iterator; the third client gives 2.
  const auto place = static_cast<int>(found - list.begin());
  list.erase(found);
  return place;
}

UserStateClass::userdata* UserStateClass::Find(ClientId client_id) {
  const auto entry = std::ranges::find(UserList, client_id, &userdata::client_id);
  return entry == UserList.end() ? nullptr : &*entry;
}

}  // namespace DravikEngine::Server
