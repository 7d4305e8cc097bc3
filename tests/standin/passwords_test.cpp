// A new password, by the mailed code or from the profile, and the sign-ins that it ends at each of the services.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "config/settings.h"
#include "engine/io/digest.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

using Account = StandIn::Account;

constexpr const char* kNewPassword = "a new secret";
constexpr int kOk = 200;
constexpr int kRefused = 401;

// What one sign-in at all three services was given.
struct SignIns {
  std::string first_access;  // At the sign-in.
  std::string access;        // At a refresh since.
  std::string refresh, cards, platform;
};

std::string RefreshBody(const std::string& token) { return fmt::format(R"({{"refresh_token": "{}"}})", token); }

// The uses of each token: the account's record, a refresh, or the wallet and the profile, with the e-mail address.
int ReadRecord(const StandIn& services, const Account& account, const std::string& token) {
  const StandIn::Reply reply = services.Get("/accounts/users/" + account.username, token);
  // Checked only on success, as a refusal carries no record. The address is shown to its owner
  // alone, so it also proves whose token this is.
  if (reply.status == kOk) EXPECT_EQ(reply.json["email"].ToText(), account.email);
  return reply.status;
}

// The unused account keeps the signature equal to those of the other two uses, so that all three
// fit one table. A refresh does not use up its token: the tests refresh with the same one several
// times.
int Refresh(const StandIn& services, const Account&, const std::string& token) {
  return services.Post("/accounts/auth/refresh", RefreshBody(token)).status;
}

int ReadWalletAndProfile(const StandIn& services, const Account& account, const std::string& token) {
  // The card services expect the token after the word Bearer, whereas the account back end takes
  // it bare.
  const StandIn::Reply wallet = services.Get("/cards/users/wallet", "Bearer " + token);
  const StandIn::Reply profile = services.Get("/cards/users/profile/me", "Bearer " + token);
  if (profile.status == kOk) EXPECT_EQ(profile.json["result"]["email"].ToText(), account.email);
  // Both endpoints have to agree on a token. If they do not, -1 matches no expected status and the
  // caller's check fails.
  return wallet.status == profile.status ? wallet.status : -1;
}

class StandInPasswords : public testing::Test {
 protected:
  // Signs in with the password that the account object holds at the moment, so a test that changes
  // the password must update the object first. The values are returned in the order of the fields
  // of SignIns. The refresh yields a second access token that belongs to the same sign-in as the
  // first.
  SignIns SignInEverywhere(const Account& account) const {
    const JsonValue session = services.Post("/accounts/auth", Credentials(account, account.password)).json;
    const std::string refresh = session["refresh_token"].ToText();
    return {session["access_token"].ToText(),
            services.Post("/accounts/auth/refresh", RefreshBody(refresh)).json["access_token"].ToText(), refresh,
            CardsSignIn(account, account.password).json["result"]["token"].ToText(),
            PlatformSignIn(account, account.password).json["access_token"].ToText()};
  }

  StandIn::Reply CardsSignIn(const Account& account, const std::string& password) const {
    return services.PostForm("/cards/users/auth/login",
                             {{"email", account.email}, {"password", password}, {"wallet_address", ""}});
  }

  // Answers with the token at the top level, as access_token, while the login of the card services
  // wraps it in result.
  StandIn::Reply PlatformSignIn(const Account& account, const std::string& password) const {
    return services.PostForm("/cards/users/auth/login-no-captcha", {{"email", account.email}, {"password", password}});
  }

  // At the account back end, the card services and the tournament platform.
  std::vector<int> SignInStatuses(const Account& account, const std::string& password) const {
    // The order does not matter to the callers, which expect the same status from all three.
    return {services.Post("/accounts/auth", Credentials(account, password)).status,
            CardsSignIn(account, password).status, PlatformSignIn(account, password).status};
  }

  static std::string Credentials(const Account& account, const std::string& password) {
    return fmt::format(R"({{"email": "{}", "password": "{}"}})", account.email, password);
  }

  // The Ember Cup costs 5 USDT and 10 ZKT. The digest is that of a game not signed in to the card services in its run.
  int JoinEmberCup(const std::string& cards_token) const {
    // The token is part of the digest as well as of the header, so the digest has to be computed
    // anew for each token. A refusal is thus due to the token itself and not to a digest that does
    // not belong to it.
    const std::string digest = Md5Hex(fmt::format(":{}:{}:", cards_token, Settings::Get<std::string>("xapi_key_text")));
    return services
        .PostForm("/cards/users/tournaments/2/join", {},
                  {{"Authorization", "Bearer " + cards_token}, {"x-api-key", digest}})
        .status;
  }

