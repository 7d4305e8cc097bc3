// Bodies and replies of the account back end: those of ApiClient's own requests, and those that several screens use.
#pragma once

#include <string>
#include <vector>

#include "base/date.h"
#include "base/record.h"
#include "match/data/user_deck.h"

namespace DravikEngine {

// One of `email` and `username` is empty.
struct LoginRequest {
  std::string email;
  std::string username;
  std::string password;
  DRAVIK_FIELDS(email, username, password)
};

struct AutoLoginRequest {
  std::string refresh_token;
  DRAVIK_FIELDS(refresh_token)
};

struct RegisterRequest {
  std::string email;
  std::string username;
  std::string password;
  std::string avatar;
  DRAVIK_FIELDS(email, username, password, avatar)
};

// Here and in RegisterResponse, ApiClient sets `success` and `error` itself, whatever the body says.
struct LoginResponse {
  std::string id;
  std::string username;
  std::string refresh_token;
  std::string access_token;
  int permission_level = 0;
  int validation_level = 0;
  int duration = 0;  // Seconds for which the access token is good.
  std::string version;
  std::string error;
  bool success = false;
  DRAVIK_FIELDS(id, username, refresh_token, access_token, permission_level, validation_level, duration, version, error,
                success)
};

struct RegisterResponse {
  std::string id;
  std::string username;
  std::string version;
  bool success = false;
  std::string error;
  DRAVIK_FIELDS(id, username, version, success, error)
};

// Whose a token is.
struct ValidateResponse {
  std::string id;
  std::string username;
  DRAVIK_FIELDS(id, username)
};

struct VersionResponse {
  std::string version;
  DRAVIK_FIELDS(version)
};

struct AddMatchRequest {
  std::string tid;
  std::vector<std::string> players;  // User names, by seat.
  std::string mode;
  bool ranked = false;
  int matchId = 0;  // The challenge, if the match is one.
  DRAVIK_FIELDS(tid, players, mode, ranked, matchId)
};

struct CompleteMatchRequest {
  std::string tid;
  std::string winner;  // Empty for a draw.
  DRAVIK_FIELDS(tid, winner)
};

struct RewardResponse {
  std::string tid;
  int coins = 0;
  int elo = 0;
  int xp = 0;
  std::vector<std::string> cards;
  std::vector<std::string> decks;
  DRAVIK_FIELDS(tid, coins, elo, xp, cards, decks)
};

struct MatchDataResponse {
  std::string username;
  int rank = 0;
  UserDeckData deck;
  RewardResponse reward;
  DRAVIK_FIELDS(username, rank, deck, reward)
};

struct MatchResponse {
  std::string tid;
  std::vector<std::string> players;
  DateTime start;
  DateTime end;
  std::string winner;
  bool completed = false;
  std::vector<MatchDataResponse> udata;
  DRAVIK_FIELDS(tid, players, start, end, winner, completed, udata)
};

// For selling too.
struct BuyCardRequest {
  std::string card;
  std::string variant;
  int quantity = 0;
  DRAVIK_FIELDS(card, variant, quantity)
};

struct BuyPackRequest {
  std::string pack;
  int quantity = 0;
  DRAVIK_FIELDS(pack, quantity)
};

// Its reply is an array of UserCardData.
struct OpenPackRequest {
  std::string pack;
  DRAVIK_FIELDS(pack)
};

struct RewardGainRequest {
  std::string reward;
  DRAVIK_FIELDS(reward)
};

}  // namespace DravikEngine
