// What only administrators may do: replace the catalogue, and set permission levels.
//
// A record is checked for its shape and stored with the known members alone. What it refers to is not looked up, since
// the kinds arrive one after another.
#include <fmt/core.h>

#include "core/catalogue.h"
#include "core/router.h"

namespace DravikEngine::Services {
namespace {

// Limits each list inside one record, not the number of records in the catalogue.
constexpr std::size_t kMaxEntries = 1000;
constexpr std::int64_t kMaxPackSize = 100;

std::string Tid(const Json& object) {
  const std::string tid = TextOf(object, "tid");
  if (tid.empty()) throw Refusal(kBadRequest, "The tid is empty");
  return tid;
}

// Keeps the order of the entries. If `read_entry` throws for one of them, the whole record is
// refused.
Json ListOf(const Json& object, const char* key, Json (*read_entry)(const Json&)) {
  Json list = Json::array();
  for (const Json& entry : ArrayOf(object, key, kMaxEntries)) list.push_back(read_entry(entry));
  return list;
}

// The entry is a bare tid, not an object. It is wrapped so that Tid can check it: "x" becomes
// {"tid": "x"} and comes back as "x".
Json Reference(const Json& entry) { return Tid({{"tid", entry}}); }

Json Odds(const Json& entry) { return {{"tid", Tid(entry)}, {"value", IntOf(entry, "value")}}; }

// The tid may be empty: a deck need not have a hero.
Json DeckLine(const Json& line) {
  return {{"tid", TextOf(line, "tid")}, {"variant", TextOf(line, "variant")}, {"quantity", IntOf(line, "quantity", 1)}};
}

// Mana, attack and hp are given a negative lower limit, so a card may hold values below zero
// there; cost and level are not.
Json CardRecord(const Json& card) {
  return {{"tid", Tid(card)},
          {"type", TextOf(card, "type")},
          {"team", TextOf(card, "team")},
          {"rarity", TextOf(card, "rarity")},
          {"mana", IntOf(card, "mana", -kMaxNumber)},
          {"attack", IntOf(card, "attack", -kMaxNumber)},
          {"hp", IntOf(card, "hp", -kMaxNumber)},
          {"cost", IntOf(card, "cost")},
          {"packs", ListOf(card, "packs", Reference)},
          {"mytharId", TextOf(card, "mytharId")},
          {"level", IntOf(card, "level")}};
}

Json VariantRecord(const Json& variant) {
  return {{"tid", Tid(variant)},
          {"cost_factor", IntOf(variant, "cost_factor")},
          {"is_default", BoolOf(variant, "is_default")}};
}

Json PackRecord(const Json& pack) {
  return {{"tid", Tid(pack)},
          {"cards", IntOf(pack, "cards", 0, kMaxPackSize)},
          {"cost", IntOf(pack, "cost")},
          {"random", BoolOf(pack, "random")},
          {"rarities_1st", ListOf(pack, "rarities_1st", Odds)},
          {"rarities", ListOf(pack, "rarities", Odds)},
          {"variants", ListOf(pack, "variants", Odds)}};
}

// The empty object stands in only where the "hero" key is absent. A hero sent as null reaches
// DeckLine as null.
Json DeckRecord(const Json& deck) {
  return {{"tid", Tid(deck)},
          {"title", TextOf(deck, "title")},
          {"hero", DeckLine(deck.value("hero", Json::object()))},
          {"cards", ListOf(deck, "cards", DeckLine)}};
}

Json RewardRecord(const Json& reward) {
  return {{"tid", Tid(reward)},
          {"group", TextOf(reward, "group")},
          {"coins", IntOf(reward, "coins")},
          {"xp", IntOf(reward, "xp")},
          {"packs", ListOf(reward, "packs", Reference)},
          {"cards", ListOf(reward, "cards", Reference)},
          {"decks", ListOf(reward, "decks", Reference)},
          {"repeat", BoolOf(reward, "repeat")}};
}

// Adds two routes for a kind: "card" would give DELETE /accounts/cards and POST
// /accounts/cards/add. The handlers keep the pointer `kind`, not a copy of its text, so it must
// live as long as the router.
void AddKind(Router& router, const char* kind, Json (*read_record)(const Json&)) {
  const std::string path = fmt::format("/accounts/{}s", kind);
  router.Delete(path, Access::Admin, [kind](Call& call) {
    // Drops every record of the kind. A replacement is this call and then one POST for each
    // record, each in its own transaction, so other requests may see a partly filled catalogue in
    // between.
    Catalogue::Clear(call.db, kind);
    return Json::object();
  });
  router.Post(path + "/add", Access::Admin, [kind, read_record](Call& call) {
    // The body is read in full before Put, so a refused record changes nothing. The reply is the
    // record as stored, which shows the sender what was left out.
    const Json record = read_record(call.Body());
    Catalogue::Put(call.db, kind, record);
    return record;
  });
}

Json SetPermission(Call& call) {
  const std::int64_t level = call.Int("permission_level");
  const std::string& id = call.Param("user");
  // So that one administrator is always left.
  if (id == call.user.id) throw Refusal(kForbidden, "You cannot change your own permission level");
  // The result of Run serves as the count of changed rows: 0 means that no user has this id.
  // Setting the level that a user already has still counts as 1.
  if (!call.db.Run("UPDATE users SET permission_level = ? WHERE id = ?", level, id)) {
    throw Refusal(kNotFound, "There is no such user");
  }
  return {{"id", id}, {"permission_level", level}};
}

// Needs no schema of its own, as the catalogue and the users are in kSchema. A new kind of record
// takes one more AddKind line and a function that reads it.
const Endpoints administration([](Router& router) {
  AddKind(router, Catalogue::kCard, CardRecord);
  AddKind(router, Catalogue::kVariant, VariantRecord);
  AddKind(router, Catalogue::kPack, PackRecord);
  AddKind(router, Catalogue::kDeck, DeckRecord);
  AddKind(router, Catalogue::kReward, RewardRecord);
  router.Post("/accounts/users/permission/edit/:user", Access::Admin, SetPermission);
});

}  // namespace
}  // namespace DravikEngine::Services
