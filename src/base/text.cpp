/*
 * Converts, cuts and escapes text byte by byte, without regard to the locale. The UTF conversions
 * go through single code points and put U+FFFD in place of malformed input instead of failing. The
 * URL functions escape and unescape bytes, and WithoutQueryValues masks query values in addresses
 * that stand within longer text.
 */
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace DravikEngine::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kBeyondOneUnit = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) { return c >= kHighSurrogates && c < kSurrogatesEnd; }
bool IsLowSurrogate(char32_t c) { return c >= kLowSurrogates && c < kSurrogatesEnd; }

// Needs a text that is not empty. The bytes E2 82 AC give 2, then 0x82, then 0x20AC.
char32_t TakeCodePoint(std::string_view& utf8) {
  const unsigned char lead = utf8.front();
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

  const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & (0x3F >> followers);
  for (int i = 0; i < followers; ++i, utf8.remove_prefix(1)) {
    // The byte that does not fit is left in place, so a broken sequence does not swallow the
    // character after it.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (utf8.front() & 0x3F);
  }
  // The smallest code point that needs each length. A longer form than necessary is malformed: C0
  // 80 would decode to 0, which is below 0x80.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kBeyondOneUnit};
  return c < kSmallest[followers] || c > kLastCodePoint || IsSurrogate(c) ? kReplacement : c;
}

void AppendUtf8(std::string& out, char32_t c) {
  const int followers = c < 0x80 ? 0 : c < 0x800 ? 1 : c < kBeyondOneUnit ? 2 : 3;
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLead[followers] | c >> 6 * followers);
  for (int i = followers - 1; i >= 0; --i) out += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

// Bytes outside the 26 letters pass unchanged, so multi-byte UTF-8 characters stay whole.
std::string ShiftLetters(std::string_view text, char from_a, char to_a) {
  std::string out(text);
  for (char& c : out) {
    if (c >= from_a && c <= from_a + ('z' - 'a')) c = static_cast<char>(c - from_a + to_a);
  }
  return out;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, as no character takes more UTF-16 units than it has UTF-8 bytes.
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const char32_t c = TakeCodePoint(utf8);
    if (c < kBeyondOneUnit) {
      out += static_cast<char16_t>(c);
    } else {
      // 0x1F600 becomes D83D DE00. The low half needs no subtraction, since the lowest ten bits of
      // 0x10000 are zero.
      out += static_cast<char16_t>(kHighSurrogates + ((c - kBeyondOneUnit) >> 10));
      out += static_cast<char16_t>(kLowSurrogates + (c & 0x3FF));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (IsSurrogate(c)) {
      // A high half pairs only with a low half right after it. Otherwise it alone is replaced, and
      // the next unit is read afresh.
      const bool paired = !IsLowSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1]);
      c = paired ? kBeyondOneUnit + ((c - kHighSurrogates) << 10) + (utf16[++i] - kLowSurrogates) : kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

// Works from left to right and does not search what it has inserted: "aaa" with "aa" replaced by
// "b" is "ba". An empty `from` changes nothing; without that check it would match at 0 forever.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

// Gives one piece more than there are separators: "a,,b" has an empty middle piece, and an empty
// text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string EscapeUrl(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The cast keeps bytes from 0x80 up from being formatted as negative numbers where char is
    // signed.
    out += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return out;
}

namespace {

constexpr std::string_view kHidden = "***";

bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The query from just after its "?" to the end of the address, hidden.
std::string HideQuery(std::string_view query) {
  // Keys stay readable, while a piece without "=" and the whole fragment are masked: "a=1&b#c"
  // becomes "a=***&***#***".
  std::string out;
  std::size_t at = 0;
  while (at < query.size()) {
    if (query[at] == '#') return out + "#" + std::string(kHidden);
    const std::size_t end = std::min(query.find_first_of("&#", at), query.size());
    const std::string_view pair = query.substr(at, end - at);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos) {
      out.append(pair.substr(0, equals + 1)).append(kHidden);
    } else if (!pair.empty()) {
      out += kHidden;
    }
    at = end;
    if (at < query.size() && query[at] == '&') out += query[at++];
  }
  return out;
}

}  // namespace

std::string WithoutQueryValues(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t mark = text.find('?', at);
    if (mark == std::string_view::npos) break;
    std::size_t end = mark + 1;
    while (end < text.size() && !IsBlankChar(text[end])) ++end;
    // A "?" belongs to an address only when it directly follows a character that is not blank. The
    // address ends at the next blank, so "see x/p?id=7 now" becomes "see x/p?id=*** now".
    const bool in_address = mark > 0 && !IsBlankChar(text[mark - 1]);
    out.append(text.substr(at, mark + 1 - at));
    out += in_address ? HideQuery(text.substr(mark + 1, end - mark - 1))
                      : std::string(text.substr(mark + 1, end - mark - 1));
    at = end;
  }
  return out.append(text.substr(std::min(at, text.size())));
}

std::string UnescapeUrl(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be read for the escape to count, so "%4G" and a "%" near the end stay as
    // they are. A "+" stays a plus.
    const bool escaped = text.size() >= 3 && text.front() == '%' &&
                         std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    out += escaped ? static_cast<char>(byte) : text.front();
    text.remove_prefix(escaped ? 3 : 1);
  }
  return out;
}

}  // namespace DravikEngine::Text
