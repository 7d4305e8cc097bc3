// The HUD over a solo match: dialogs, frames, the turn, the preview and the chat.
#include <QLocale>

#include "board/opponent_hand.h"
#include "engine/view/screen.h"
#include "hud/card_preview.h"
#include "hud/card_selector.h"
#include "hud/game_ui.h"
#include "hud/player_ui.h"
#include "match/ai/ai_config.h"
#include "match/data/content_data.h"
#include "support/board/match_screen.h"
#include "ui/card_ui.h"
#include "ui/hover_text.h"
#include "ui/identity_ui.h"

namespace DravikEngine::UI {
namespace {

// Fixture for tests that work the HUD with pointer and keyboard and read the outcome from both the
// match and the widgets. A test places its cards with Board, Hand and Put and then calls Deal()
// before it touches the screen; a state edited halfway through is followed by another Deal() for
// the same reason.
class HudTest : public Testing::MatchScreenTest {
 protected:
  // Plays a hand card, and waits for the dialog that it brings up.
  void Play(const Uid& card, const std::string& dialog, const char* zone = "own_slot_3") {
    // The dialog may come up some time after the drop, so the wait of up to five seconds has to
    // come before Settle().
    Drag(ViewOf(card), zone);
    WaitFor(dialog, 5);
    Settle();
  }

  // Ends a dialog and checks both sides of it: the match no longer waits for a selection, and no
  // selector panel is left active. A test that answers through this need not repeat those checks.
  void Answer(const std::string& button) {
    Click(button);
    Resolve();
    EXPECT_EQ(Match().selector, SelectorType::None);
    for (const SelectorPanel* panel : SelectorPanel::GetAll()) EXPECT_FALSE(panel->IsActive());
  }

  void Point(const Target& target) {
    MoveTo(CentreOf(target));
    Settle();
  }

