// The game client's "refresh" handler. An input damages the messages of a real match, and after each one the copy is
// asked what the match screen asks it.
#include "apps/bot/wire_client.h"
#include "client/game_client.h"
#include "fuzz/fuzz_support.h"
#include "match/data/ability_data.h"
#include "match/data/gameplay_data.h"
#include "match/rules/game_logic.h"
#include "net/dravik_network.h"
#include "net/messages.h"

namespace DravikEngine::Testing {
namespace {

using Bot::Encode;
using Client::GameClient;

// Bounds the work of one input, however many bytes it has.
constexpr int kMostMessages = 8;
constexpr int kTurnsPlayed = 12;

void PlayTurn(Gameplay::GameLogic& logic, Game& game) {
  // Twenty updates of 1 each let whatever the turn or a card has started move on before the next
  // card is tried.
  const auto resolve = [&] {
    for (int i = 0; i < 20; ++i) logic.Update(1);
  };
  resolve();
  // Walks a copy, because a played card leaves the hand during the loop.
  for (Card* card : Pile(game.GetActivePlayer()->cards_hand)) {
    for (const Slot slot : Slot::GetAll()) logic.PlayCard(card, slot);
    resolve();
    // Drops a choice that the card may still be waiting for, so that it does not stand in the way
    // of the next card.
    logic.CancelSelection();
  }
  // Asks for the next step only while turn_count is below 6. Later calls go on playing from the
  // active player's hand.
  if (game.turn_count < kTurnsPlayed / 2) logic.NextStep();
}

struct MatchWorld : FuzzWorld {
  MatchWorld() {
    loop.Spawn<DravikNetwork>();
    // A fixed seed gives the same match in each run, so a saved input meets the same snapshot
    // again.
    Random::Seed(1);
    Gameplay::GameLogic logic(&game);
    for (Player& player : game.players) logic.SetPlayerDeck(&player, GameplayData::Get()->test_deck);
    logic.StartGame();
    for (int turn = 0; turn < kTurnsPlayed && !game.HasEnded(); ++turn) PlayTurn(logic, game);
    snapshot = WriteObject(game);
  }

  Game game{"duel", 2};
  Bytes snapshot;
};

Bytes AnyMessage(const MatchWorld& world, FuzzedDataProvider& input) {
  // Covers both seats of the duel, 0 and 1, and one number beyond them on either side.
  const int seat = input.ConsumeIntegralInRange(-1, 2);
  const int kind = input.ConsumeIntegralInRange(0, 3);
  if (kind < 2) {
    const Bytes snapshot = Damaged(world.snapshot, input);
    // Measured after the damage, so the length agrees with the bytes and the reader gets as far as
    // the damaged content.
    const auto length = static_cast<int>(snapshot.size());
    return kind == 0 ? Encode(GameAction::Connected, true, seat, length, snapshot)
                     : Encode(GameAction::RefreshAll, length, snapshot);
  }

  const auto code = input.ConsumeIntegralInRange<std::uint16_t>(GameAction::ChatMessage, GameAction::ServerMessage);
  const std::string card = world.game.players[0].hero->uid;
  const std::string ability = AbilityData::GetAll().front()->id;
  // Enough of anything, in either order of texts and numbers, for each record to find its fields.
  return Damaged(kind == 2 ? Encode(code, ability, card, card, seat, seat) : Encode(code, card, seat, seat, seat),
                 input);
}

// Most results are dropped: the point is that the questions can be asked of a card read from
// damaged bytes.
void LookAt(const Game& game, Card* card) {
  card->GetAttack();
  card->GetHP();
  card->GetMana();
  Require(card->Data() && card->Variant(), "a card has a definition and a variant");
  for (const AbilityData* ability : card->GetAbilities()) game.CanCastAbility(card, ability);
  for (const Slot slot : Slot::GetAll()) {
    game.CanPlayCard(card, slot);
    game.CanMoveCard(card, slot);
    game.CanAttackTarget(card, game.GetSlotCard(slot));
  }
  game.CanAttackTarget(card, game.GetOpponentPlayer(card->player_id));
}

void LookAt(const GameClient& client) {
  client.IsYourTurn();
  const Game* game = client.GetGameData();
  if (!game) return;
  for (const Player& player : game->players) {
    for (const auto pile : {&Player::cards_hand, &Player::cards_board, &Player::cards_equip}) {
      for (Card* card : player.*pile) LookAt(*game, card);
    }
  }
}

void Listen(MatchWorld& world, FuzzedDataProvider& input) {
  GameClient& client = world.loop.Spawn<GameClient>();
  // Lets the new client start before it is given messages.
  world.loop.Step(0);
  client.onRefreshAll.Subscribe([&] { LookAt(client); });
  client.onConnectGame.Subscribe([&] { LookAt(client); });

  for (int i = 0; i < kMostMessages && input.remaining_bytes() > 0; ++i) {
    const Bytes message = AnyMessage(world, input);
    WireReader reader(message);
    try {
      // Called directly, so no connection is needed to deliver the message.
      client.OnReceiveRefresh(kServerId, reader);
    } catch (const DataError&) {
      // The message layer drops it.
    }
  }
  client.Remove();
  // Carries out the removal now, since the loop is shared and the next input spawns a client of
  // its own.
  world.loop.Step(0);
}

}  // namespace
}  // namespace DravikEngine::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace DravikEngine::Testing;
  // Built once, as playing the match for each input would be slow. Listen damages copies of its
  // snapshot.
  static MatchWorld world;
  FuzzedDataProvider input(data, size);
  Listen(world, input);
  return 0;
}
