/*
 * Turns integers into wire bytes and back, hashes text and looks up network addresses. The integer
 * readers give 0 for bytes they cannot decode, and the address look-ups give an empty string when
 * nothing is found. All three hashes rest on one loop over UTF-16 units, so a change to it changes
 * each of them.
 */
#include "net/network_tool.h"

#include "accounts/web_request.h"
#include "base/text.h"
#include "config/settings.h"
#include "engine/io/name_lookup.h"

namespace DravikEngine::NetworkTool {
namespace {

// FNV-1a over the code units.
std::uint32_t HashUnits(std::u16string_view units) {
  std::uint32_t hash = 2166136261;
  // The whole 16-bit unit is mixed in at once, and the product wraps at 32 bits. Empty text gives
  // the starting value.
  for (const char16_t unit : units) hash = (hash ^ unit) * 16777619;
  return hash;
}

}  // namespace

Bytes SerializeInt32(std::int32_t value) { return NetSerialize(value, sizeof value); }
std::int32_t DeserializeInt32(ByteView bytes) { return NetDeserialize<std::int32_t>(bytes).value_or(0); }
Bytes SerializeUInt64(std::uint64_t value) { return NetSerialize(value, sizeof value); }
std::uint64_t DeserializeUInt64(ByteView bytes) { return NetDeserialize<std::uint64_t>(bytes).value_or(0); }

std::uint16_t Hash16(std::string_view text) { return static_cast<std::uint16_t>(Hash32(text)); }
std::uint32_t Hash32(std::string_view text) { return HashUnits(Text::ToUtf16(text)); }

std::uint64_t Hash64(std::string_view text) {
  const std::u16string units = Text::ToUtf16(text);
  // An odd count leaves the longer half at the end: five units split into two for the high 32 bits
  // and three for the low.
  const std::size_t half = units.size() / 2;
  return std::uint64_t{HashUnits(units.substr(0, half))} << 32 | HashUnits(units.substr(half));
}

std::string ResolveDns(std::string_view host) {
  const std::vector<std::string> addresses = NameLookup::Resolve(host);
  return addresses.empty() ? "" : addresses.front();
}

std::string HostToIP(std::string_view host) {
  const std::optional<std::string> address = NameLookup::ParseAddress(host);
  return address ? *address : ResolveDns(host);
}

std::string GetLocalIp() {
  for (const std::string& address : NameLookup::Resolve(NameLookup::LocalHostName())) {
    // A colon marks an IPv6 address, so this gives the first IPv4 one.
    if (address.find(':') == std::string::npos) return address;
  }
  return "";
}

Task<std::optional<std::string>> GetOnlineIp() {
  const WebResponse response = co_await WebTool::SendRequest(Settings::Get<std::string>("online_ip_url"));
  if (!response.success) co_return std::nullopt;
  co_return response.data;
}

}  // namespace DravikEngine::NetworkTool
