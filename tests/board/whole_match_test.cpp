// Matches played to the end panel with nothing but the pointer.
#include "base/random.h"
#include "board/board_slot.h"
#include "config/settings.h"
#include "hud/end_game_panel.h"
#include "support/board/match_screen.h"
#include "support/match/moves.h"

namespace DravikEngine::Testing {
namespace {

using namespace Client;

class WholeMatch : public MatchScreenTest, public testing::WithParamInterface<const char*> {
 protected:
  // A player with no plan: any card, then any attack, and the turn ends when nothing is left.
  Move ChooseMove(Game& game) {
    // Shuffling and then taking the first move of each type gives a random move within a fixed
    // order of types. With two cards to play and one attack, one of the two plays is chosen and
    // the attack waits for a later call. Answers to a selector come before both.
    std::vector<Move> moves;
    ListLegalMoves(game, moves);
    Random::Shuffle(moves);
    for (const std::uint16_t type : {GameAction::SelectCard, GameAction::SelectChoice, GameAction::SelectCost,
                                     GameAction::PlayCard, GameAction::AttackPlayer, GameAction::Attack}) {
      if (const auto move = std::ranges::find(moves, type, &Move::type); move != moves.end()) return *move;
    }
    // No listed move fits. The turn ends, unless a selector is open, which has to be cancelled
    // first.
    return game.selector == SelectorType::None ? Moves::EndTurn() : Moves::Cancel();
  }

  Vec2 PointOf(Slot slot) {
    if (slot.IsPlayerSlot()) return CentreOf(slot.p == kMe ? "own_zone" : "other_zone");
    return Camera::WorldToScreen(BSlot::Get(slot)->GetPosition(slot));
  }

  void Answer(const Move& move, SelectorType selector) {
    if (move.type == GameAction::CancelSelect) return Click("Cancel");
    switch (selector) {
      case SelectorType::SelectorCard: return Click("card_selector/select");
      case SelectorType::SelectorChoice: return Click(fmt::format("option_{}", move.value));
      case SelectorType::SelectorCost: return Click("cost_selector/OK");
      default: return Click(ViewOf(move.target));
    }
  }

  void Make(const Move& move) {
    // While a selector is open, the move is an answer to it and is clicked there, not dragged on
    // the board.
    if (Match().selector != SelectorType::None) return Answer(move, Match().selector);
    switch (move.type) {
      case GameAction::PlayCard: return Drag(HandCard::Get(move.card), PointOf(move.slot));
      case GameAction::Attack: return Drag(ViewOf(move.card), ViewOf(move.target));
      case GameAction::AttackPlayer: return Drag(ViewOf(move.card), "other_zone");
      default: return Click("end_turn");
    }
  }

  bool IsMyMove() const { return Match().IsPlayerTurn(&Seat(kMe)) && Match().phase == GamePhase::Main; }

  // Until the match has stood still for as long as a view takes to die and its row to close.
  void AwaitRest() {
    // The empty start differs from a written state, so at least one wait of 2.4 seconds is made.
    // The loop ends when two snapshots that far apart are equal.
    for (Bytes before; before != State();) {
      before = State();
      loop.RunFor(2.4);
    }
  }

  // All but the clock.
  Bytes State() const {
    // A clone, so that zeroing the timer does not touch the match. Left in, the running clock
    // would make the states differ each time, and AwaitRest would not end.
    const std::unique_ptr<Game> copy = Game::CloneNew(Match());
    copy->turn_timer = 0;
    return WriteObject(*copy);
  }
};

TEST_P(WholeMatch, IsPlayedByPointerAgainstTheComputer) {
  Random::Seed(7);
  Settings::Overlay(R"({"GameplayData": {"ai_level": 2, "turn_duration": 1e6}})");
  loop.frame_time = 0.05;
  StartMatch(GetParam());

  while (!Match().HasEnded()) {
    // The computer thinks on a thread of its own, in real time.
    ASSERT_TRUE(loop.RunUntil([&] { return IsMyMove() || Match().HasEnded(); }, 1e5));
    AwaitRest();
    // The turn or the match may have ended during the wait, so the condition is checked again.
    if (!IsMyMove()) continue;
    const Move move = ChooseMove(Match());
    // Taken before the move, since the text and the bytes describe the position that the move is
    // about to change.
    const std::string what = Describe(Match(), move);
    const Bytes before = State();
    Make(move);
    loop.RunFor(0.5);
    ASSERT_NE(State(), before) << "the pointer could not " << what;
  }

  ASSERT_TRUE(loop.RunUntil([] { return UI::EndGamePanel::Get()->IsFullyVisible(); }, 4));
  // Once the match has ended, current_player holds the winner. A value that is neither seat means
  // a tie.
  const int winner = Match().current_player;
  EXPECT_EQ(TextOf(UI::EndGamePanel::Get()->winner_text), winner == kMe    ? "Victory"
                                                          : winner == kFoe ? "Defeat"
                                                                           : "Tie");
  EXPECT_GT(Match().turn_count, 3);
  Screenshot(fmt::format("end_of_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Arenas, WholeMatch, testing::Values("Game", "GameRows"));

}  // namespace
}  // namespace DravikEngine::Testing
