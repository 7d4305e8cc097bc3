// Players' own decks. One may lack a hero, or hold cards that its player has since sold.
#include "core/holdings.h"
#include "core/router.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

// Saves and deletes the caller's own decks, and answers both requests with all the decks that are
// left, read back from the user's record. SaveDeck rebuilds the deck from the request piece by
// piece, with Line checking the hero and each card alike, before Holdings stores it.
constexpr std::size_t kMaxDecks = 100;
constexpr std::size_t kMaxLines = 200;
constexpr std::int64_t kMaxCopies = 100;

// Copies just these three fields, so whatever else the request holds is not stored. The quantity
// must lie between 1 and kMaxCopies.
Json Line(const Json& line) {
  return {{"tid", TextOf(line, "tid")},
          {"variant", TextOf(line, "variant")},
          {"quantity", IntOf(line, "quantity", 1, kMaxCopies)}};
}

Json DecksOf(const Call& call) { return Users::Record(call.db, call.user.id, call.user).at("decks"); }

Json SaveDeck(Call& call) {
  const std::string tid = call.Text("tid");
  if (tid != call.Param("tid")) throw Refusal(kBadRequest, "The deck is not the one that the address names");
  Json cards = Json::array();
  for (const Json& line : ArrayOf(call.Body(), "cards", kMaxLines)) cards.push_back(Line(line));
  Holdings::SaveDeck(call.db, call.user.id,
                     {{"tid", tid},
                      {"title", call.Text("title")},
                      {"hero", Line(call.Body().value("hero", Json()))},
                      {"cards", cards}});

  // The count is taken after saving and so includes this deck: 100 decks pass, 101 are refused.
  const Json decks = DecksOf(call);
  if (decks.size() > kMaxDecks) throw Refusal(kConflict, "You have too many decks");
  return decks;
}

Json DeleteDeck(Call& call) {
  // A tid that matches none of the player's decks deletes nothing, and the reply is still the
  // list.
  call.db.Run("DELETE FROM user_decks WHERE user_id = ? AND tid = ?", call.user.id, call.Param("tid"));
  return DecksOf(call);
}

const Endpoints decks([](Router& router) {
  router.Post("/accounts/users/deck/:tid", Access::Player, SaveDeck);
  router.Delete("/accounts/users/deck/:tid", Access::Player, DeleteDeck);
});

}  // namespace
}  // namespace DravikEngine::Services
