/*
 * Runs dravik-services as a child process over a temporary folder, and talks to it with blocking
 * HTTP calls, direct SQL and the mail files that it writes. The constructor writes the settings,
 * starts the child, and only then points this process at it, since the port is known once the
 * child reports it. Requests give a Reply whatever the status; registering, signing in and reading
 * a record go through Succeeded, which throws on anything but 200.
 */
#include "support/standin/stand_in.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <set>

#include "config/settings.h"
#include "services/api_services.h"

namespace DravikEngine::Testing {
namespace {

constexpr int kOk = 200;
constexpr int kLockWaitMs = 10000;
constexpr int kReplyWaitSeconds = 60;

JsonValue Succeeded(const StandIn::Reply& reply) {
  if (reply.status != kOk) throw std::runtime_error(fmt::format("the stand-in said {}: {}", reply.status, reply.body));
  return reply.json;
}

StandIn::Reply ReplyOf(const httplib::Result& result) {
  // No HTTP answer at all, such as a refused connection during an outage, becomes status 0.
  if (!result) return {};
  // A body that is not JSON still comes back as text, with an empty json beside it.
  return {result->status, result->body, JsonValue::TryParse(result->body).value_or(JsonValue())};
}

std::string Credentials(const std::string& email, const std::string& username, const std::string& password) {
  return fmt::format(R"({{"email":{},"username":{},"password":{},"avatar":""}})", JsonValue::Quote(email),
                     JsonValue::Quote(username), JsonValue::Quote(password));
}

}  // namespace

StandIn::StandIn(std::string_view settings, std::filesystem::path assets) : assets_(std::move(assets)) {
  const JsonValue quick = JsonValue::Parse(R"({"StandIn": {"quick_hashing": true}})");
  home_.Write("settings.json", quick.Merged(JsonValue::Parse(settings)).Dump());
  Start();
  if (Settings::AssetsDir().empty()) Settings::Load(assets_);
  PointSettingsHere();
}

StandIn::~StandIn() { Stop(); }

void StandIn::Start() {
  // port_ is 0 on the first start, which asks for a free port. The ready line then gives the real
  // one: text after the last colon, so "...:41873" stores 41873. A later Start passes that number
  // again, and so comes back at the same address.
  process_ = std::make_unique<ChildProcess>(
      ProgramPath("dravik-services"),
      std::vector<std::string>{"--assets", assets_, "--data-dir", folder(), "--settings",
                               home_.path() / "settings.json", "--port", std::to_string(port_)});
  const std::optional<std::string> line = process_->WaitForLine("ready on ");
  if (!line) throw std::runtime_error("the stand-in did not start: " + Output());
  port_ = std::stoi(line->substr(line->rfind(':') + 1));
}

void StandIn::Stop() {
  // Lets a test stop the service itself and the destructor call this again.
  if (!process_) return;
  EXPECT_EQ(process_->Stop(), 0) << Output();
  // A failed request inside the service fails the test even if the test did not look at the reply.
  // Output() is empty once process_ is reset, so both checks come first.
  EXPECT_EQ(Output().find("request failed"), std::string::npos) << Output();
  process_.reset();
}

void StandIn::PointSettingsHere() const {
  Settings::OverlayFile(ClientSettings());
  // The pipeline's slot may still hold the address of an earlier test.
  API_Service::ApiServices::Reset();
}

std::string StandIn::Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

StandIn::Account StandIn::Register(const std::string& username) const {
  const std::string password = "secret-of-" + username;
  Succeeded(Post("/accounts/users/register", Credentials(username + "@example.org", username, password)));
  return SignIn(username, password);
}

StandIn::Account StandIn::SignIn(const std::string& username, const std::string& password) const {
  const JsonValue session = Succeeded(Post("/accounts/auth", Credentials("", username, password)));
  Account account{username, "", password, session["id"].ToText(), session["access_token"].ToText()};
  // The caller may know only the name, so the address is read from the record. That request needs
  // the token already stored in account.
  account.email = Record(account)["email"].ToText();
  return account;
}

StandIn::Reply StandIn::Send(const std::string& method, const std::string& path, const std::string& json,
                             const std::string& token) const {
  httplib::Client client("127.0.0.1", port_);
  // Otherwise the client would escape the path again, and a test could not send one exactly as
  // written.
  client.set_url_encode(false);
  client.set_read_timeout(kReplyWaitSeconds);
  httplib::Request request;
  request.method = method;
  request.path = path;
  request.body = json;
  request.set_header("Content-Type", "application/json");
  if (!token.empty()) request.set_header("Authorization", token);
  return ReplyOf(client.send(request));
}

StandIn::Reply StandIn::PostForm(const std::string& path, const Pairs& fields, const Pairs& headers) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(kReplyWaitSeconds);
  return ReplyOf(client.Post(path, httplib::Headers(headers.begin(), headers.end()),
                             httplib::Params(fields.begin(), fields.end())));
}

JsonValue StandIn::Record(const Account& account) const {
  return Succeeded(Get("/accounts/users/" + account.username, account.token));
}

std::vector<std::string> StandIn::Sql(const std::string& statements) const {
  sqlite3* db = nullptr;
  sqlite3_open((folder() / "services.db").c_str(), &db);
  // Closes the database on the throwing path too. The error text is copied into the exception
  // before that happens.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(db, sqlite3_close);
  // The running service uses the same file, so a lock is waited for instead of failing at once.
  sqlite3_busy_timeout(db, kLockWaitMs);

  std::vector<std::string> values;
  const auto collect = [](void* into, int count, char** row, char**) {
    // Values are flattened row by row: two rows of two columns give four strings. NULL becomes an
    // empty string.
    for (int i = 0; i < count; ++i) static_cast<decltype(values)*>(into)->emplace_back(row[i] ? row[i] : "");
    return 0;
  };
  if (sqlite3_exec(db, statements.c_str(), collect, &values, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
  return values;
}

std::vector<std::string> StandIn::Mails(const std::string& email) const {
  // With an error code, a mails folder that does not exist yet gives an empty list instead of an
  // exception.
  std::error_code none_yet;
  // Directory order is unspecified; the set sorts by path, so "oldest first" rests on file names
  // that sort by age.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder() / "mails", none_yet), {});
  std::vector<std::string> mails;
  for (const std::filesystem::path& file : files) {
    // The line break ends the match, so a longer address with the same beginning is not taken.
    if (std::string mail = ReadWholeFile(file); mail.starts_with("To: " + email + "\n")) mails.push_back(mail);
  }
  return mails;
}

}  // namespace DravikEngine::Testing
