// The records of a match's messages. docs/protocol.md says which GameAction code carries which.
// A `..._uid` is a card's uid, or "" for none; `player_id` and `target_id` are seats, or -1 for none.
#pragma once

#include <memory>
#include <string>

#include "base/binary.h"
#include "match/data/game_action.h"
#include "match/model/slot.h"

namespace DravikEngine {

class Game;

// A whole match inside a record: the length of its object form, and unless that is 0, the form as a byte array.
class GameSnapshot {
 public:
  // For sending. The match stays its owner's.
  GameSnapshot(const Game* game = nullptr) : to_send_(game) {}

  // Null when the sender could not write its match, or this side cannot read it.
  const std::shared_ptr<Game>& Received() const { return received_; }

  void Encode(WireWriter& writer) const;
  void Decode(WireReader& reader);

 private:
  const Game* to_send_;
  std::shared_ptr<Game> received_;
};

struct MsgPlayerConnect {
  std::string user_id;
  std::string username;
  std::string game_uid;
  int nb_players = 0;
  bool observer = false;
  DRAVIK_FIELDS(user_id, username, game_uid, nb_players, observer)
};

struct MsgAfterConnected {
  bool success = false;
  int player_id = 0;
  GameSnapshot game_data;
  DRAVIK_FIELDS(success, player_id, game_data)
};

struct MsgRefreshAll {
  GameSnapshot game_data;
  DRAVIK_FIELDS(game_data)
};

struct MsgPlayCard {
  std::string card_uid;
  Slot slot;
  DRAVIK_FIELDS(card_uid, slot)
};

struct MsgCard {
  std::string card_uid;
  DRAVIK_FIELDS(card_uid)
};

struct MsgPlayer {
  int player_id = 0;
  DRAVIK_FIELDS(player_id)
};

struct MsgAttack {
  std::string attacker_uid;
  std::string target_uid;
  int damage = 0;  // Always 0, here and below: the next snapshot shows the damage.
  DRAVIK_FIELDS(attacker_uid, target_uid, damage)
};

struct MsgAttackPlayer {
  std::string attacker_uid;
  int target_id = 0;
  int damage = 0;
  DRAVIK_FIELDS(attacker_uid, target_id, damage)
};

struct MsgCastAbility {
  std::string ability_id;
  std::string caster_uid;
  std::string target_uid;
  DRAVIK_FIELDS(ability_id, caster_uid, target_uid)
};

struct MsgCastAbilityPlayer {
  std::string ability_id;
  std::string caster_uid;
  int target_id = 0;
  DRAVIK_FIELDS(ability_id, caster_uid, target_id)
};

struct MsgCastAbilitySlot {
  std::string ability_id;
  std::string caster_uid;
  Slot slot;
  DRAVIK_FIELDS(ability_id, caster_uid, slot)
};

struct MsgSecret {
  std::string secret_uid;
  std::string triggerer_uid;
  DRAVIK_FIELDS(secret_uid, triggerer_uid)
};

struct MsgInt {
  int value = 0;
  DRAVIK_FIELDS(value)
};

struct MsgChat {
  int player_id = 0;
  std::string msg;
  DRAVIK_FIELDS(player_id, msg)
};

}  // namespace DravikEngine
