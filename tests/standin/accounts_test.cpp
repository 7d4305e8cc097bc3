// The stand-in as a process, and its accounts.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>

#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The values go into the JSON text as they are, without escaping. A caller can therefore pass a
// backslash sequence that only the service decodes: the case with \\n arrives as the two
// characters \n and becomes a line break in the address.
std::string Registration(std::string_view email, std::string_view username, std::string_view password) {
  return fmt::format(R"({{"email":"{}","username":"{}","password":"{}","avatar":""}})", email, username, password);
}

TEST(StandInAccounts, RefusesBadInputWithAReasonAndKeepsNothingOfIt) {
  const StandIn services;
  services.Register("ann");
  // The 409 rows differ from the registered ann only in the case of the name or of the address, so
  // both have to be compared without regard to case. The other rows pair one bad field with
  // otherwise good ones, or send no usable JSON at all.
  const std::pair<std::string, int> cases[] = {
      {Registration("new@example.org", "ANN", "password"), 409},
      {Registration("Ann@example.org", "new", "password"), 409},
      {Registration("new@example.org", "x'); DROP TABLE users;--", "password"), 400},
      {Registration("new@example.org", "..", "password"), 400},
      {Registration("new@example.org\\nSubject: x", "new", "password"), 400},
      {Registration("nowhere", "new", "password"), 400},
      {Registration("new@example.org", "new", "short"), 400},
      {R"({"email":"new@example.org","username":"new","password":"password","avatar":7})", 400},
      {R"({"email":"new@example.org","name":"new","password":"password","avatar":""})", 400},
      {"", 400},
      {"\xff", 400},
      {R"({"email":)" + std::string(100'000, '['), 400},
      {std::string(2 << 20, ' '), 413},
  };
  for (const auto& [body, status] : cases) {
    const StandIn::Reply reply = services.Post("/accounts/users/register", body);
    // The text is cut to 100 characters because one of the bodies is 2 MiB long.
    EXPECT_EQ(reply.status, status) << body.substr(0, 100);
    EXPECT_NE(reply.error(), "") << body.substr(0, 100);
  }
  EXPECT_EQ(services.Get("/" + std::string(8000, 'a')).status, 400);
  // One process took all the bodies, so a row kept from any refused one would show up here. Beside
  // ann, only the two built-in accounts may exist.
  EXPECT_THAT(services.Sql("SELECT username FROM users"), testing::UnorderedElementsAre("admin", "server", "ann"));
}

TEST(StandInAccounts, ARecordNeedsALiveAccessTokenAndShowsItsAddressOnlyToItsOwner) {
  const StandIn services;
  const auto ann = services.Register("ann");
  const auto bob = services.Register("bob");
  EXPECT_EQ(services.Record(ann)["email"].ToText(), "ann@example.org");
  const StandIn::Reply seen = services.Get("/accounts/users/ann", bob.token);
  EXPECT_EQ(seen.json["id"].ToText(), ann.id);
  // The whole body is searched rather than the email field, so the address may not appear under
  // another key either.
  EXPECT_THAT(seen.body, Not(HasSubstr("example.org")));
  EXPECT_EQ(services.Get("/accounts/users/nobody", bob.token).status, 404);
  EXPECT_EQ(services.Get("/accounts/auth%2Fkeep", bob.token).status, 404);

  EXPECT_EQ(services.Get("/accounts/users/ann").status, 401);
  // An access token is refused where a refresh token belongs: the two kinds are not
  // interchangeable.
  EXPECT_EQ(services.Post("/accounts/auth/refresh", fmt::format(R"({{"refresh_token":"{}"}})", ann.token)).status, 401);
  // Expiry is set to the current second, not to the past, so a token must already be dead at the
  // very second it expires.
  services.Sql("UPDATE tokens SET expires = unixepoch()");
  EXPECT_EQ(services.Get("/accounts/users/ann", ann.token).status, 401);
}

TEST(StandInAccounts, KeepsNoSecretInTheClearAndItsFilesToItsOwner) {
  // Full-cost hashing is asked for here because the check below reads the cost from the stored
  // hash: m=65536 is in KiB, which is 64 MiB.
  StandIn services(R"({"StandIn": {"quick_hashing": false}})");
  const auto ann = services.Register("ann");
  const auto admin = services.Admin();
  EXPECT_THAT(services.Sql("SELECT password_hash FROM users"),
              testing::Each(testing::StartsWith("$argon2id$v=19$m=65536")));
  services.Stop();

  const std::string stored = ReadWholeFile(services.folder() / "services.db");
  // The id is expected in plain text. This proves that the file read is the one holding ann's
  // account, without which the searches for secrets below would also pass on an empty file.
  EXPECT_NE(stored.find(ann.id), std::string::npos);
  for (const std::string& secret : {ann.password, ann.token, admin.password}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(services.folder())) {
    // The mask removes the owner's bits, so any right of the group or of others is left over and
    // fails. For example, 0640 leaves 0040.
    EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
  }
}

TEST(StandInAccounts, ARestartKeepsTheDataAndReplacesOnlyALostPassword) {
  StandIn services;
  const auto admin = services.Admin();
  const auto server = services.MatchServer();
  services.Stop();
  // Changed while the process is stopped, so that the start below meets an emptied catalogue and
  // must leave it empty.
  services.Sql("DELETE FROM catalogue");
  fs::remove(services.folder() / "admin.password");
  services.Start();

  EXPECT_NE(services.Admin().password, admin.password);
  EXPECT_EQ(services.MatchServer().password, server.password);
  // Whoever knew the replaced password is signed out.
  EXPECT_EQ(services.Get("/accounts/users/admin", admin.token).status, 401);
  // The server's password file was not removed, so its password and even its token from before the
  // restart still hold.
  EXPECT_EQ(services.Get("/accounts/users/server", server.token).status, 200);
  EXPECT_EQ(services.Record(server)["permission_level"].AsInteger(), 5);
  EXPECT_THAT(services.Sql("SELECT tid FROM catalogue"), testing::IsEmpty());
}

TEST(StandInAccounts, TheMailedLinkConfirmsTheAddressOnce) {
  const StandIn services;
  const auto ann = services.Register("ann");
  EXPECT_EQ(services.Record(ann)["validation_level"].AsInteger(), 0);
  const std::string mail = services.Mails(ann.email).at(0);
  // The path is what follows the service's base URL, up to the end of that line of the mail.
  const std::size_t link = mail.find(services.Url("")) + services.Url("").size();
  const std::string path = mail.substr(link, mail.find('\n', link) - link);

  EXPECT_EQ(services.Get(path).status, 200);
  EXPECT_EQ(services.Record(ann)["validation_level"].AsInteger(), 1);
  // The first visit uses the link up, so the same path is unknown the second time.
  EXPECT_EQ(services.Get(path).status, 404);
}

TEST(StandInAccounts, OfManyWhoWantOneNameAtOnceOneGetsIt) {
  const StandIn services;
  std::vector<std::future<int>> attempts(24);
  for (int number = 0; auto& attempt : attempts) {
    const std::string body = Registration(fmt::format("{}@example.org", ++number), "ann", "password");
    // The async policy gives each request its own thread; with the default policy they could be
    // deferred and run one by one in get(). The body is captured by copy because it dies with this
    // turn of the loop, while the request may still be running.
    attempt =
        std::async(std::launch::async, [&, body] { return services.Post("/accounts/users/register", body).status; });
  }
  std::map<int, int> statuses;
  for (auto& attempt : attempts) ++statuses[attempt.get()];
  // The addresses all differ, so only the name can collide. Any other status, such as a 500, would
  // add a key to the map and fail the comparison.
  EXPECT_EQ(statuses, (std::map<int, int>{{200, 1}, {409, 23}}));
}

TEST(StandInAccounts, APortInUseIsOneLineAndAFailure) {
  const StandIn services;
  const TempDir folder;
  const std::string port = std::to_string(services.port());
  // The second process has a data folder of its own, so the port is all that the two contend for.
  ChildProcess second(ProgramPath("dravik-services"),
                      {"--assets", ShippedAssets(), "--data-dir", folder.path(), "--port", port});
  // A missing exit status counts as 0 and so fails as well.
  EXPECT_NE(second.Wait().value_or(0), 0);
  EXPECT_THAT(second.Output(), testing::MatchesRegex("[^\n]*port " + port + "\n"));
  EXPECT_EQ(services.Get("/probe").status, 200);
}

}  // namespace
}  // namespace DravikEngine::Testing
