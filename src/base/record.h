// A record lists its fields once; its JSON (json.h), wire and save-file forms (binary.h) follow from the list.
//
//   struct UserCardData {
//     std::string tid;
//     int quantity = 1;
//     DRAVIK_FIELDS(tid, quantity)
//   };
//
// A field is a bool, a number, an enumeration, a std::string, a DateTime, a TimeSpan (never in JSON), a JsonValue
// (only in JSON), another record, or a std::vector or std::optional of these. A derived record lists its base's too.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#define DRAVIK_FIELDS(...)                                      \
  static constexpr std::string_view kFieldList = #__VA_ARGS__;  \
  void WithFields(auto&& visit_all) { visit_all(__VA_ARGS__); } \
  void WithFields(auto&& visit_all) const { visit_all(__VA_ARGS__); }

// For the one field of a record whose key cannot be a C++ name.
#define DRAVIK_JSON_KEY(field, key) static constexpr std::array<std::string_view, 2> kRenamedKey{#field, key};

// Declares, at namespace scope, an enumeration that JSON may give by name as well as by number.
//   DRAVIK_ENUM(SoloType, UseNetwork = 0, Offline = 10);
#define DRAVIK_ENUM(Name, ...)                                                              \
  enum class Name : int { __VA_ARGS__ };                                                    \
  [[maybe_unused]] constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace DravikEngine {

// Data that cannot be read or written. It is caught where the data enters or leaves the program.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires { T::kFieldList; };

template <class T>
concept NamedEnum = requires(T value) { EnumeratorList(value); };

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

struct Enumerator {
  std::string_view name;
  int number;
};

namespace detail {

// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeName(std::string_view& list) {
  const std::string_view name = list.substr(0, list.find_first_of(", "));
  const std::size_t next = list.find_first_not_of(", ", name.size());
  list.remove_prefix(next == std::string_view::npos ? list.size() : next);
  return name;
}

std::vector<Enumerator> ParseEnumerators(std::string_view list);

}  // namespace detail

// Calls `visit(key, field)` for each field in order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  std::string_view names = T::kFieldList;
  const auto next_key = [&names] {
    const std::string_view name = detail::TakeName(names);
    if constexpr (requires { T::kRenamedKey; }) {
      if (name == T::kRenamedKey[0]) return T::kRenamedKey[1];
    }
    return name;
  };
  record.WithFields([&](auto&... fields) { (visit(next_key(), fields), ...); });
}

template <NamedEnum Enum>
const std::vector<Enumerator>& Enumerators() {
  static const std::vector<Enumerator> all = detail::ParseEnumerators(EnumeratorList(Enum{}));
  return all;
}

// Empty for a number that has no name.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
  for (const Enumerator& each : Enumerators<Enum>()) {
    if (each.number == static_cast<int>(value)) return each.name;
  }
  return {};
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const Enumerator& each : Enumerators<Enum>()) {
    if (each.name == name) return static_cast<Enum>(each.number);
  }
  return std::nullopt;
}

}  // namespace DravikEngine
