/*
 * Keeps the shared token and readies each request for sending. The token is held in memory and in
 * the key-value store, both times beside the account it belongs to, and HeldToken hands it out
 * only while that account is the signed-in one. Prepare builds the headers from it, so a token
 * kept from an earlier run has to be brought into memory by GetToken before a request can carry
 * it.
 */
#include "services/api_services.h"

#include "accounts/authenticator.h"
#include "base/log.h"
#include "base/text.h"
#include "config/settings.h"
#include "engine/io/digest.h"
#include "engine/io/key_value_store.h"

namespace Assets::Script::Services::API_Service::Common {
namespace {

constexpr std::string_view kTokenKey = "Token";
// The game account that was signed in when the token came. A token kept from before there was one counts for none.
constexpr std::string_view kTokenAccountKey = "TokenAccount";

std::string SignedInAccount() { return Authenticator::Get() ? Authenticator::Get()->GetUserId() : ""; }

bool Refuse(std::string_view reason) {
  Log::Error("{}", reason);
  return false;
}

}  // namespace

void ApiServices::FillEmptySlot(ConfigPtr config) {
  if (Config) return;
  Config = std::move(config);
  GetToken();
}

std::string ApiServices::GetToken() {
  const std::string account = SignedInAccount();
  // Memory that is empty or belongs to another account is filled again from the store before
  // anything is decided.
  if (_token.empty() || _token_account != account) {
    _token = KeyValueStore::GetString(kTokenKey);
    _token_account = KeyValueStore::GetString(kTokenAccountKey);
  }
  if (_token_account == account) return _token;
  // While nobody is signed in it waits for its account. Another account drops it, with the wallet it opens.
  if (!account.empty() && !_token.empty()) {
    Log::Info("The web services' sign-in of another game account is dropped");
    ClearToken();
  }
  return "";
}

std::string ApiServices::HeldToken() { return _token_account == SignedInAccount() ? _token : ""; }

void ApiServices::SetToken(std::string token) {
  _token = std::move(token);
  _token_account = SignedInAccount();
  KeyValueStore::SetString(kTokenKey, _token);
  KeyValueStore::SetString(kTokenAccountKey, _token_account);
}

void ApiServices::ClearToken() {
  _token.clear();
  _token_account.clear();
  KeyValueStore::DeleteKey(kTokenKey);
  KeyValueStore::DeleteKey(kTokenAccountKey);
}

// Comparing with the token held now ignores a late 401 for a token that a newer sign-in has
// replaced. The token itself is left in place; only the event is raised.
void ApiServices::Refused(std::string_view authorization) {
  const std::string token = HeldToken();
  if (!token.empty() && authorization == "Bearer " + token) onTokenRefused();
}

void ApiServices::AcceptToken(std::string token) {
  if (token.empty()) throw DataError("the reply has no token");
  SetToken(std::move(token));
}

void ApiServices::Reset() {
  Config = nullptr;
  _token = _token_account = Last_login = Key = "";
}

std::string ApiServices::GenerateXapiKey() {
  return GetMD5(fmt::format("{}:{}:{}:{}", Last_login, HeldToken(), Settings::Get<std::string>("xapi_key_text"), Key));
}

std::string ApiServices::GetMD5(std::string_view input) {
  const std::u16string units = Text::ToUtf16(input);
  std::string ascii;
  for (std::size_t at = 0; at < units.size(); ++at) {
    const char16_t unit = units[at];
    // "aé" gives "a?". A character of two units also gives a single "?", since its second unit is
    // skipped below.
    ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    // A character beyond the first 65536 takes two units, and is still one character.
    const bool pair =
        unit >= 0xD800 && unit < 0xDC00 && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] < 0xE000;
    if (pair) ++at;
  }
  return Md5Hex(ascii);
}

// The checks on the slot apply to SendDirectApi too, although its address does not use BaseUrl.
// Config is tested for null before it is read, and a refusal comes before the header in question
// is added.
bool ApiServices::Prepare(ApiConfig& config) {
  if (!Config) return Refuse("Config is null");
  if (Config->BaseUrl.empty()) return Refuse("BaseURL is empty");
  if (config.NeedAutorization) {
    const std::string token = HeldToken();
    if (token.empty()) return Refuse("_token is empty");
    config.Headers.emplace_back("Authorization", "Bearer " + token);
  }
  if (config.NeedXapiKey) config.Headers.emplace_back("x-api-key", GenerateXapiKey());
  return true;
}

}  // namespace Assets::Script::Services::API_Service::Common
