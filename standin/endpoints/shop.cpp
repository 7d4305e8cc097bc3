// Buying and selling cards, and buying and opening packs. Prices are in USDT, and come from the catalogue alone.
#include <fmt/core.h>

#include "base/numbers.h"
#include "base/random.h"
#include "config/settings.h"
#include "core/catalogue.h"
#include "core/holdings.h"
#include "core/router.h"

namespace DravikEngine::Services {
namespace {

using Holdings::Currency;

// Both are within 32 bits, and so must their product be.
std::int64_t Times(std::int64_t amount, std::int64_t factor) {
  // The product is formed in 64 bits and only then compared, so two factors of 32 bits cannot
  // overflow it: 2,000,000,000 times 4 is compared as 8,000,000,000 and refused.
  if (amount * factor > kMaxNumber) throw Refusal(kBadRequest, "That quantity is too large");
  return amount * factor;
}

// Reads and prices an order for BuyCard and SellCard alike. It throws while it is being built,
// thus before either of them has touched any holdings.
struct CardOrder {
  explicit CardOrder(Call& call)
      : card(call.Text("card")), variant(call.Text("variant")), quantity(call.Int("quantity", 1)) {
    const std::int64_t cost = IntOf(Catalogue::Get(call.db, Catalogue::kCard, card), "cost");
    if (cost == 0) throw Refusal(kBadRequest, "This card cannot be traded");
    // Each step is checked by itself, so the outer product starts from an amount within the limit.
    // Three cards at 100 with a cost_factor of 5 give 300, then 1500.
    price = Times(Times(quantity, cost), IntOf(Catalogue::Get(call.db, Catalogue::kVariant, variant), "cost_factor"));
  }

  std::string card;
  std::string variant;
  std::int64_t quantity;
  std::int64_t price = 0;
};

// As the card services count them.
std::int64_t CopiesLeft(Database& db, const std::string& card) {
  // The sum runs over all players and variants, as only the card is named. When nobody holds it,
  // sum gives NULL, which coalesce turns into 0.
  const std::int64_t held = db.Row("SELECT coalesce(sum(quantity), 0) FROM user_cards WHERE tid = ?", card).front();
  return Settings::Value("StandInCardServices")["copies_for_sale"].AsInteger().value_or(0) - held;
}

Json BuyCard(Call& call) {
  const CardOrder order(call);
  Holdings::Charge(call.db, call.user.id, Currency::Usdt, order.price);
  // Counted before the order's own copies are added: with 2 left, an order for 3 is refused and
  // told of the 2. An absent copies_for_sale counts as 0, so everything is then sold out.
  if (const std::int64_t left = CopiesLeft(call.db, order.card); left < order.quantity) {
    throw Refusal(kConflict, left > 0 ? fmt::format("Only {} left for sale", left) : "This card is sold out");
  }
  Holdings::AddCard(call.db, call.user.id, order.card, order.variant, order.quantity);
  return {{"price", order.price}};
}

Json SellCard(Call& call) {
  const CardOrder order(call);
  const float ratio = Settings::Value("GameplayData")["sell_ratio"].AsNumber().value_or(0);
  // Rounded once for the whole order, not for each card: a ratio of 0.8 on 3 cards at 12 gives
  // 28.8, so 29. Without a sell_ratio the payout is 0.
  const int payout = RoundToInt(ratio * static_cast<float>(order.price));
  // A negative quantity takes cards away. This comes before the payment, so that a throw here
  // leaves nothing granted.
  Holdings::AddCard(call.db, call.user.id, order.card, order.variant, -order.quantity);
  Holdings::Grant(call.db, call.user.id, Currency::Usdt, payout);
  return {{"price", payout}};
}

Json BuyPack(Call& call) {
  const std::string pack = call.Text("pack");
  const std::int64_t quantity = call.Int("quantity", 1);
  const std::int64_t price = Times(quantity, IntOf(Catalogue::Get(call.db, Catalogue::kPack, pack), "cost"));
  Holdings::Charge(call.db, call.user.id, Currency::Usdt, price);
  Holdings::AddPack(call.db, call.user.id, pack, quantity);
  return {{"price", price}};
}

// The "tid" of one of the entries, by their weights; nothing when none has any.
std::optional<std::string> Draw(const Json& odds) {
  std::int64_t total = 0;
  for (const Json& entry : odds) total += IntOf(entry, "value");
  // With weights 70, 25 and 5, a random value of 0.8 gives a roll of 80; less 70 that is 10, less
  // 25 it is below 0, so the second entry is drawn. If the total is 0, the roll never falls below
  // 0.
  auto roll = static_cast<std::int64_t>(Random::Value() * total);
  for (const Json& entry : odds) {
    roll -= IntOf(entry, "value");
    if (roll < 0) return TextOf(entry, "tid");
  }
  return std::nullopt;
}

// The catalogue does not rank rarities, so a slot without odds takes any card of the pack.
Json Roll(Database& db, const Json& pack) {
  // The order by rowid matters to packs that are not random, since there the slot number is an
  // index into this list.
  const Json candidates = db.Rows(
      "SELECT tid, record ->> 'rarity' AS rarity FROM catalogue "
      "WHERE kind = ? AND ? IN (SELECT value FROM json_each(record, '$.packs')) ORDER BY rowid",
      Catalogue::kCard, pack.at("tid"));
  const std::string plain = Catalogue::DefaultVariant(db);
  Json drawn = Json::array();
  const auto add = [&](const Json& card, const std::string& variant) {
    drawn.push_back({{"tid", card.at("tid")}, {"variant", variant}, {"quantity", 1}});
  };
  for (std::int64_t slot = 0; slot < IntOf(pack, "cards"); ++slot) {
    if (BoolOf(pack, "random")) {
      const std::optional<std::string> rarity = Draw(pack.at(slot == 0 ? "rarities_1st" : "rarities"));
      std::vector<const Json*> fitting;
      for (const Json& card : candidates) {
        if (!rarity || card.at("rarity") == *rarity) fitting.push_back(&card);
      }
      // When no card of the pack has the drawn rarity, the slot stays empty, so a pack may yield
      // fewer cards than it has slots.
      if (!fitting.empty()) add(*Random::Pick(fitting), Draw(pack.at("variants")).value_or(plain));
    } else if (slot < std::ssize(candidates)) {
      // A fixed pack hands out its cards in order, one for each slot; 5 slots with 3 candidates
      // yield 3 cards.
      add(candidates[slot], plain);
    }
  }
  return drawn;
}

Json OpenPack(Call& call) {
  const std::string pack = call.Text("pack");
  // The pack is taken before anything is drawn or added. Unlike BuyCard, opening does not ask
  // CopiesLeft.
  Holdings::AddPack(call.db, call.user.id, pack, -1);
  const Json drawn = Roll(call.db, Catalogue::Get(call.db, Catalogue::kPack, pack));
  for (const Json& line : drawn) Holdings::AddCard(call.db, call.user.id, line.at("tid"), line.at("variant"), 1);
  return drawn;
}

const Endpoints shop([](Router& router) {
  router.Post("/accounts/users/cards/buy", Access::Player, BuyCard);
  router.Post("/accounts/users/cards/sell", Access::Player, SellCard);
  router.Post("/accounts/users/packs/buy", Access::Player, BuyPack);
  router.Post("/accounts/users/packs/open", Access::Player, OpenPack);
});

}  // namespace
}  // namespace DravikEngine::Services
