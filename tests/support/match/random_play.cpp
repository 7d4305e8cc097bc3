/*
 * Plays one random match on two engines side by side and checks the whole state after each step. A
 * round lists the legal moves, tries a few wild ones on the paced engine alone, then makes one
 * legal move on both. The checks throw Broken, which becomes a text in FindInconsistency and
 * FindDifference and a failed assertion in PlayRandomMatch. Decks, moves and the engines' seeds
 * all come from Random, so the order of draws is part of what a seed reproduces.
 */
#include "support/match/random_play.h"

#include <tuple>

#include "match/data/content_data.h"
#include "support/match/moves.h"

namespace DravikEngine::Testing {
namespace {

using Gameplay::GameLogic;

// ProblemOf catches this type alone, so an error thrown by other code is not mistaken for a
// finding. PlayRandomMatch catches the base class and reports both.
struct Broken : std::runtime_error {
  using runtime_error::runtime_error;
};

void Require(bool holds, std::string_view problem) {
  if (!holds) throw Broken(std::string(problem));
}

// Puts the place before the problem, as in "a clone: a card is in two piles".
void RequireEmpty(const std::string& problem, std::string_view where) {
  if (!problem.empty()) throw Broken(fmt::format("{}: {}", where, problem));
}

// Gives the first problem only, since the first Require that fails ends the check.
std::string ProblemOf(auto check) {
  try {
    check();
    return "";
  } catch (const Broken& broken) {
    return broken.what();
  }
}

// Counts how often each key occurs: for keys 3, 5, 3 the count of 3 is 2, so the result is false.
// An empty list passes.
bool AllDiffer(const auto& list, auto key) {
  return std::ranges::all_of(
      list, [&](const auto& each) { return std::ranges::count(list, std::invoke(key, each), key) == 1; });
}

// Own and ongoing lists are checked apart, so one trait or status may stand in both.
void CheckTraitsAndStatuses(const TraitsAndStatuses& holder) {
  Require(AllDiffer(holder.traits, &CardTrait::id) && AllDiffer(holder.ongoing_traits, &CardTrait::id),
          "a trait is listed twice");
  Require(AllDiffer(holder.status, &CardStatus::type) && AllDiffer(holder.ongoing_status, &CardStatus::type),
          "a status is listed twice");
  Require(!holder.HasStatus(StatusType::None), "a status has no type");
}

void CheckAbilities(const Card& card) {
  const std::vector<const AbilityData*>& assets = card.GetAbilities();
  const std::size_t own = card.abilities.size();
  Require(assets.size() == own + card.abilities_ongoing.size(), "a card's abilities are not those of its ids");
  // The assets must follow the ids in order, own ones first. With two own and one ongoing, asset 2
  // is compared with abilities_ongoing[0].
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const Id id = i < own ? card.abilities[i] : card.abilities_ongoing[i - own];
    Require(assets[i]->key == id, "a card's abilities are not those of its ids");
  }
  std::uint64_t triggers = 0;
  for (const AbilityData* ability : assets) triggers |= Card::TriggerBit(ability->trigger);
  // The card's answer must be exact both ways: true for a trigger that one of its abilities has,
  // and false for the rest.
  for (unsigned bit = 0; bit < 64; ++bit) {
    Require(card.MayHaveAbility(static_cast<AbilityTrigger>(bit)) == ((triggers >> bit & 1) != 0),
            "a card does not know which triggers its abilities have");
  }
}

void CheckPlayer(const Game& game, const Player& player) {
  CheckTraitsAndStatuses(player);
  for (const Card* card : player.cards_all) {
    Require(card->player_id == player.player_id, "a card is with another player than its owner");
    // A lookup by uid gives one card, so of two cards that share a uid at least one fails here.
    // The slot check below works the same way.
    Require(game.GetCard(card->uid) == card, "two cards share a uid");
    CheckTraitsAndStatuses(*card);
    CheckAbilities(*card);
  }
  Require(!player.hero || player.GetCard(player.hero->uid) == player.hero, "the hero is not in cards_all");

  // Marks cards by their place in cards_all. The check of GetCard must come before PlaceOf, which
  // is asked only about cards known to be in that list. A card that is twice in one pile fails
  // too.
  std::vector<bool> seen(player.cards_all.size());
  for (const auto pile : Player::kPiles) {
    for (const Card* card : player.*pile) {
      Require(player.GetCard(card->uid) == card, "a pile holds a card that is not in cards_all");
      Require(!seen[player.cards_all.PlaceOf(card)], "a card is in two piles");
      seen[player.cards_all.PlaceOf(card)] = true;
    }
  }
  for (const Card* card : player.cards_board) {
    Require(card->slot.IsValid() && card->slot.p == player.player_id, "a board card is not on its owner's side");
    Require(game.GetSlotCard(card->slot) == card, "two cards share a slot");
  }
}

auto TraitsAndStatusesOf(const TraitsAndStatuses& holder) {
  return std::tie(holder.traits, holder.ongoing_traits, holder.status, holder.ongoing_status);
}

void CompareCards(const Card& a, const Card& b) {
  // Were both sides the same object, every comparison below would pass without proving anything.
  Require(&a != &b, "a card is shared");
  // The cast limits this comparison to the CardValues part; the lists are compared separately
  // below.
  Require(static_cast<const CardValues&>(a) == b, "a card's values");
  Require(TraitsAndStatusesOf(a) == TraitsAndStatusesOf(b), "a card's traits or statuses");
  Require(a.abilities == b.abilities && a.abilities_ongoing == b.abilities_ongoing, "a card's abilities");
}

void ComparePlayers(const Player& a, const Player& b) {
  const auto values = [](const Player& p) {
    // Heroes are compared by uid, because each match has its own card objects. No hero counts as a
    // default Uid.
    return std::tuple(p.player_id, p.is_ai, p.ai_level, p.hp, p.hp_max, p.mana, p.mana_max, p.kill_count,
                      p.hero ? p.hero->uid : Uid());
  };
  Require(values(a) == values(b), "a player's values");
  Require(TraitsAndStatusesOf(a) == TraitsAndStatusesOf(b), "a player's traits or statuses");
  Require(a.cards_all.size() == b.cards_all.size(), "the number of cards");
  // Cards are paired by place, so a copy must also keep the order of cards_all. The size check
  // above keeps the index in range.
  for (std::size_t i = 0; i < a.cards_all.size(); ++i) CompareCards(*a.cards_all[i], *b.cards_all[i]);
  for (const auto pile : Player::kPiles) {
    Require(std::ranges::equal(a.*pile, b.*pile, {}, &Card::uid, &Card::uid), "a pile");
  }
}

// Any command at all that would get past the match server's checks of turn and ownership.
Move WildMove(const Game& game) {
  const auto any_card = [](const Player& player) {
    const Pile& pile = player.*Random::Pick(Player::kPiles);
    return pile.empty() ? player.cards_all[Random::Next(static_cast<int>(player.cards_all.size()))]
                        : Random::Pick(pile);
  };
  const Card* own = any_card(*game.GetActivePlayer());
  const Card* target = any_card(Random::Pick(game.players));
  const Slot slot(Random::Next(0, 7), Random::Next(0, 2), Random::Next(-1, 3));
  const AbilityData* ability = own->GetAbilities().empty() || Random::Next(2) ? Random::Pick(AbilityData::GetAll())
                                                                              : Random::Pick(own->GetAbilities());
  // The list of legal moves has such a card with Slot::None. With a drawn slot the same play would
  // not be found there, and would be tried as an illegal move.
  const bool takes_slot = own->Data()->IsBoardCard() || own->Data()->IsRequireTarget();

  using namespace Moves;
  const std::array answers = {Select(target),
                              Select(Random::Pick(game.players)),
                              Select(slot),
                              Choose(Random::Next(-1, 4)),
                              Pay(Random::Next(-1, 12)),
                              Cancel()};
  const std::array actions = {Play(own, takes_slot ? slot : Slot::None), MoveTo(own, slot), Attack(own, target),
                              Attack(own, Random::Pick(game.players)), Cast(own, ability)};
  // While a selection is open, only answers are drawn. Otherwise an answer is still drawn now and
  // then, to try one that nothing asked for.
  return game.selector != SelectorType::None || Random::Next(4) == 0 ? Random::Pick(answers) : Random::Pick(actions);
}

// Pairs game_ and logic_, which may pause, with twin_ and twin_logic_, which must not differ once
// the queue is at rest. The public fields tell PlayRandomMatch where a run stopped.
class RandomMatch {
 public:
  explicit RandomMatch(const RandomPlay& play) : play_(play) { twin_logic_.SetData(&twin_); }

