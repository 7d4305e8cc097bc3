// Every effect template and a crowded table are shown once, which is what finds a slip in their QML.
#include <set>

#include "fx/effect_parts.h"
#include "fx/fx_tool.h"
#include "match/data/gameplay_data.h"
#include "support/board/match_screen.h"
#include "ui/card_ui.h"

namespace DravikEngine::Testing {
namespace {

class Looks : public MatchScreenTest {
 protected:
  // Writes the position straight into the match instead of playing it out, so costs and turn order
  // do not matter. Deal and Resolve come last, after every change, because the views are to show
  // the finished position.
  void CrowdTheTable() {
    for (const char* id : {"moss_tortoise", "magma_ram", "moon_jelly", "grim_lancer"}) Board(kFoe, id);
    for (const char* id : {"dawn_phoenix", "cinder_hound", "gate_warden", "rime_witch"}) Board(kMe, id);
    for (const char* id : {"spark_imp", "fire_lance", "molten_axe", "pack_mother", "undertow", "kaldrax"})
      Hand(kMe, id);
    for (int i = 0; i < 5; ++i) Hand(kFoe, "ice_shard");
    const Pile& own = Seat(kMe).cards_board;
    const Pile& other = Seat(kFoe).cards_board;
    own[3]->exhausted = true;
    own[2]->AddStatus(StatusType::Shell, 0, 0);
    other[1]->AddStatus(StatusType::Paralysed, 0, 2);
    other[1]->damage = 1;
    other[3]->AddStatus(StatusType::Poisoned, 1, 0);
    Card& shield = CardOf(Hand(kMe, "ironbark_shield"));
    Gameplay::GameLogic(&Match()).EquipCard(own[1], &shield);
    Seat(kMe).mana = 4;
    // The chain assigns from right to left, so the turn count, both maxima and the foe's mana
    // become 7. The 4 set above stays, which leaves this seat with 4 of 7 mana.
    Seat(kMe).mana_max = Seat(kFoe).mana_max = Seat(kFoe).mana = Match().turn_count = 7;
    Seat(kMe).avatar = "fox";
    Seat(kFoe).avatar = "raven";
    Seat(kFoe).username = "Halvard";
    Seat(kFoe).cardback = "grove";
    Put(kFoe, PileType::Secret, "powder_keg");
    Seat(kMe).hp = 19;
    Seat(kFoe).hp = 14;
    Match().turn_timer = 45;
    Deal();
    Resolve();
  }

  // Leaves the button held, so that the aim is still in progress when the picture is taken. The
  // caller has to release it.
  void AimPastTheGuard() {
    Hover(ViewOf(Seat(kMe).cards_board[0]->uid));
    Press();
    MoveTo(CentreOf(ViewOf(Seat(kFoe).cards_board[2]->uid)) + Vec2{0, 10});
    Settle();
  }
};

TEST_F(Looks, ACrowdedTableFitsEveryShapeOfScreen) {
  for (const std::string scene : {"Game", "GameRows"}) {
    OpenTable(scene);
    CrowdTheTable();
    AimPastTheGuard();
    Screenshot(scene);
    Press(MouseButton::Right);
    Release(MouseButton::Right);
    Release();
    // Ends this match before the next pass, or the plain OpenTable below, opens another table.
    Client::GameClient::Get()->Disconnect();
  }
  OpenTable();
  CrowdTheTable();
  for (int i = 0; i < 4; ++i) Hand(kMe, "maelgrim");
  Deal();
  for (const auto& [width, height] : {std::pair(960, 540), std::pair(1024, 768)}) {
    Resize(width, height);
    Settle();
    // Each card of a full hand can be reached.
    for (const Card* card : Seat(kMe).cards_hand) {
      // The loop walks the live hand, so nothing in its body may play or draw a card: a change to
      // the list would break the iteration.
      Click(ViewOf(card->uid));
      EXPECT_EQ(Client::HandCard::GetFocus(), &ViewOf(card->uid));
      Click("own_slot_5");
      Settle();
    }
    Screenshot(fmt::format("Game_{}x{}", width, height));
  }
}

TEST_F(Looks, EveryEffectThatTheAssetsNameHasItsTemplate) {
  OpenTable();
  const AssetData& shared = *AssetData::Get();
  // A set, because cards and statuses can name the same effect. Each name is shown once, and the
  // sorted order gives it the same place in the picture from run to run.
  std::set<std::string> small{shared.card_spawn_fx,    shared.card_destroy_fx, shared.card_attack_fx,
                              shared.card_damage_fx,   shared.damage_fx,       shared.card_exhausted_fx,
                              shared.player_damage_fx, shared.dice_roll_fx};
  for (const CardData* card : CardData::GetAll()) {
    small.insert({card->spawn_fx, card->death_fx, card->attack_fx, card->damage_fx, card->idle_fx});
  }
  for (const AbilityData* ability : AbilityData::GetAll()) {
    small.insert({ability->board_fx, ability->caster_fx, ability->target_fx});
  }
  for (const StatusData* status : StatusData::GetAll()) small.insert(status->status_fx);
  small.erase("");
  loop.RunFor(FX::FXTool::kEffectSeconds);

  int place = 0;
  for (const std::string& name : small) {
    // Six effects to a row, 3 apart across and 2.6 down. Place 7 is column 1 of row 1, at x = -7.5
    // + 3 = -4.5 and y = 3.9 - 2.6 = 1.3. The row comes from integer division, so the cast must
    // stay outside it.
    const Vec2 at{-7.5f + static_cast<float>(place % 6) * 3, 3.9f - static_cast<float>(place / 6) * 2.6f};
    ++place;
    const Node* effect = FX::FXTool::DoFX(name, at, 2);
    ASSERT_TRUE(effect) << name;
    if (auto* number = effect->Find<FX::DamageFX>()) number->SetValue(12);
  }
  // The pictures are taken 0.2 and 0.9 seconds in, so that both quick and slow effects are caught.
  loop.RunFor(0.2);
  Screenshot("effects_early");
  loop.RunFor(0.7);
  Screenshot("effects_late");
  Resolve();

  for (const std::string& name :
       {shared.play_card_fx, shared.play_card_other_fx, shared.play_secret_fx, shared.play_secret_other_fx,
        shared.new_turn_fx, shared.win_fx, shared.lose_fx, shared.tied_fx}) {
    Node* effect = FX::FXTool::Spawn(name, {});
    ASSERT_TRUE(effect) << name;
    // Templates with a card face need a card to show, and it has to be set before the time for the
    // picture runs.
    if (auto* face = effect->Find<UI::CardUI>()) face->SetCard(CardData::Get("firestorm"), VariantData::GetDefault());
    loop.RunFor(0.8);
    Screenshot(name);
    effect->Destroy();
  }
}

}  // namespace
}  // namespace DravikEngine::Testing
