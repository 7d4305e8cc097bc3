// UserData: a player's record, as the account back end sends it or a local account's save file holds it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/binary.h"
#include "match/data/user_deck.h"

namespace DravikEngine {

struct UserData {
  static constexpr ObjectType kObjectType{"UserData", 1};
  static constexpr bool kAbsentWhenEmpty = true;

  std::string id;
  std::string username;
  std::string email;
  std::string avatar;
  std::string cardback;
  int permission_level = 1;
  int validation_level = 1;  // 0 until the e-mail address is confirmed.
  int coins = 10000;
  int xp = 0;
  int elo = 1000;
  int usdt = 0;
  int matches = 0;
  int victories = 0;
  int defeats = 0;
  std::vector<UserCardData> cards;
  std::vector<UserCardData> packs;
  std::vector<UserDeckData> decks;
  std::vector<std::string> rewards;
  std::vector<std::string> avatars;
  std::vector<std::string> cardbacks;
  std::vector<std::string> friends;
  std::string deck_access;  // When the two paid rights end.
  std::string leaderboard_access;
  TimeSpan deck_accessLeft{};  // How long they had left at `server_time`; negative once they have ended.
  TimeSpan leaderboard_accessLeft{};
  int zkt = 0;
  std::string server_time;
  DRAVIK_FIELDS(id, username, email, avatar, cardback, permission_level, validation_level, coins, xp, elo, usdt,
                matches, victories, defeats, cards, packs, decks, rewards, avatars, cardbacks, friends, deck_access,
                leaderboard_access, deck_accessLeft, leaderboard_accessLeft, zkt, server_time)

  int GetLevel() const;
  const std::string& GetAvatar() const { return avatar; }
  const std::string& GetCardback() const { return cardback; }
  std::string GetCoinsString() const { return std::to_string(coins); }

  // Null when there is none. The pointer lasts until the record is next changed.
  const UserDeckData* GetDeck(std::string_view tid) const;
  const UserCardData* GetCard(std::string_view tid, std::string_view variant) const;
  const UserCardData* GetPack(std::string_view tid) const;

  // A line that names no variant counts as the default one.
  int GetCardQuantity(const CardData& card, const VariantData& variant) const;
  int GetCardQuantity(std::string_view tid, std::string_view variant, bool default_variant = false) const;
  int GetPackQuantity(std::string_view tid) const;
  int CountUniqueCards() const;
  // Lines, not copies.
  int CountCardType(const VariantData& variant) const;

  // Here the variant must be the very same.
  bool HasCard(std::string_view card_tid, std::string_view variant, int quantity = 1) const;
  bool HasPack(std::string_view pack_tid, int quantity = 1) const;
  bool HasReward(std::string_view reward_id) const;
  bool HasFriend(std::string_view username) const;
  // A deck may hold cards that its player does not own.
  bool HasDeckCards(const UserDeckData&) const { return true; }
  bool IsDeckValid(const UserDeckData& deck) const { return deck.IsValid(); }

  void SetDeck(UserDeckData deck);
  // Also adds one copy of each line's card to the collection.
  void AddDeck(UserDeckData deck);
  // A negative quantity takes away.
  void AddCard(std::string tid, std::string variant, int quantity);
  void AddPack(std::string tid, int quantity);
  void AddReward(std::string tid);
  void AddFriend(std::string username);
  void RemoveFriend(std::string_view username);

  bool operator==(const UserData&) const = default;
};

// A record is shared, so that a screen's stays valid when a newer one is loaded. Null stands for none.
using UserDataPtr = std::shared_ptr<UserData>;

}  // namespace DravikEngine