  void Run() {
    // Must precede the decks, so that random ones follow from the seed as well.
    Random::Seed(play_.seed);
    for (Player& player : game_.players) {
      const DeckData* deck = player.player_id == 0 ? play_.first_deck : play_.second_deck;
      deck ? logic_.SetPlayerDeck(&player, deck) : logic_.SetPlayerDeck(&player, RandomDeck());
    }
    // The twin gets its cards by cloning, because a second call of RandomDeck would make new
    // draws.
    Game::Clone(game_, twin_);
    for (Player& player : twin_.players) player.deck = game_.players[player.player_id].deck;
    DoOnBoth([](GameLogic& logic) { logic.StartGame(); });

    // An ended match has no legal moves, so MakeLegalMove would have nothing to pick from.
    for (moves_made = 0; moves_made < play_.max_moves && !game_.HasEnded(); ++moves_made) {
      ListLegalMoves(game_, legal_);
      TryIllegalMoves();
      MakeLegalMove();
    }
  }

  int moves_made = 0;
  std::string doing = "start";

 private:
  void TryIllegalMoves() {
    constexpr int kTries = 4;
    for (int i = 0; i < kTries; ++i) {
      const Move move = WildMove(game_);
      // A draw that happens to be legal is skipped and not replaced, so a round may try fewer than
      // four.
      if (std::ranges::count(legal_, move) > 0) continue;
      doing = Describe(game_, move);
      Apply(logic_, move);
      // snapshot_ still holds the state after the last checked step. Since nothing may change, the
      // twin need not see the move, and legal_ stays valid for MakeLegalMove.
      Require(!logic_.IsResolving() && WriteObject(game_) == snapshot_, "an illegal move changed the match");
    }
  }

