/*
 * Answers questions about a user's record and changes it in memory; nothing here saves it or tells
 * a server. Cards and packs are lists of lines with a quantity each, and the lookups search them
 * from the front. Additions merge into the lines that match, or append a new one.
 */
#include "accounts/user_data.h"

#include <algorithm>
#include <limits>
#include <set>

#include "match/data/card_data.h"

namespace DravikEngine {
namespace {

constexpr int kXpPerLevel = 1000;

// Gives a pointer into the list itself, or null. Adding to or erasing from the list can leave that
// pointer dangling, so use it before such a change.
template <class List, class Predicate>
auto* FindFirst(List& list, Predicate matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? nullptr : &*found;
}

int QuantityOf(const UserCardData* line) { return line ? line->quantity : 0; }

// Adds to each line that matches, not just the first. The sum is made in 64 bits and clamped, so a
// full line stays at the largest int instead of overflowing. A negative quantity takes away, and a
// line that reaches zero stays in the list.
template <class Predicate>
void AddToLines(std::vector<UserCardData>& lines, const UserCardData& added, Predicate matches) {
  using Limits = std::numeric_limits<int>;
  if (std::ranges::none_of(lines, matches)) return lines.push_back(added);
  for (UserCardData& line : lines) {
    if (!matches(line)) continue;
    line.quantity =
        std::clamp<std::int64_t>(std::int64_t{line.quantity} + added.quantity, Limits::min(), Limits::max());
  }
}

}  // namespace

// 0 to 999 xp is level 1, and 2500 xp is level 3.
int UserData::GetLevel() const { return xp / kXpPerLevel + 1; }

const UserDeckData* UserData::GetDeck(std::string_view tid) const {
  return FindFirst(decks, [&](const UserDeckData& deck) { return deck.tid == tid; });
}

const UserCardData* UserData::GetCard(std::string_view tid, std::string_view variant) const {
  return FindFirst(cards, [&](const UserCardData& line) { return line.tid == tid && line.variant == variant; });
}

const UserCardData* UserData::GetPack(std::string_view tid) const {
  return FindFirst(packs, [&](const UserCardData& line) { return line.tid == tid; });
}

int UserData::GetCardQuantity(const CardData& card, const VariantData& variant) const {
  return GetCardQuantity(card.id, variant.id, variant.is_default);
}

// For the default variant, a line with no variant counts as well. The first line that fits gives
// the quantity; later ones are not added to it.
int UserData::GetCardQuantity(std::string_view tid, std::string_view variant, bool default_variant) const {
  return QuantityOf(FindFirst(cards, [&](const UserCardData& line) {
    return line.tid == tid && (line.variant == variant || (default_variant && line.variant.empty()));
  }));
}

int UserData::GetPackQuantity(std::string_view tid) const { return QuantityOf(GetPack(tid)); }

// Counts a card once however many variants it has, and also when its quantity is zero.
int UserData::CountUniqueCards() const {
  std::set<std::string_view> ids;
  for (const UserCardData& line : cards) ids.insert(line.tid);
  return static_cast<int>(ids.size());
}

int UserData::CountCardType(const VariantData& variant) const {
  return static_cast<int>(std::ranges::count(cards, std::string_view(variant.id), &UserCardData::variant));
}

// One line must hold the whole quantity: two lines of 2 and 1 do not make 3.
bool UserData::HasCard(std::string_view card_tid, std::string_view variant, int quantity) const {
  return std::ranges::any_of(cards, [&](const UserCardData& line) {
    return line.tid == card_tid && line.variant == variant && line.quantity >= quantity;
  });
}

bool UserData::HasPack(std::string_view pack_tid, int quantity) const {
  return std::ranges::any_of(
      packs, [&](const UserCardData& line) { return line.tid == pack_tid && line.quantity >= quantity; });
}

bool UserData::HasReward(std::string_view reward_id) const { return std::ranges::count(rewards, reward_id) > 0; }

bool UserData::HasFriend(std::string_view username) const { return std::ranges::count(friends, username) > 0; }

// Replaces the first deck with the same `tid`, or appends. The search reads `deck.tid`, so it must
// come before the move.
void UserData::SetDeck(UserDeckData deck) {
  UserDeckData* known = FindFirst(decks, [&](const UserDeckData& other) { return other.tid == deck.tid; });
  (known ? *known : decks.emplace_back()) = std::move(deck);
}

void UserData::AddDeck(UserDeckData deck) {
  // The cards are read before the deck is moved into the list.
  for (const UserCardData& line : deck.cards) AddCard(line.tid, line.variant, 1);
  decks.push_back(std::move(deck));
}

void UserData::AddCard(std::string tid, std::string variant, int quantity) {
  // `tid` and `variant` are copied into the new line, not moved, because the predicate still
  // compares with them.
  AddToLines(cards, {tid, variant, quantity},
             [&](const UserCardData& line) { return line.tid == tid && line.variant == variant; });
}

void UserData::AddPack(std::string tid, int quantity) {
  AddToLines(packs, {tid, "", quantity}, [&](const UserCardData& line) { return line.tid == tid; });
}

void UserData::AddReward(std::string tid) {
  if (!HasReward(tid)) rewards.push_back(std::move(tid));
}

void UserData::AddFriend(std::string username) {
  if (!HasFriend(username)) friends.push_back(std::move(username));
}

// Takes out the first match, which is enough for names added through AddFriend(), as it refuses
// duplicates. An unknown name changes nothing.
void UserData::RemoveFriend(std::string_view username) {
  if (const auto found = std::ranges::find(friends, username); found != friends.end()) friends.erase(found);
}

}  // namespace DravikEngine
