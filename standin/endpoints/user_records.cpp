// Players' records, and the rewards that they claim.
#include "core/holdings.h"
#include "core/router.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

// The path says whose record is wanted and call.user who is asking, so one player may name another
// here.
Json GetUser(Call& call) { return Users::Record(call.db, Users::Named(call.db, call.Param("name")).id, call.user); }

Json GainReward(Call& call) {
  // Must come before the grant, which goes to the caller whatever user the path names.
  call.RequireOwn(call.Param("user"));
  const std::string reward = call.Text("reward");
  Holdings::GrantReward(call.db, call.user.id, reward);
  return {{"reward", reward}};
}

const Endpoints user_records([](Router& router) {
  router.Get("/accounts/users/:name", Access::Player, GetUser);
  router.Post("/accounts/users/rewards/gain/:user", Access::Player, GainReward);
});

}  // namespace
}  // namespace DravikEngine::Services
