// One request as its handler sees it. Whatever is missing or malformed is refused by the accessor that looks for it.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/config.h"
#include "core/database.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace DravikEngine::Services {

enum Status {
  kBadRequest = 400,
  kUnauthorized = 401,
  kPaymentRequired = 402,
  kForbidden = 403,
  kNotFound = 404,
  kConflict = 409,
};

// Thrown from anywhere below a handler: the request's changes are undone, and the reply is {"error": text}.
struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& text) : runtime_error(text), status(status) {}
  Status status;
};

struct User {
  std::string id;
  std::string username;
  std::string email;
  int permission_level = 0;
};

// The game keeps its numbers in 32 bits.
inline constexpr std::int64_t kMaxNumber = std::numeric_limits<std::int32_t>::max();
inline constexpr std::size_t kMaxText = 256;

// Members of a JSON object, checked.
std::string TextOf(const Json& object, const char* key, std::size_t max_size = kMaxText);
std::int64_t IntOf(const Json& object, const char* key, std::int64_t min = 0, std::int64_t max = kMaxNumber);
bool BoolOf(const Json& object, const char* key);
const Json& ArrayOf(const Json& object, const char* key, std::size_t max_size);

class Call {
 public:
  using Params = std::map<std::string, std::string>;

  Call(Database& db, const Config& config, const httplib::Request& request, httplib::Response& response, Params params)
      : db(db), config(config), request_(request), response_(response), params_(std::move(params)) {}

  // The JSON object that was sent, and its members.
  const Json& Body();
  std::string Text(const char* key, std::size_t max_size = kMaxText) { return TextOf(Body(), key, max_size); }
  std::int64_t Int(const char* key, std::int64_t min = 0, std::int64_t max = kMaxNumber) {
    return IntOf(Body(), key, min, max);
  }

  // The segment that stands for ":name" in the route's path, unescaped.
  const std::string& Param(const std::string& name) const { return params_.at(name); }

  // These give "" for what is absent. A field is part of a multipart or URL-encoded form.
  std::string Query(const char* key) const;
  std::string Field(const char* name) const;
  std::string Header(const char* name) const;

  // From "Authorization", with or without "Bearer " in front.
  std::string Token() const;

  // Refuses a request that names another account than its token's.
  void RequireOwn(const std::string& user_id) const;

  // For a handler to return: a failure that keeps the request's changes, and a web page in place of JSON.
  Json Fail(Status status, Json body);
  Json Page(const std::string& html);

  Database& db;
  const Config& config;
  User user;  // The token's account; empty on a route that is open to anyone.

 private:
  const httplib::Request& request_;
  httplib::Response& response_;
  Params params_;
  std::optional<Json> body_;
};

}  // namespace DravikEngine::Services
