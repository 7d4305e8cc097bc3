// What the tournament platform's replies hold. The requests give these records the names by which callers know them.
#pragma once

#include <optional>

#include "services/replies.h"

namespace Assets::Script::Services::API_Service::MiniGame::Records {

template <class Result>
using Reply = Envelope<Result, std::string, JsonValue>;

struct PricePart {
  std::string coin;
  int amount = 0, coin_id = 0;
  DRAVIK_FIELDS(coin, amount, coin_id)
};

// A part that is absent has the amount 0.
struct EntryPrice {
  PricePart zkt, usdt;
  DRAVIK_FIELDS(zkt, usdt)
};

struct Prize {
  std::string coin;
  std::string type;  // "percent" when the amount is a share of the pool.
  int amount = 0, coin_id = 0;
  DRAVIK_FIELDS(coin, type, amount, coin_id)
};

struct Prizes {
  std::vector<Prize> rank_1, rank_2, rank_3;
  DRAVIK_FIELDS(rank_1, rank_2, rank_3)
};

// The names that each list of tournaments gives to prices and prizes.
struct PricesAndPrizes {
  using Zkt = PricePart;
  using Usdt = PricePart;
  using Entry_priceData = EntryPrice;
  using Rank1 = Prize;
  using Rank2 = Prize;
  using Rank3 = Prize;
  using GetRewardRankRoot = Prizes;
};

// The members that every record of a tournament has.
struct TournamentRow {
  int id = 0, game_id = 0;
  std::string name, description, rewards, start_time, finish_time;
  JsonValue participants;
  std::string entry_price;  // JSON inside a text.
  DateTime created_at, updated_at;
  bool is_joined = false;
};

struct ListedTournament : TournamentRow {
  // A text that is absent or unreadable gives a price of 0, or no prizes; an unreadable one is logged.
  void CalculateEntry_priceData();
  Prizes GetRewards() const;

  std::string rewards_app;  // JSON inside a text.
  EntryPrice entry_priceData;
};

struct Game {
  int id = 0, game_category_id = 0;
  std::string name, description, image, rank;
  int is_active = 0, is_special = 0;
  std::string version, sign;
  DateTime created_at, updated_at;
  DRAVIK_FIELDS(id, game_category_id, name, description, image, rank, is_active, is_special, version, sign, created_at,
                updated_at)
};

struct ScoreRow {
  int id = 0, user_id = 0, tournament_id = 0, rank = 0, score = 0;
  DateTime created_at, updated_at;
};

struct User {
  int id = 0;
  std::string name, username, email;
  JsonValue third_party_user_id;
  std::string status;
  JsonValue reset_password, confirm_email;
  int verified = 0;
  JsonValue email_verified_time, google_id, avatar_path, avatar, deleted_at;
  DateTime created_at, updated_at;
  DRAVIK_FIELDS(id, name, username, email, third_party_user_id, status, reset_password, confirm_email, verified,
                email_verified_time, google_id, avatar_path, avatar, deleted_at, created_at, updated_at)
};

// The reply to a sign-in or a registration, which has no envelope.
template <class SignedInUser>
struct Session {
  SignedInUser user;
  std::string access_token, token_type;
  int expires_in = 0;
  DRAVIK_FIELDS(user, access_token, token_type, expires_in)
};

}  // namespace Assets::Script::Services::API_Service::MiniGame::Records