  std::string Balances(const Account& account, const std::string& access) const {
    const JsonValue record = services.Get("/accounts/users/" + account.username, access).json;
    return fmt::format("{} USDT {} ZKT", record["usdt"].ToText(), record["zkt"].ToText());
  }

  // An old card-services token is refused, and moves nothing; a fresh one pays.
  void ExpectOnlyAFreshTokenJoins(const Account& account, const std::string& old_cards_token) const {
    // The account must already hold its new password here. The balances are read with a new access
    // token, since the old ones may have ended with the change.
    const std::string access = SignInEverywhere(account).access;
    const std::string fresh_cards_token = CardsSignIn(account, account.password).json["result"]["token"].ToText();
    EXPECT_EQ(Balances(account, access), "100 USDT 100 ZKT");
    EXPECT_EQ(JoinEmberCup(old_cards_token), kRefused);
    // Read again between the two attempts, so that a refused join that still charged would be
    // seen.
    EXPECT_EQ(Balances(account, access), "100 USDT 100 ZKT");
    EXPECT_EQ(JoinEmberCup(fresh_cards_token), kOk);
    // The fee is taken exactly once: 100 - 5 and 100 - 10.
    EXPECT_EQ(Balances(account, access), "95 USDT 90 ZKT");
  }

  // The starting balances cover the fee, so a join cannot fail for lack of funds.
  StandIn services{R"({"StandIn": {"start_usdt": 100, "start_zkt": 100}})"};
};

