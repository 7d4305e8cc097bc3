/*
 * Reads and checks what a request carries, and fills in the response where a handler wants more
 * than plain JSON. The free functions take a member out of a JSON object and throw Refusal when it
 * is absent, of the wrong type or out of bounds; Body supplies that object to Text and Int. Query,
 * Field, Header and Token read the request itself and leave what they find unchecked.
 */
#include "core/call.h"

#include <fmt/core.h>
#include <httplib.h>

namespace DravikEngine::Services {
namespace {

// Copying and printing JSON recurse.
constexpr int kMaxJsonDepth = 16;

const Json& Member(const Json& object, const char* key) {
  // On a value that is no object, find gives end, so an array element of the wrong kind is refused
  // as a missing member.
  const auto found = object.find(key);
  if (found == object.end()) throw Refusal(kBadRequest, fmt::format("\"{}\" is missing", key));
  return *found;
}

Refusal Invalid(const char* key) { return {kBadRequest, fmt::format("Invalid {}", key)}; }

}  // namespace

std::string TextOf(const Json& object, const char* key, std::size_t max_size) {
  // get_ptr gives null for any other type instead of throwing. The size is in bytes, not
  // characters.
  const auto* text = Member(object, key).get_ptr<const std::string*>();
  if (!text || text->size() > max_size || text->find('\0') != std::string::npos) throw Invalid(key);
  return *text;
}

// A JSON 3.0 is held as a floating-point number, so it is refused just as "3" is.
std::int64_t IntOf(const Json& object, const char* key, std::int64_t min, std::int64_t max) {
  const Json& value = Member(object, key);
  // Compared as a real number, so that a huge unsigned one cannot wrap into range.
  if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) throw Invalid(key);
  return value;
}

bool BoolOf(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  if (!value.is_boolean()) throw Invalid(key);
  return value;
}

// The elements are not checked here, and the reference lasts no longer than the object it came
// from.
const Json& ArrayOf(const Json& object, const char* key, std::size_t max_size) {
  const Json& value = Member(object, key);
  if (!value.is_array() || value.size() > max_size) throw Invalid(key);
  return value;
}

const Json& Call::Body() {
  // Runs during the parse, so a deep body is given up before its whole tree is built.
  const auto limit_depth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) throw Refusal(kBadRequest, "The body is nested too deeply");
    return true;
  };
  // Parsed at the first call and kept for later ones. Malformed text gives a discarded value
  // instead of an exception; that is no object, so the next check refuses it.
  if (!body_) body_ = Json::parse(request_.body, limit_depth, /*allow_exceptions=*/false);
  if (!body_->is_object()) throw Refusal(kBadRequest, "The body must be a JSON object");
  return *body_;
}

std::string Call::Query(const char* key) const { return request_.get_param_value(key); }

std::string Call::Field(const char* name) const {
  return request_.has_file(name) ? request_.get_file_value(name).content : Query(name);
}

std::string Call::Header(const char* name) const { return request_.get_header_value(name); }

std::string Call::Token() const {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string value = Header("Authorization");
  return value.starts_with(kScheme) ? value.substr(kScheme.size()) : value;
}

void Call::RequireOwn(const std::string& user_id) const {
  if (user_id != user.id) throw Refusal(kForbidden, "That is another player's account");
}

Json Call::Fail(Status status, Json body) {
  response_.status = status;
  return body;
}

Json Call::Page(const std::string& html) {
  response_.set_content(html, "text/html; charset=utf-8");
  return nullptr;
}

}  // namespace DravikEngine::Services
