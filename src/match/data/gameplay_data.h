// The deployment's two single assets, each a key of the settings: the rule values, and the default effects and sounds.
#pragma once

#include "match/data/content_data.h"
#include "match/data/user_deck.h"

namespace DravikEngine {

struct FloatRange {
  float x = 0;  // The least.
  float y = 0;  // The most.

  float Draw() const;
};

struct GameplayData {
  int hp_start = 20;
  int mana_start = 1;
  int mana_per_turn = 1;
  int mana_max = 10;
  int cards_start = 5;
  int cards_per_turn = 1;
  int cards_max = 10;
  float turn_duration = 30;
  const CardData* second_bonus = nullptr;  // For the player who does not start.
  int deck_size = 30;
  int deck_duplicate_max = 2;
  float sell_ratio = 0.8f;
  AIType ai_type = AIType::Random;
  int ai_level = 10;
  FloatRange aiDelayIndevelopment;
  FloatRange aiDelayInGame;
  FloatRange aiDelayForMatchMaking;
  std::vector<const DeckData*> free_decks;
  std::vector<const DeckData*> starter_decks;
  std::vector<const DeckData*> ai_decks;
  std::vector<std::string> arena_list;
  const DeckData* test_deck = nullptr;
  const DeckData* test_deck_ai = nullptr;
  bool ai_vs_ai = false;
  DRAVIK_FIELDS(hp_start, mana_start, mana_per_turn, mana_max, cards_start, cards_per_turn, cards_max, turn_duration,
                second_bonus, deck_size, deck_duplicate_max, sell_ratio, ai_type, ai_level, aiDelayIndevelopment,
                aiDelayInGame, aiDelayForMatchMaking, free_decks, starter_decks, ai_decks, arena_list, test_deck,
                test_deck_ai, ai_vs_ai)

  // Never null: until a DataLoader has run, it holds the defaults above.
  static const GameplayData* Get();

  static int GetPlayerLevel(int xp);
  std::string GetRandomArena() const;

  // An empty id, and an empty deck, when there is none to draw.
  std::string GetRandomAIDeck() const;
  UserDeckData GetRandomAIUserDeckdata() const;

  // One line for each entry of `cards`, with no variant.
  static UserDeckData GenerateDeck(std::string tid, std::string title, const CardData* hero,
                                   const std::vector<const CardData*>& cards);
};

// Any of these may be empty.
struct AssetData {
  std::string card_spawn_fx, card_destroy_fx, card_attack_fx, card_damage_fx, card_exhausted_fx;
  std::string player_damage_fx, damage_fx, play_card_fx, play_card_other_fx, play_secret_fx, play_secret_other_fx;
  std::string dice_roll_fx, hover_text_box, new_turn_fx, win_fx, lose_fx, tied_fx;
  std::string card_spawn_audio, card_destroy_audio, card_attack_audio, card_move_audio, card_damage_audio;
  std::string player_damage_audio, hand_card_click_audio, new_turn_audio, win_audio, defeat_audio;
  std::string win_music, defeat_music;
  DRAVIK_FIELDS(card_spawn_fx, card_destroy_fx, card_attack_fx, card_damage_fx, card_exhausted_fx, player_damage_fx,
                damage_fx, play_card_fx, play_card_other_fx, play_secret_fx, play_secret_other_fx, dice_roll_fx,
                hover_text_box, new_turn_fx, win_fx, lose_fx, tied_fx, card_spawn_audio, card_destroy_audio,
                card_attack_audio, card_move_audio, card_damage_audio, player_damage_audio, hand_card_click_audio,
                new_turn_audio, win_audio, defeat_audio, win_music, defeat_music)

  // Never null.
  static const AssetData* Get();
};

}  // namespace DravikEngine
