// Friends, and requests to become friends.
#include "core/clock.h"
#include "core/router.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

// Keeps friendship as wishes that point one way: a row in friend_wishes says that user_id asks for
// friend_id. List reads the wishes that point at the caller and sorts their senders into friends
// and open requests. Add and Remove change the wishes and then answer with the new List.
Json List(Call& call) {
  Json friends = Json::array();
  Json requests = Json::array();
  // Wishes that the caller sent are not selected, so a request of his own does not show here while
  // it is unanswered.
  for (const Json& row : call.db.Rows(
           "SELECT username, avatar, last_online, id IN (SELECT friend_id FROM friends WHERE user_id = ?1) AS mutual "
           "FROM friend_wishes JOIN users ON id = user_id WHERE friend_id = ?1 ORDER BY username",
           call.user.id)) {
    (row.at("mutual") == 1 ? friends : requests)
        .push_back({{"username", row.at("username")},
                    {"avatar", row.at("avatar")},
                    {"last_online_time", DateText(row.at("last_online"))}});
  }
  return {{"username", call.user.username},
          {"server_time", DateText(Now())},
          {"friends", friends},
          {"friends_requests", requests}};
}

Json Add(Call& call) {
  const User other = Users::Named(call.db, call.Text("username"));
  if (other.id == call.user.id) throw Refusal(kBadRequest, "You cannot be your own friend");
  // No separate call accepts a request: the player who was asked adds the other in turn, which
  // writes the row in the opposite direction.
  call.db.Run("INSERT OR IGNORE INTO friend_wishes VALUES (?, ?)", call.user.id, other.id);
  return List(call);
}

// Ends a friendship, turns a request down, or takes one back.
Json Remove(Call& call) {
  const User other = Users::Named(call.db, call.Text("username"));
  // Both directions go in one statement, so the caller need not say which of them exists. If
  // neither does, no row is deleted, and the result of 0 leads to the refusal.
  if (!call.db.Run("DELETE FROM friend_wishes WHERE (user_id, friend_id) IN (VALUES (?1, ?2), (?2, ?1))", call.user.id,
                   other.id)) {
    throw Refusal(kNotFound, "That player is not among your friends");
  }
  return List(call);
}

const Endpoints friends([](Router& router) {
  router.Get("/accounts/users/friends/list", Access::Player, List);
  router.Post("/accounts/users/friends/add", Access::Player, Add);
  router.Post("/accounts/users/friends/remove", Access::Player, Remove);
});

}  // namespace
}  // namespace DravikEngine::Services
