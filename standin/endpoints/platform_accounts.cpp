// The tournament platform's sign-in, profile and wallet, and the web pages for them.
#include <fmt/core.h>

#include "base/text.h"
#include "core/holdings.h"
#include "core/members.h"

namespace DravikEngine::Services {
namespace {

// Serves the platform's accounts twice over: as JSON, and as web pages for a browser. Members does
// the registering, signing in and token checks, which is why the routes themselves are open to
// anyone. SignIn and Register pass their user to Session, which adds a new token. Profile and
// Wallet read call.user and so run behind Members::Only, while Panel fills call.user from the
// token in its address before it reuses Wallet.
Json Session(Call& call, const User& user) {
  return {{"user", Members::Profile(call.db, user)},
          {"access_token", Members::IssueToken(call.db, user)},
          {"token_type", "Bearer"},
          {"expires_in", Members::kTokenSeconds}};
}

Json SignIn(Call& call) { return Session(call, Members::SignIn(call)); }
Json Register(Call& call) { return Session(call, Members::Register(call)); }
Json Profile(Call& call) { return Members::Profile(call.db, call.user); }

Json Wallet(Call& call) {
  Json rows = Json::array();
  for (const char* coin : {"USDT", "ZKT"}) {
    // The result of ParseCurrency is used unchecked, so a coin added to this list must be one that
    // it knows.
    const std::int64_t balance = Holdings::Balance(call.db, call.user.id, *Holdings::ParseCurrency(coin));
    // The id is the place in the list, counted before the row is added: 1 for USDT, 2 for ZKT. The
    // balance is sent as text, and Panel depends on that: it reads the field as a string, which
    // would throw on a number.
    rows.push_back({{"id", rows.size() + 1}, {"name", coin}, {"coin", coin}, {"balance", std::to_string(balance)}});
  }
  return rows;
}

// Title and html go into the page as they are, so text that comes from a user has to pass through
// Paragraph first.
Json Page(Call& call, std::string_view title, std::string_view html) {
  return call.Page(fmt::format(R"(<!doctype html><meta name="viewport" content="width=device-width"><title>{0}</title>
<body style="font: 18px/2 sans-serif; max-width: 24em; margin: 3em auto"><h1>{0}</h1>{1}
<p><small>A development stand-in for the tournament platform.</small>)",
                               title, html));
}

std::string Paragraph(std::string_view text) {
  // The ampersand must be replaced first. In the other order "<" would become "&lt;" and then
  // "&amp;lt;", and the reader would see the code instead of the sign.
  return "<p>" + Text::Replace(Text::Replace(text, "&", "&amp;"), "<", "&lt;");
}

constexpr const char* kForm = R"(<form method="post" style="display: grid">
<label for="n">Name</label><input id="n" name="name" required>
<label for="e">E-mail</label><input id="e" name="email" type="email" required>
<label for="p">Password</label><input id="p" name="password" type="password" required>
<label for="c">Password again</label><input id="c" name="password_confirmation" type="password" required>
<p><button>Register</button></form>)";

Json RegisterForm(Call& call) { return Page(call, "Register", kForm); }

Json RegisterByForm(Call& call) {
  // Members::Register reports a problem by throwing a Refusal. Catching it here keeps its status
  // but shows the reason above a new form, so that the visitor can try again in the browser.
  try {
    return Page(call, "Welcome", Paragraph(Members::Register(call).username + ", you can now sign in from the game."));
  } catch (const Refusal& refusal) {
    return call.Fail(refusal.status, Page(call, "Register", Paragraph(refusal.what()) + kForm));
  }
}

Json Panel(Call& call) {
  // A link opened in a browser carries no authorization header, so the token comes in the address.
  // The user must be set before Wallet is called below, since it reads call.user.
  call.user = Members::Authenticate(call.db, call.Query("token"));
  // The wallet is shown for exactly this one value; any other leads to the profile.
  if (call.Query("redirect") != "/panel/wallets") {
    return Page(call, "Profile", Paragraph(call.user.username) + Paragraph(call.user.email));
  }
  std::string lines;
  for (const Json& row : Wallet(call)) lines += Paragraph(row.value("balance", "") + " " + row.value("coin", ""));
  return Page(call, "Wallet", lines + Paragraph("This is the game's own wallet: top it up from your profile there."));
}

const Endpoints platform_accounts([](Router& router) {
  router.Post("/cards/users/auth/login-no-captcha", Access::Anyone, SignIn);
  router.Post("/cards/users/auth/register-no-captcha", Access::Anyone, Register);
  router.Get("/cards/users/profile/me", Access::Anyone, Members::Only(Profile));
  router.Get("/cards/users/wallet", Access::Anyone, Members::Only(Wallet));
  router.Get("/cards/register", Access::Anyone, RegisterForm);
  router.Post("/cards/register", Access::Anyone, RegisterByForm);
  router.Get("/cards/thirdparty-login", Access::Anyone, Panel);
});

}  // namespace
}  // namespace DravikEngine::Services
