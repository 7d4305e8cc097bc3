// A match's object form. Each card is written once, and piles name it by its place in `cards_all`; each id is spelt
// out once, and named by a number after that.
//
// The Visit functions give the order of the fields for both directions. The reader trusts nothing: seats, places and
// definitions are checked, so that whatever it accepts can be queried and drawn like any other match.
#include <cmath>

#include "match/model/game.h"

namespace DravikEngine {
namespace {

void VisitTraitsAndStatuses(auto& stream, auto& holder) {
  stream(holder.traits, holder.ongoing_traits, holder.status, holder.ongoing_status);
}

// The writer passes const objects and the reader plain ones, and this lets one Visit take both, so
// the two directions cannot differ in field order.
template <class T, class Plain>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Plain>;

void Visit(auto& stream, MaybeConst<CardTrait> auto& trait) { stream(trait.id, trait.value); }

void Visit(auto& stream, MaybeConst<CardStatus> auto& status) {
  stream(status.type, status.value, status.duration, status.permanent);
}

void Visit(auto& stream, MaybeConst<ActionHistory> auto& entry) {
  stream(entry.type, entry.card_id, entry.card_uid, entry.target_uid, entry.ability_id, entry.target_id, entry.slot);
}

void Visit(auto& stream, MaybeConst<Card> auto& card) {
  stream(card.card_id, card.uid, card.player_id, card.variant_id, card.slot, card.exhausted, card.damage, card.mana,
         card.attack, card.hp, card.mana_ongoing, card.attack_ongoing, card.hp_ongoing, card.equipped_uid);
  VisitTraitsAndStatuses(stream, card);
  stream(card.abilities, card.abilities_ongoing);
}

void Visit(auto& stream, MaybeConst<Player> auto& player) {
  stream(player.player_id, player.username, player.avatar, player.cardback, player.deck, player.is_ai, player.ai_level,
         player.connected, player.ready, player.hp, player.hp_max, player.mana, player.mana_max, player.kill_count);
  stream.Cards(player);
  VisitTraitsAndStatuses(stream, player);
  stream(player.history_list);
}

void Visit(auto& stream, MaybeConst<Game> auto& game) {
  // DRAVIK_FIELDS in GameSettings leaves out group, so it is listed here on its own.
  stream(game.game_uid, game.settings, game.settings.group, game.first_player, game.current_player, game.turn_count,
         game.turn_timer, game.state, game.phase);
  stream.Seats(game.players);
  stream(game.selector, game.selector_player_id, game.selector_ability_id, game.selector_caster_uid, game.last_played,
         game.last_target, game.last_destroyed, game.last_summoned, game.ability_triggerer, game.rolled_value,
         game.selected_value, game.ability_played, game.cards_attacked);
}

// Visit hands fields to operator(), and Write picks the form of each: a list, a type with its own
// Visit, or a plain value for ObjectWriter. The id numbers run through the whole stream, so one
// writer serves one snapshot.
class SnapshotWriter {
 public:
  explicit SnapshotWriter(ObjectWriter& out) : out_(out) {}

  void operator()(const auto&... values) { (Write(values), ...); }

  void Seats(const std::vector<Player>& players) { WriteList(players); }

  void Cards(const Player& player) {
    const CardMap& cards = player.cards_all;
    out_.WriteCount(cards.size());
    for (const Card* card : cards) Visit(*this, *card);
    // 0 stands for no hero, so places are shifted by one: place 0 goes out as 1, and the reader
    // takes the 1 off again.
    out_.WriteVarint(player.hero ? cards.PlaceOf(player.hero) + 1 : 0);
    for (const auto pile : Player::kPiles) {
      out_.WriteCount((player.*pile).size());
      for (const Card* card : player.*pile) out_.WriteVarint(cards.PlaceOf(card));
    }
  }

 private:
  template <class T>
  void Write(const T& value) {
    if constexpr (kIsA<T, std::vector> || kIsA<T, SmallSet>) {
      WriteList(value);
    } else if constexpr (requires { Visit(*this, value); }) {
      Visit(*this, value);
    } else {
      out_.Write(value);
    }
  }

  void WriteList(const auto& list) {
    out_.WriteCount(list.size());
    for (const auto& element : list) Write(element);
  }

  // 0 and its text the first time, and from then on its number.
  void Write(const Id& id) {
    // Doubling keeps resizes rare, and the added 1 covers index 0: index 5 makes room for 11
    // entries. New entries are 0, the mark of an id not yet written.
    if (id.index() >= numbers_.size()) numbers_.resize(2 * id.index() + 1);
    std::uint32_t& number = numbers_[id.index()];
    out_.WriteVarint(number);
    if (number != 0) return;
    out_.WriteText(id);
    // Counting starts at 1, as 0 announces a text. The ids a, b, a go out as 0 a, 0 b, 1.
    number = ++ids_written_;
  }

