// The web payment panel. Its page asks for no payment: one button credits the amount as play money.
#include <fmt/core.h>

#include "base/text.h"
#include "core/holdings.h"
#include "core/router.h"
#include "core/secrets.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

using Holdings::Currency;

// Turns a request for play money into a link that works once. OpenPayment stores the account, coin
// and amount under the hash of a random code and returns the checkout address that contains the
// code. ShowPayment looks the payment up and draws a button, and the button posts to the same
// address, where Pay removes the payment and credits the amount. The e-mail address chooses the
// account at the start; from then on the code alone stands for the payment.
constexpr int kMaxAmount = 1'000'000;
constexpr std::size_t kCodeBytes = 16;

// The table holds the hash and not the code, so each lookup must hash the code from the address
// first.
constexpr const char* kTables = R"(
CREATE TABLE IF NOT EXISTS open_payments (
  code_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, coin TEXT NOT NULL, amount INTEGER NOT NULL);
)";

Json OpenPayment(Call& call) {
  const auto user = Users::FindByEmail(call.db, call.Text("email"));
  if (!user) throw Refusal(kNotFound, "No account has that e-mail address");
  const std::string coin = Text::ToUpper(call.Text("coin"));
  if (coin != "USDT" && coin != "ZKT") throw Refusal(kBadRequest, "That coin is not on sale");
  // Text that is not a number becomes 0, which the range check below then refuses.
  const int amount = Text::Parse(call.Text("amount")).value_or(0);
  if (amount < 1 || amount > kMaxAmount) {
    throw Refusal(kBadRequest, fmt::format("The amount must be a whole number from 1 to {}", kMaxAmount));
  }

  // The plain code leaves only in this reply and cannot be recovered from the table later.
  const std::string code = Secrets::Random(kCodeBytes);
  call.db.Run("INSERT INTO open_payments VALUES (?, ?, ?, ?)", Secrets::HashToken(code), user->id, coin, amount);
  return {{"code", 200},
          {"success", true},
          {"message", ""},
          {"result", {{"code", code}, {"url", call.config.address + "/pay/checkout/" + code}}},
          {"errors", Json::array()},
          {"actions", Json::array()}};
}

Json Page(Call& call, std::string_view html) {
  return call.Page(fmt::format(R"(<!doctype html><meta name="viewport" content="width=device-width">
<title>Play money</title><body style="font: 18px/2 sans-serif; max-width: 24em; margin: 3em auto">
<h1>Play money</h1>{}<p><small>A development stand-in for the payment panel. Nothing is charged.</small>)",
                               html));
}

// A used payment leaves no row behind, so it cannot be told from a code that never existed, and
// both get this page.
Json Spent(Call& call) { return call.Fail(kNotFound, Page(call, "<p>This link has been used, or was never valid.")); }

Json ShowPayment(Call& call) {
  // This only reads, so the page can be opened again and again before the button is pressed.
  const Json payment =
      call.db.Row("SELECT coin, amount FROM open_payments WHERE code_hash = ?", Secrets::HashToken(call.Param("code")));
  if (payment.is_null()) return Spent(call);
  // The form names no action, so the browser posts it to the page's own address, which already
  // carries the code.
  return Page(call, fmt::format(R"(<form method="post"><button>Credit {} {} of play money</button></form>)",
                                payment.value("amount", 0), payment.value("coin", "")));
}

Json Pay(Call& call) {
  // Reading and deleting are one statement, so a second press of the button finds no row and
  // cannot credit the amount twice.
  const Json payment =
      call.db.Row("DELETE FROM open_payments WHERE code_hash = ? RETURNING *", Secrets::HashToken(call.Param("code")));
  if (payment.is_null()) return Spent(call);
  // value() throws if the coin is unknown, so a coin newly admitted by OpenPayment must also be
  // one that ParseCurrency knows.
  const Currency currency = Holdings::ParseCurrency(payment.value("coin", "")).value();
  Holdings::Grant(call.db, payment.at("user_id"), currency, payment.at("amount"));
  return Page(call, "<p>Done. Go back to the game and refresh your wallet.");
}

const Endpoints payment_panel(kTables, [](Router& router) {
  router.Post("/pay/api/payment", Access::Anyone, OpenPayment);
  router.Get("/pay/checkout/:code", Access::Anyone, ShowPayment);
  router.Post("/pay/checkout/:code", Access::Anyone, Pay);
});

}  // namespace
}  // namespace DravikEngine::Services