  void MakeLegalMove() {
    // Stepping sideways is most of the list, and gets a match nowhere.
    Move move = Random::Pick(legal_);
    // One more draw makes these rarer without ruling them out: if they are 80% of the list, they
    // are picked 64% of the time.
    if (move.type == GameAction::Move) move = Random::Pick(legal_);
    doing = Describe(game_, move);
    // A copy is needed, because CheckStep overwrites snapshot_ during the move.
    const Bytes before = snapshot_;
    // DoOnBoth has to run first, as it renews snapshot_. A pause alone also counts as acceptance.
    Require(DoOnBoth([&](GameLogic& logic) { Apply(logic, move); }) || snapshot_ != before, "a legal move was refused");
  }

  // Both engines get the same random numbers. Returns whether the paced one had to pause.
  bool DoOnBoth(auto command) {
    const std::uint64_t seed = Random::Bits();
    Random::Seed(seed);
    command(logic_);
    const bool paused = logic_.IsResolving();
    CheckStep();
    // The paced engine comes to rest before the twin starts, so the two are compared only at the
    // end of a command. An after_step that draws random numbers would run between these steps and
    // could drive the engines apart.
    for (int steps = 0; logic_.IsResolving(); ++steps) {
      Require(steps < 1000, "the queue does not come to rest");
      logic_.Update(1);
      CheckStep();
    }
    Random::Seed(seed);
    command(twin_logic_);
    RequireEmpty(FindDifference(game_, twin_), "the engine without pauses");
    return paused;
  }

  void CheckStep() {
    // The match itself comes first, so that a problem found later belongs to the copy.
    RequireEmpty(FindInconsistency(game_), "the match");

    Game::Clone(game_, copy_);
    RequireEmpty(FindInconsistency(copy_) + FindDifference(game_, copy_), "a clone");

    snapshot_ = WriteObject(game_);
    Game read;
    ReadObject(snapshot_, read);
    RequireEmpty(FindInconsistency(read) + FindDifference(game_, read), "a snapshot");
    for (const Player& player : game_.players) {
      // Compared here because FindDifference leaves the history out, so that a clone or the twin
      // may lack it.
      Require(player.history_list == read.players[player.player_id].history_list, "a snapshot: the history");
    }
    // Runs last, and so sees only states that passed the checks above.
    if (play_.after_step) play_.after_step(game_);
  }

  const RandomPlay& play_;
  Game game_{"random", 2};
  GameLogic logic_{&game_};
  Game twin_;
  GameLogic twin_logic_{/*is_ai=*/true};
  Game copy_;
  Bytes snapshot_;
  std::vector<Move> legal_;
};

}  // namespace

std::string FindInconsistency(const Game& game) {
  return ProblemOf([&] {
    for (const Player& player : game.players) CheckPlayer(game, player);
  });
}

std::string FindDifference(const Game& source, const Game& copy) {
  return ProblemOf([&] {
    // Compares the GameValues part alone; what the seats hold follows below.
    Require(static_cast<const GameValues&>(source) == copy, "the match's values");
    Require(source.players.size() == copy.players.size(), "the number of seats");
    for (std::size_t i = 0; i < source.players.size(); ++i) ComparePlayers(source.players[i], copy.players[i]);
  });
}

UserDeckData RandomDeck() {
  std::vector<const CardData*> heroes, others;
  for (const CardData* card : CardData::GetAll()) (card->type == CardType::Hero ? heroes : others).push_back(card);
  UserDeckData deck("random", "Random");
  // Content without heroes gives a deck without one. The other cards are drawn independently, so
  // one may occur several times.
  if (!heroes.empty()) deck.hero = UserCardData(Random::Pick(heroes), VariantData::GetDefault());
  while (deck.cards.size() < 20) deck.cards.emplace_back(Random::Pick(others), Random::Pick(VariantData::GetAll()));
  return deck;
}

testing::AssertionResult PlayRandomMatch(const RandomPlay& play) {
  // Stands outside the try block, so that its progress can still be read once Run has thrown.
  RandomMatch match(play);
  try {
    match.Run();
    return testing::AssertionSuccess();
  } catch (const std::runtime_error& error) {
    return testing::AssertionFailure() << fmt::format("seed {}, move {} ({}): {}", play.seed, match.moves_made,
                                                      match.doing, error.what());
  }
}

}  // namespace DravikEngine::Testing