  // Zero-based place of the chosen card in the carousel; for the deck pick it matches the index in
  // cards_deck.
  static int Selected() { return CardSelector::Get()->selection_index; }
};

TEST_F(HudTest, ATargetIsPickedOnTheBoardOrCancelled) {
  OpenTable();
  const Uid victim = Board(kFoe, "moss_tortoise");
  // Two copies, one for the cancelled round and one for the real pick. They are dropped on
  // different slots, own_slot_3 and own_slot_4.
  const Uid first = Hand(kMe, "rime_witch");
  const Uid second = Hand(kMe, "rime_witch");
  Deal();

  Play(first, "target_prompt");
  EXPECT_TRUE(ShowsText(AbilityData::Get("rime_touch")->title));
  Screenshot("hud_target");
  Answer("target_prompt/Cancel");
  // Cancelling must leave the tortoise alone, otherwise the same check after the second play would
  // prove nothing.
  EXPECT_FALSE(CardOf(victim).HasStatus(StatusType::Paralysed));

  Play(second, "target_prompt", "own_slot_4");
  Click(ViewOf(victim));
  Resolve();
  EXPECT_TRUE(CardOf(victim).HasStatus(StatusType::Paralysed));
  EXPECT_FALSE(IsShown("target_prompt"));
}

TEST_F(HudTest, ACardIsPickedFromTheCarouselOrCancelled) {
  OpenTable();
  // Seven cards, indices 0 to 6, leave room for the steps below, which end on 5.
  Seat(kMe).cards_deck.resize(7);
  const Uid first = Hand(kMe, "read_the_stars");
  const Uid second = Hand(kMe, "read_the_stars");
  Deal();

  Play(first, "card_selector");
  Answer("card_selector/Cancel");
  // The one card left is the second copy: cancelling this pick does not bring the played card
  // back, unlike cancelling a cost.
  EXPECT_EQ(Seat(kMe).cards_hand.size(), 1);

  Play(second, "card_selector");
  // From index 0 the button goes one card on, and the wheel step of -1 goes one further, which
  // makes 2.
  Click("card_selector/next");
  Wheel(-1);
  EXPECT_EQ(Selected(), 2);
  const float spacing = CardSelector::Get()->card_spacing;
  // Dragging to the left raises the index: 2 + 1.6 = 3.6, which snaps to the nearest card, 4.
  Drag("carousel", CentreOf("carousel") - Vec2{1.6f * spacing, 0});
  EXPECT_EQ(Selected(), 4);
  Resolve();
  Screenshot("hud_cards");
  // The pointer goes right of the centre so that the click lands on the next card instead of the
  // chosen one, and the index goes from 4 to 5.
  MoveTo(CentreOf("carousel") + Vec2{spacing + 140, -50});
  Press();
  Release();
  EXPECT_EQ(Selected(), 5);

  // Read before the answer, because the pick moves the card to the hand and index 5 would then
  // name another one.
  const Uid wanted = Seat(kMe).cards_deck[5]->uid;
  Answer("card_selector/Select");
  EXPECT_TRUE(Match().GetHandCard(wanted));
}

TEST_F(HudTest, AChoiceCountsTheEmptyEntriesAsTheRulesDo) {
  OpenTable();
  auto& options = const_cast<AbilityData*>(AbilityData::Get("bear_mood"))->chain_abilities;
  // The stored definition itself is changed, hence the const_cast. A null in front moves each real
  // choice up one place in the chain, so the dialog and the rules have to number the entries
  // alike.
  options.insert(options.begin(), nullptr);
  const Uid first = Hand(kMe, "honeyclaw_bear");
  const Uid second = Hand(kMe, "honeyclaw_bear");
  Deal();

  Play(first, "choice_selector");
  EXPECT_FALSE(IsShown("option_2"));
  Hover("option_0");
  Screenshot("hud_choice");
  Answer("choice_selector/Cancel");
  // The cancelled bear stays at 3 attack and 4 HP. The second ends at 3 and 5, so option_1 is the
  // choice that adds one HP and no attack.
  EXPECT_EQ(CardOf(first).GetAttack(), 3);
  EXPECT_EQ(CardOf(first).GetHP(), 4);

  Play(second, "choice_selector", "own_slot_4");
  Answer("option_1");
  EXPECT_EQ(CardOf(second).GetAttack(), 3);
  EXPECT_EQ(CardOf(second).GetHP(), 5);
  // Takes the null out again, since the definition is shared beyond this test. The insert may have
  // moved the storage, so begin() is asked for anew.
  options.erase(options.begin());
}

TEST_F(HudTest, ACostIsChosenUpToWhatTheRulesTakeOrCancelled) {
  OpenTable();
  const Uid storm = Hand(kMe, "firestorm");
  Deal();

  Play(storm, "cost_selector");
  Answer("cost_selector/Cancel");
  // Cancelling at the cost stage undoes the play: the card is in hand again with all 10 mana
  // unspent, so the same card can be dragged a second time.
  EXPECT_TRUE(Match().GetHandCard(storm));
  EXPECT_EQ(Seat(kMe).mana, 10);

  Resolve();
  Play(storm, "cost_selector");
  // Ten clicks push against the upper limit. Mana falls from 10 to 1, so the play takes 9 and not
  // the whole 10.
  for (int i = 0; i < 10; ++i) Click("cost_selector/more");
  Screenshot("hud_cost");
  Answer("cost_selector/OK");
  EXPECT_EQ(Seat(kMe).mana, 1);
}

TEST_F(HudTest, ThePilesOpenByTouchInTheOrderOfTheirTitles) {
  OpenTable();
  // Put down out of alphabetical order, so the list below shows that the view sorts by title and
  // does not follow the pile.
  for (const char* id : {"undertow", "firestorm", "rime_witch"}) Put(kFoe, PileType::Discard, id);
  Deal();

  Click("other_piles/discard");
  Settle();
  EXPECT_TRUE(ShowsText("DISCARD"));
  EXPECT_FALSE(IsShown("card_selector/select"));
  std::vector<std::string> ids;
  for (const auto* view : CardSelector::Get()->FindAll<CardSelectorCard>()) ids.push_back(view->GetCard()->card_id);
  // The extra parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ(ids, (std::vector<std::string>{"firestorm", "rime_witch", "undertow"}));
  // A right click this soon after opening leaves the panel up; the same click a second later
  // closes it.
  Click("carousel", MouseButton::Right);
  EXPECT_TRUE(GameUI::IsUIOpened());
  loop.RunFor(1);
  Click("carousel", MouseButton::Right);
  Settle();
  EXPECT_FALSE(GameUI::IsUIOpened());

  Click("own_piles/deck");
  Resolve();
  EXPECT_TRUE(ShowsText("DECK"));
  EXPECT_EQ(CardSelector::Get()->card_count, std::ssize(Seat(kMe).cards_deck));
  Answer("card_selector/Close");

  Click("end_turn");
  Resolve();
  Click("own_piles/deck");
  EXPECT_TRUE(IsShown("Not your turn"));
}

TEST_F(HudTest, TheHeroPowerNeedsManaAndHitsAnAvatarOnceATurn) {
  OpenTable();
  const int hp = Seat(kFoe).hp;
  // One mana is too little for the power, so the click brings a passing warning and starts no
  // target selection.
  Seat(kMe).mana = 1;
  Deal();
  Click("own_power/face");
  EXPECT_TRUE(IsShown("Not enough mana"));
  Screenshot("hud_warning");
  loop.RunFor(3);
  EXPECT_FALSE(IsShown("Not enough mana"));
  EXPECT_EQ(Match().selector, SelectorType::None);

  Seat(kMe).mana = 5;
  Deal();
  Click("own_power/face");
  WaitFor("target_prompt", 5);
  Click("other_frame/portrait");
  // The next check is about the short time between the hit being known and the bolt landing, when
  // the frame must still show the old hp. If that moment is missed, there is no point in going on,
  // hence the ASSERT.
  ASSERT_TRUE(loop.RunUntil([] { return PlayerUI::Get(true)->IsDamagedDelayed(); }, 2));
  Frames(2);
  EXPECT_EQ(PlayerUI::Get(true)->hp_txt->GetText(), std::to_string(hp)) << "the bolt has not landed yet";
  Resolve();
  EXPECT_EQ(PlayerUI::Get(true)->hp_txt->GetText(), std::to_string(hp - 1));
  EXPECT_TRUE(IsShown("own_frame/mana_gem/3"));
  EXPECT_FALSE(Find<Button>("own_power/face").IsInteractable());
}

TEST_F(HudTest, TheTimerCountsDownAndTheTurnEndsOnce) {
  OpenTable();
  Match().turn_timer = 2000;
  Deal();
  EXPECT_FALSE(IsShown("turn_timer"));
  EXPECT_EQ(TextOf("turn_count"), "Turn " + std::to_string(Match().turn_count));

  Match().turn_timer = 12.3f;
  Deal();
  // No rounding of 12.3 gives 11, so the clock has already been running since the value was set.
  EXPECT_EQ(TextOf("turn_timer"), "11");
  // The clock grows from ten on: its scale is exactly 1 while 11 is shown and above 1 at 10.
  EXPECT_EQ(Find("turn/clock").Scale(), 1);
  ASSERT_TRUE(loop.RunUntil([&] { return TextOf("turn_timer") == "10"; }, 1));
  EXPECT_GT(Find("turn/clock").Scale(), 1);

  Click("end_turn");
  // Checked before Resolve(): the button goes dead at the click itself, so a second click cannot
  // end another turn while the first is being handled.
  EXPECT_FALSE(Find<Button>("end_turn").IsInteractable());
  Resolve();
  EXPECT_EQ(Match().current_player, kFoe);
  EXPECT_FALSE(Find<Button>("end_turn").IsInteractable());
  EXPECT_TRUE(PlayerUI::Get(true)->has_turn);
  EXPECT_EQ(TextOf("end_turn"), "Opponent's turn");
  Screenshot("hud_their_turn");
}

TEST_F(HudTest, ThePreviewExplainsCardsActionsAndOwnSecretsOnly) {
  OpenTable();
  const Uid imp = Board(kMe, "spark_imp");
  Board(kMe, "honeyclaw_bear");
  const Uid recruit = Board(kMe, "Soldire_recruit");
  Board(kFoe, "moss_tortoise");
  const Uid witch = Hand(kMe, "rime_witch");
  for (const char* id : {"firestorm", "molten_axe", "war_drum"}) Hand(kMe, id);
  for (const char* id : {"firestorm", "molten_axe", "war_drum"}) Hand(kFoe, id);
  // When this secret is spent later on, undertow_2 moves up into its place.
  const Uid spent = Put(kMe, PileType::Secret, "undertow");
  Put(kMe, PileType::Secret, "undertow_2");
  Put(kFoe, PileType::Secret, "undertow_3");
  CardOf(imp).AddStatus(StatusType::Poisoned, 1, 5);
  CardOf(imp).AddAbility(AbilityData::Get("sow"));
  // Two of the three entries belong to this seat and one to the foe, so own_history has to stop at
  // action_1.
  Seat(kMe).AddHistory(GameAction::Attack, &CardOf(imp), Seat(kFoe).cards_board[0]);
  Seat(kFoe).AddHistory(GameAction::PlayCard, Seat(kFoe).cards_board[0]);
  Seat(kFoe).username = "<b>Ann</b><size=200>";
  Seat(kMe).AddHistory(GameAction::AttackPlayer, &CardOf(imp), &Seat(kFoe));
  Seat(kMe).mana = 7;
  Deal();
  loop.RunFor(3);
  Screenshot("hud_table");

  Click(ViewOf(imp));
  Settle();
  EXPECT_TRUE(IsShown("preview/Sow"));
  EXPECT_TRUE(ShowsText(StatusData::Get(StatusType::Poisoned)->GetDesc(3)));
  Screenshot("hud_preview");

  Point("own_history/action_0");
  EXPECT_TRUE(ShowsText("Spark Imp attacked Moss Tortoise"));
  EXPECT_TRUE(IsShown("preview/SPARK IMP"));
  EXPECT_FALSE(IsShown("own_history/action_2"));
  Screenshot("hud_history");

  // A name is shown as its player typed it.
  Point("own_history/action_1");
  // Comparing the text alone is not enough: in Qt's automatic format the string could be equal
  // while its tags were drawn as markup. The format has to be PlainText as well.
  const QQuickItem& words = HoverTextBox::Get()->text1->Item();
  EXPECT_EQ(words.property("text").toString(), "Spark Imp attacked <b>Ann</b><size=200>");
  EXPECT_EQ(words.property("textFormat").toInt(), Qt::PlainText);
  Screenshot("hud_history_name");

  Point("other_frame/secret_0");
  EXPECT_FALSE(IsShown("preview"));
  Point("own_frame/secret_0");
  EXPECT_TRUE(IsShown("preview/UNDERTOW"));
  // The pointer stays on secret_0 while the card under it changes, so the preview must follow the
  // new card without any mouse movement.
  Seat(kMe).MoveCardTo(Seat(kMe).cards_discard, &CardOf(spent));
  Deal();
  EXPECT_TRUE(IsShown("preview/UNDERTOW II"));
  EXPECT_FALSE(IsShown("own_frame/secret_1"));

  Point("own_power");
  EXPECT_TRUE(IsShown("preview/YSOLDE STARWAKE"));

  // A card with no rules text carries its flavour on its face, and only there.
  Click(ViewOf(recruit));
  Settle();
  const CardPreviewUI& preview = *Screen::Scene().Find<CardPreviewUI>();
  EXPECT_EQ(preview.card_ui->card_flavour->GetText(), CardOf(recruit).Data()->desc);
  EXPECT_FALSE(IsShown(preview.desc));
  Screenshot("hud_preview_flavour");

  Click(ViewOf(witch));
  Settle();
  EXPECT_TRUE(IsShown("preview/RIME WITCH"));
  // The press alone hides the preview; no release is needed.
  Press();
  Settle();
  EXPECT_FALSE(IsShown("preview"));
}

TEST_F(HudTest, ChatIsPlainTextInTheSpeakersBubbleForFiveSeconds) {
  OpenTable();
  PressKey(Key::Return);
  Settle();
  // Blanks count as no message: Return closes the field and no bubble appears.
  Type("own_chat/chat_input", "   ");
  PressKey(Key::Return);
  Settle();
  EXPECT_FALSE(IsShown("own_chat/chat_input"));
  EXPECT_FALSE(IsShown("own_chat/speech"));

  Click("own_chat/chat_button");
  Settle();
  const std::string words = "Good luck, <b>friend</b>! May the dice be kind to you and kinder to me.";
  Type("own_chat/chat_input", words);
  Screenshot("hud_chat_field");
  Click("own_chat/Send");
  // At 3.5 seconds the bubble must still be fully opaque, with its tags shown as typed.
  loop.RunFor(3.5);
  EXPECT_EQ(TextOf("own_chat/words"), words);
  EXPECT_EQ(Find("own_chat/speech").Alpha(), 1);
  EXPECT_FALSE(IsShown("other_chat/speech"));
  Screenshot("hud_chat");
  Resolve();
  EXPECT_FALSE(IsShown("own_chat/speech"));
}

// Each side's bubble stands where no card can: a full table and both full hands, on a desktop and on a phone.
TEST_F(HudTest, AChatBubbleCoversNoCardAtAnySize) {
  OpenTable();
  for (int i = 0; i < 5; ++i) {
    Board(kMe, "honeyclaw_bear");
    Board(kFoe, "moss_tortoise");
  }
  for (int i = 0; i < 10; ++i) {
    Hand(kMe, "spark_imp");
    Hand(kFoe, "ice_shard");
  }
  for (const int seat : {kMe, kFoe}) Put(seat, PileType::Secret, "undertow");
  Deal();
  const std::string line =
      "Well played! That phoenix of yours came back three times, and every single time I was sure the table was mine. "
      "Once more, with our own decks this time, friends?";
  ASSERT_EQ(line.size(), 160);  // As much as the field takes.

  // The bubbles and the cards sit under different parents, so they are compared in scene
  // coordinates. A rotated item counts with its bounding box.
  const auto rect = [](const QQuickItem& item) { return item.mapRectToScene({0, 0, item.width(), item.height()}); };
  std::vector<const Node*> cards;
  for (const Node* card : Client::BoardCard::GetAll()) cards.push_back(card);
  for (const Node* card : Client::HandCard::GetAll()) cards.push_back(card);
  for (const Node* card : Client::HandCardBack::GetAll()) cards.push_back(card);
  // Five on the board and ten in hand for each seat make 30. With a shorter list the overlap loop
  // could pass without testing much.
  ASSERT_EQ(cards.size(), 30);

  for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
    Resize(width, height);
    Settle();
    Client::GameClient::Get()->SendChatMsg(line);
    // As the server passes on what the other seat says.
    Client::GameClient::Get()->onChatMsg(kFoe, line);
    loop.RunFor(1);
    for (const char* bubble : {"own_chat/paper", "other_chat/paper"}) {
      ASSERT_TRUE(IsShown(bubble));
      const QRectF paper = rect(Find(bubble).Item());
      // An empty rectangle intersects nothing, so a bubble without height would pass the loop
      // below.
      EXPECT_GT(paper.height(), 0);
      for (const Node* card : cards) EXPECT_FALSE(paper.intersects(rect(card->Item()))) << bubble << " at " << width;
    }
    Screenshot(fmt::format("hud_chat_{}x{}", width, height));
  }
}

TEST_F(HudTest, TheComputerGoesByItsDrawnNameOrElseByItsOwn) {
  Client::GameClient::ai_settings.avatar = "owl";
  OpenTable();
  const PlayerUI& frame = *PlayerUI::Get(true);
  EXPECT_EQ(frame.pname->GetText(), "AI");
  EXPECT_EQ(frame.avatar->GetAvatar(), AvatarData::Get("owl"));

  // The name and avatar in AIConfig win over the seat's own "AI" and the owl from ai_settings. The
  // frame is the same object as before and picks them up after Deal().
  AI::AIConfig::tempName = "Marta";
  AI::AIConfig::avatar = "fox";
  const Uid imp = Board(kMe, "spark_imp");
  Seat(kMe).AddHistory(GameAction::AttackPlayer, &CardOf(imp), &Seat(kFoe));
  Deal();
  EXPECT_EQ(frame.pname->GetText(), "Marta");
  EXPECT_EQ(frame.avatar->GetAvatar(), AvatarData::Get("fox"));
  // The history names the seat as its frame does.
  Point("own_history/action_0");
  EXPECT_TRUE(ShowsText("Spark Imp attacked Marta"));
  // tempName is static and would give later tests "Marta" where they expect "AI".
  AI::AIConfig::tempName.clear();
}

TEST(GameUI, NumbersAreGroupedAsTheLocaleDoes) {
  QLocale::setDefault(QLocale::German);
  EXPECT_EQ(GameUI::FormatNumber(1234567), "1.234.567");
  // The default locale belongs to the whole process, so this line also ends the German setting for
  // the tests that follow.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(GameUI::FormatNumber(1234567), "1,234,567");
}

}  // namespace
}  // namespace DravikEngine::UI
