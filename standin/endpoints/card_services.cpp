// The card services: the game's configuration, their own sign-in, and the card characters.
#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "config/settings.h"
#include "core/catalogue.h"
#include "core/clock.h"
#include "core/members.h"
#include "core/secrets.h"
#include "engine/io/application.h"

namespace DravikEngine::Services {
namespace {

constexpr std::size_t kKeyBytes = 16;

// Goes through text to turn the settings' own JSON type into Json. The value is looked up again at
// each call, not kept.
Json Setting(const char* key) { return Json::parse(Settings::Value("StandInCardServices")[key].Dump()); }

// Left empty, it is this build's own, so that no update is due.
Json VersionSetting(const char* key) { return Setting(key) == "" ? Json(Application::Version()) : Setting(key); }

Json Configs(Call&) {
  const Json latest{{"version", VersionSetting("latest_version")},
                    {"download", Setting("download")},
                    {"description", Setting("description")}};
  // "force_update" holds a version, not a yes or no; left empty, it too becomes this build's own.
  return Members::Envelope({{"AI_DIFFICULTY_LEVEL", Setting("ai_level")},
                            {"VERSION_INFO", {{"latest", latest}, {"force_update", VersionSetting("force_update")}}},
                            {"PAYABLE_COINS_IN_GAME", Setting("payable_coins")}});
}

// Each call issues a new token, so it should run once for each sign-in or registration.
Json Session(Call& call, const User& user) {
  Json session = Members::Profile(call.db, user);
  session["token"] = Members::IssueToken(call.db, user);
  return session;
}

Json SignIn(Call& call) {
  const User user = Members::SignIn(call);
  Json session = Session(call, user);
  // Merges the two returned columns, lastLogin and key, into the session. The key is drawn anew at
  // each sign-in and replaces the one before; Register does not take this step.
  session.update(
      call.db.Row("UPDATE members SET last_login = ?, key = ? WHERE user_id = ? RETURNING last_login AS lastLogin, key",
                  DateText(Now()), Secrets::Random(kKeyBytes), user.id));
  return Members::Envelope(session);
}

Json Register(Call& call) { return Members::Envelope(Session(call, Members::Register(call))); }

// Every catalogue card, with the copies that nobody holds yet.
Json Mythars(Database& db) {
  const std::int64_t total = Setting("copies_for_sale");
  std::map<std::string, std::int64_t> held;
  // Adds up all players and all variants of a card. With 10 copies for sale and holdings of 3 and
  // 2, 5 are available; with 12 held, the count stops at 0 instead of going negative.
  for (const Json& row : db.Rows("SELECT tid, sum(quantity) FROM user_cards GROUP BY tid"))
    held[row.front()] = row.back();

  Json mythars = Json::array();
  for (const Json& card : Catalogue::All(db, Catalogue::kCard)) {
    const std::string tid = card.at("tid");
    const auto id = Text::Parse(JsonValue::Parse(card.value("mytharId", Json()).dump()).ToText());
    // A card whose mytharId gives no id is left out of every list built from this one.
    if (!id) continue;
    // The name is the card's tid, and OwnList relies on that to find the player's copies. The
    // price goes out as text, so a cost of 100 becomes "100". For a card that nobody holds,
    // held[tid] adds an entry of 0.
    mythars.push_back({{"id", *id},
                       {"name", tid},
                       {"description", fmt::format("{} {}, {}", card.value("team", ""), card.value("type", ""),
                                                   card.value("rarity", ""))},
                       {"image", tid + ".svg"},
                       {"price", card.at("cost").dump()},
                       {"level", card.at("level")},
                       {"available", std::max<std::int64_t>(0, total - held[tid])},
                       {"total", total}});
  }
  return mythars;
}

// A character is listed once, by its first level.
Json PublicList(Call& call) {
  Json rows = Json::array();
  for (const Json& mythar : Mythars(call.db)) {
    // Level 0 passes as well as level 1.
    if (mythar.at("level") <= 1) rows.push_back(mythar);
  }
  return Members::Envelope(Members::Paged(call, rows));
}

Json OwnList(Call& call) {
  Json rows = Json::array();
  for (const Json& mythar : Mythars(call.db)) {
    // One row in any variant is enough, so a card held in several variants is still listed once.
    if (call.db.Exists("SELECT 1 FROM user_cards WHERE user_id = ? AND tid = ?", call.user.id, mythar.at("name"))) {
      rows.push_back({{"id", mythar.at("id")}, {"status", "owned"}, {"mythar", mythar}});
    }
  }
  return Members::Paged(call, rows);
}

Json ForSale(Call& call) {
  Json counts = Json::object();
  // JSON keys are text, so id 7 becomes "7". If two cards share an id, the later one's count
  // stands.
  for (const Json& mythar : Mythars(call.db)) counts[mythar.at("id").dump()] = mythar.at("available");
  return Members::Envelope(counts);
}

Json Report(Call& call) {
  Log::Warning("A game reports: {}", JsonValue::Quote(call.Text("issue")));
  return Members::Envelope("noted");
}

// The router lets anyone through on all of these routes. OwnList reads call.user, and it is the
// one handler wrapped in Members::Only; a new handler that needs a member has to be wrapped in the
// same way.
const Endpoints card_services(Members::kSchema, [](Router& router) {
  router.Get("/cards/configs", Access::Anyone, Configs);
  router.Post("/cards/users/auth/login", Access::Anyone, SignIn);
  router.Post("/cards/users/auth/register", Access::Anyone, Register);
  router.Get("/cards/mythars", Access::Anyone, PublicList);
  router.Get("/cards/users/mythars-game", Access::Anyone, Members::Only(OwnList));
  router.Get("/cards/api/mythars-for-sale", Access::Anyone, ForSale);
  router.Post("/cards/admin/report", Access::Anyone, Report);
});

}  // namespace
}  // namespace DravikEngine::Services