  ObjectWriter& out_;
  std::vector<std::uint32_t> numbers_;  // By Id::index.
  std::uint32_t ids_written_ = 0;
};

void Require(bool condition, const char* problem) {
  if (!condition) throw DataError(problem);
}

// Far beyond any real value, and small enough that sums of a few cannot overflow.
constexpr int kNumberLimit = 100'000'000;

void CheckNumbers(auto... numbers) {
  Require(((numbers >= -kNumberLimit && numbers <= kNumberLimit) && ...), "a stat is out of range");
}

void CheckTraitsAndStatuses(const TraitsAndStatuses& holder) {
  for (const auto* traits : {&holder.traits, &holder.ongoing_traits}) {
    for (const CardTrait& trait : *traits) CheckNumbers(trait.value);
  }
  for (const auto* statuses : {&holder.status, &holder.ongoing_status}) {
    for (const CardStatus& status : *statuses) CheckNumbers(status.value, status.duration);
  }
}

void CheckCard(const Card& card, int seat) {
  Require(card.Data(), "a card has no definition");
  Require(!card.uid.empty(), "a card has no uid");
  Require(card.player_id == seat, "a card is with the wrong player");
  CheckNumbers(card.damage, card.mana, card.attack, card.hp, card.mana_ongoing, card.attack_ongoing, card.hp_ongoing);
  CheckTraitsAndStatuses(card);
}

void CheckMatch(const Game& game) {
  // A draw leaves no active player, so -1 passes as the current seat, but only once the match has
  // ended.
  const bool drawn = game.HasEnded() && game.current_player == -1;
  Require(
      (drawn || game.GetActivePlayer()) && game.GetPlayer(game.first_player) && game.GetPlayer(game.selector_player_id),
      "there is no such seat");
  Require(std::isfinite(game.turn_timer), "the turn timer is out of range");
  CheckNumbers(game.turn_count, game.rolled_value, game.selected_value);

  std::vector<Uid> uids;
  for (const Player& player : game.players) {
    // Comparing addresses proves that player_id leads back to this very object, so two players
    // with one id cannot both pass. CheckCard relies on that id below.
    Require(game.GetPlayer(player.player_id) == &player, "a player is in the wrong seat");
    CheckNumbers(player.hp, player.hp_max, player.mana, player.mana_max, player.kill_count);
    CheckTraitsAndStatuses(player);
    // An entry without a player as its target keeps target_id at 0, which is looked up as seat 0.
    for (const ActionHistory& entry : player.history_list)
      Require(game.GetPlayer(entry.target_id), "there is no such seat");
    for (const Card* card : player.cards_all) {
      CheckCard(*card, player.player_id);
      uids.push_back(card->uid);
    }
  }
  // Sorting brings equal uids together, so one pass over neighbours finds a repeat, even between
  // cards of different players.
  std::sort(uids.begin(), uids.end());
  Require(std::ranges::adjacent_find(uids) == uids.end(), "two cards share a uid");
}

}  // namespace

// Takes values in the order SnapshotWriter gave them, since both follow the same Visit functions.
// Places and id numbers are checked as they are read, because they index into lists; stats and
// seats wait for CheckMatch, once everything is in.
class SnapshotReader {
 public:
  explicit SnapshotReader(ObjectReader& in) : in_(in) {}

  void operator()(auto&... values) { (Read(values), ...); }

  void Seats(std::vector<Player>& players) {
    const std::size_t count = in_.ReadCount();
    Require(count >= 2 && count <= kMaxSeats, "the number of seats is out of range");
    // Cards only appends, so it needs freshly made players. Their seat 0 is a placeholder until
    // Visit reads player_id.
    players.clear();
    while (players.size() < count) Read(players.emplace_back(0));
  }

  void Cards(Player& player) {
    CardMap& cards = player.cards_all;
    for (std::size_t left = in_.ReadCount(); left > 0; --left) {
      Card& card = *cards.Add();
      Read(card);
      card.LookUpAbilities();
    }
    if (const std::uint64_t hero = in_.ReadVarint()) player.hero = At(cards, hero - 1);

    // One set of marks for all piles, so a card named by the hand and again by the deck is
    // refused.
    std::vector<bool> in_pile(cards.size());
    for (const auto pile : Player::kPiles) {
      for (std::size_t left = in_.ReadCount(); left > 0; --left) {
        const std::uint64_t place = in_.ReadVarint();
        (player.*pile).push_back(At(cards, place));
        // At has already thrown for a place past the end, so the index is in range here.
        Require(!in_pile[place], "a card is in two piles");
        in_pile[place] = true;
      }
    }
  }

 private:
  static Card* At(const CardMap& cards, std::uint64_t place) {
    Require(place < cards.size(), "there is no such card");
    return cards[place];
  }

  template <class T>
  void Read(T& value) {
    if constexpr (kIsA<T, SmallSet>) {
      Read(value.values_);
    } else if constexpr (kIsA<T, std::vector>) {
      value.clear();
      // Elements are added one by one as they are read, so a large count by itself reserves no
      // memory.
      for (std::size_t left = in_.ReadCount(); left > 0; --left) Read(value.emplace_back());
    } else if constexpr (requires { Visit(*this, value); }) {
      Visit(*this, value);
    } else {
      in_.ReadInto(value);
    }
  }

  void Read(Uid& uid) {
    const std::string_view text = ReadText();
    Require(text.size() <= Uid::kMaxLength, "a uid is too long");
    uid = text;
  }

  // An id that is unknown here names no asset, and becomes the empty one: a peer must not grow the table of ids.
  void Read(Id& id) {
    const std::uint64_t number = in_.ReadVarint();
    // With two ids known, 1 and 2 name them, 0 brings a new text and 3 is refused. An unknown id
    // still takes a number, or later numbers would point at the wrong id.
    Require(number <= ids_.size(), "there is no such id");
    id = number == 0 ? ids_.emplace_back(Id::Find(ReadText())) : ids_[number - 1];
  }

  std::string_view ReadText() { return AsText(in_.ReadBytes(in_.ReadCount())); }

  ObjectReader& in_;
  std::vector<Id> ids_;
};

void Game::Encode(ObjectWriter& writer) const {
  SnapshotWriter stream(writer);
  Visit(stream, *this);
}

// Writes straight into this game, so a DataError leaves it partly or, from CheckMatch, wholly
// overwritten. The checks come last because they compare seats and uids over the whole match.
void Game::Decode(ObjectReader& reader) {
  SnapshotReader stream(reader);
  Visit(stream, *this);
  CheckMatch(*this);
}

}  // namespace DravikEngine