TEST_F(StandInPasswords, ANewPasswordEndsEverySignInButThatOfTheChangeAtEveryService) {
  Account ann = services.Register("ann");
  Account bob = services.Register("bob");
  const SignIns ann_before_reset = SignInEverywhere(ann);
  const SignIns bob_elsewhere = SignInEverywhere(bob);
  // Bob signs in twice, so that the sign-in that makes the change can be told from one that does
  // not.
  const SignIns bob_changing = SignInEverywhere(bob);

  using Use = int (*)(const StandIn&, const Account&, const std::string&);
  // Each row pairs a field of SignIns with the request that uses such a token. The order is also
  // that of the expected statuses in the cases below.
  const std::tuple<const char*, std::string SignIns::*, Use> tokens[] = {
      {"access token of the sign-in", &SignIns::first_access, ReadRecord},
      {"access token of a refresh", &SignIns::access, ReadRecord},
      {"refresh token", &SignIns::refresh, Refresh},
      {"card services' token", &SignIns::cards, ReadWalletAndProfile},
      {"platform's token", &SignIns::platform, ReadWalletAndProfile},
  };
  // A reset spares no sign-in. A change spares the one that made it, but only at the account back
  // end: its tokens for the card services and the platform end too. The accounts are held by
  // pointer, not copied.
  const std::tuple<const char*, const Account*, const SignIns*, std::vector<int>> cases[] = {
      {"after a reset", &ann, &ann_before_reset, {kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"after a change elsewhere", &bob, &bob_elsewhere, {kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"after a change by this sign-in", &bob, &bob_changing, {kOk, kOk, kOk, kRefused, kRefused}},
  };
  const auto expect = [&](bool before) {
    for (const auto& [when, account, sign_ins, statuses] : cases) {
      for (std::size_t i = 0; const auto& [what, token, use] : tokens) {
        // Before the changes every token has to work and the list of statuses is not consulted, so
        // i advances only in the second pass.
        EXPECT_EQ(use(services, *account, sign_ins->*token), before ? kOk : statuses.at(i++))
            << (before ? "before, " : "") << when << ", " << what;
      }
    }
  };
  // Shows that all the tokens are good to begin with; otherwise a 401 afterwards could come from a
  // token that never worked.
  expect(/*before=*/true);

  ASSERT_EQ(services.Post("/accounts/users/password/reset", fmt::format(R"({{"email": "{}"}})", ann.email)).status,
            kOk);
  // Registration sends a mail too, so the newest one is taken. The code stands alone on its last
  // line, once trailing blank lines are trimmed.
  const std::string code = Text::Split(Text::Trim(services.Mails(ann.email).back()), '\n').back();
  ASSERT_EQ(
      services
          .Post("/accounts/users/password/reset/confirm",
                fmt::format(R"({{"email": "{}", "code": "{}", "password": "{}"}})", ann.email, code, kNewPassword))
          .status,
      kOk);
  const std::string change =
      fmt::format(R"({{"password_previous": "{}", "password_new": "{}"}})", bob.password, kNewPassword);
  // Sent with the access token of the refresh. That the first access token and the refresh token
  // still work afterwards shows that the whole sign-in is kept, not just the token used.
  ASSERT_EQ(services.Post("/accounts/users/password/edit", change, bob_changing.access).status, kOk);

  expect(/*before=*/false);
  for (Account* account : {&ann, &bob}) {
    // The old password has to fail at all three services before the object takes the new one,
    // which the sign-ins below depend on.
    EXPECT_THAT(SignInStatuses(*account, account->password), testing::Each(kRefused)) << account->username;
    account->password = kNewPassword;
    EXPECT_THAT(SignInStatuses(*account, account->password), testing::Each(kOk)) << account->username;
  }
  // Ann's old token ended by a reset and bob's by a change, so both ways are tried on a request
  // that moves money.
  ExpectOnlyAFreshTokenJoins(ann, ann_before_reset.cards);
  ExpectOnlyAFreshTokenJoins(bob, bob_elsewhere.cards);
}

// A database of an earlier stand-in, whose sign-ins could hold a NULL: it keeps every sign-in, takes no NULL any more,
// and a change of password signs out the others, which one NULL among the kept sign-in's tokens had spared.
TEST_F(StandInPasswords, AnOlderDatabaseKeepsItsSignInsAndANullSparesNobody) {
  const Account ann = services.Register("ann");
  const SignIns elsewhere = SignInEverywhere(ann);
  const SignIns changing = SignInEverywhere(ann);
  services.Stop();
  // Joining anything with NULL gives NULL in SQL, so a leftover NULL row would differ from the
  // list taken before. The ordering makes the two lists comparable.
  const char* const kSignIns = "SELECT access_hash || ' ' || refresh_hash FROM access_sign_ins ORDER BY 1";
  const std::vector<std::string> sign_ins = services.Sql(kSignIns);
  // Rebuilds the table without NOT NULL on its key, which SQLite then lets be NULL. The old index
  // is dropped first because its name would still be taken after the renaming. The last insert
  // adds a NULL beside the refresh hash of the row with the highest rowid. In SQL, NOT IN over a
  // list with a NULL is never true, so a delete worded that way would match no row.
  services.Sql(R"(
    ALTER TABLE access_sign_ins RENAME TO kept;
    DROP INDEX access_of_sign_in;
    CREATE TABLE access_sign_ins (
      access_hash TEXT PRIMARY KEY REFERENCES tokens ON DELETE CASCADE,
      refresh_hash TEXT NOT NULL REFERENCES tokens ON DELETE CASCADE);
    CREATE INDEX access_of_sign_in ON access_sign_ins (refresh_hash);
    INSERT INTO access_sign_ins SELECT * FROM kept;
    DROP TABLE kept;
    INSERT INTO access_sign_ins SELECT NULL, refresh_hash FROM access_sign_ins ORDER BY rowid DESC LIMIT 1;
  )");
  services.Start();

  // The same sign-ins as before: the start dropped the NULL row and nothing else.
  EXPECT_EQ(services.Sql(kSignIns), sign_ins);
  // Tried directly on the database, so it is the table itself that has to refuse the NULL, not
  // just the service's requests.
  EXPECT_THROW(services.Sql("INSERT INTO access_sign_ins SELECT NULL, refresh_hash FROM access_sign_ins"),
               std::runtime_error);
  const std::string change =
      fmt::format(R"({{"password_previous": "{}", "password_new": "{}"}})", ann.password, kNewPassword);
  ASSERT_EQ(services.Post("/accounts/users/password/edit", change, changing.access).status, kOk);
  // Each sign-in is tested by all three of its tokens: the other one must be gone entirely and the
  // changing one kept entirely.
  for (const auto& [sign_in, status] : {std::pair(&elsewhere, kRefused), {&changing, kOk}}) {
    EXPECT_EQ(ReadRecord(services, ann, sign_in->first_access), status);
    EXPECT_EQ(ReadRecord(services, ann, sign_in->access), status);
    EXPECT_EQ(Refresh(services, ann, sign_in->refresh), status);
  }
}

}  // namespace
}  // namespace DravikEngine::Testing
