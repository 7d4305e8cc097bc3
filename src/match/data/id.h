// The two kinds of name in a match. Both copy and compare without touching the heap, and convert to and from text.
//
//   Id   names an asset: a pointer into one table of texts, which only grows
//   Uid  names a card of one match: its few characters, held in place
#pragma once

#include <fmt/core.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace DravikEngine {

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;

class Id {
 public:
  Id() = default;

  // Enters the text in the table for good, so it is for the program's own texts. A peer's goes through Find.
  template <TextLike T>
  Id(const T& text) : entry_(Enter(text)) {}

  // The empty id for a text that is not in the table, and so names no asset.
  static Id Find(std::string_view text);

  bool empty() const { return !entry_; }
  std::string_view view() const { return entry_ ? std::string_view(entry_->text) : std::string_view(); }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }
  operator std::string() const { return str(); }

  // Small and distinct, for tables indexed by id. 0 is the empty id's.
  std::size_t index() const { return entry_ ? entry_->index : 0; }

  bool operator==(const Id&) const = default;
  template <TextLike T>
  bool operator==(const T& text) const {
    return view() == std::string_view(text);
  }

 private:
  struct Entry {
    std::size_t index;
    std::string text;
  };
  struct Table;

  static const Entry* Enter(std::string_view text);

  const Entry* entry_ = nullptr;
};

class Uid {
 public:
  static constexpr std::size_t kMaxLength = 15;

  Uid() = default;

  // A text that is too long gives the empty uid, which no card has.
  template <TextLike T>
  Uid(const T& text) {
    const std::string_view chars = text;
    if (chars.size() <= kMaxLength) bytes_.back() = static_cast<char>(chars.copy(bytes_.data(), kMaxLength));
  }

  bool empty() const { return bytes_.back() == 0; }
  std::string_view view() const { return {bytes_.data(), static_cast<std::size_t>(bytes_.back())}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }
  operator std::string() const { return str(); }

  // Never negative, and the same in every run.
  int Hash() const {
    std::uint64_t words[2];
    std::memcpy(words, bytes_.data(), sizeof words);
    return static_cast<int>(((words[0] * kMixer >> 7 ^ words[1]) * kMixer) >> 33);
  }

  bool operator==(const Uid& other) const {
    return std::memcmp(bytes_.data(), other.bytes_.data(), sizeof bytes_) == 0;
  }
  template <TextLike T>
  bool operator==(const T& text) const {
    return view() == std::string_view(text);
  }
  bool operator<(const Uid& other) const { return view() < other.view(); }

 private:
  static constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;

  alignas(8) std::array<char, kMaxLength + 1> bytes_{};  // The characters, zeros, and last the length.
};

std::ostream& operator<<(std::ostream& out, const Id& id);
std::ostream& operator<<(std::ostream& out, const Uid& uid);

}  // namespace DravikEngine

template <>
struct std::hash<DravikEngine::Uid> {
  std::size_t operator()(const DravikEngine::Uid& uid) const { return uid.Hash(); }
};

template <class Name>
  requires std::same_as<Name, DravikEngine::Id> || std::same_as<Name, DravikEngine::Uid>
struct fmt::formatter<Name> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(const Name& name, format_context& context) const {
    auto out = context.out();
    for (const char c : name.view()) *out++ = c;
    return out;
  }
};
