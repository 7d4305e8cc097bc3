/*
 * Drives the card, avatar and cardback views in a loaded scene and reads back what they show. Most
 * tests set a card on the one face that SetUp loads, then compare its visible numbers, texts or
 * stars; the others load a scene of their own in its place. Pointer tests record the events raised
 * and compare the whole list, so an extra event fails them as surely as a missing one.
 */
#include <gmock/gmock.h>

#include "match/data/content_data.h"
#include "match/model/player.h"
#include "support/screen/screen_fixture.h"
#include "ui/card_ui.h"
#include "ui/identity_ui.h"

namespace DravikEngine::UI {
namespace {

using testing::ElementsAre;

class CardFaceTest : public Testing::ScreenTest {
 protected:
  void SetUp() override { Load("Item { CardFace { id: face; x: 400; y: 200 } }"); }

  CardUI& Face() { return Find<CardUI>("face"); }

  // "cost/attack/hit points", with "-" for a number that is not shown.
  std::string Numbers() {
    // A label's text can be left over from an earlier card, so visibility decides, not the text.
    const auto shown = [&](const Label* label) { return IsShown(label) ? label->GetText() : "-"; };
    return shown(Face().cost) + "/" + shown(Face().attack) + "/" + shown(Face().hp);
  }

  int Stars() {
    int count = 0;
    for (const Node* star : Face()._cardLevel->_stars) count += star->IsActive();
    return count;
  }
};

TEST_F(CardFaceTest, ShowsTheNumbersThatTheTypeHas) {
  // A copy, because the entry that Get returns is shared with the other tests.
  CardData card = *CardData::Get("spark_imp");
  // The last check expects "ZOË", so the title's capitals must work beyond ASCII.
  card.title = "Zoë";
  card.mana = 2, card.attack = 3, card.hp = 4;
  for (const auto& [type, numbers] : {std::pair{CardType::Character, "2/3/4"},
                                      {CardType::Artifact, "2/-/4"},
                                      {CardType::Equipment, "2/-/4"},
                                      {CardType::Spell, "2/-/-"},
                                      {CardType::Secret, "2/-/-"},
                                      {CardType::Hero, "-/-/-"}}) {
    card.type = type;
    Face().SetCard(&card, VariantData::GetDefault());
    EXPECT_EQ(Numbers(), numbers);
    EXPECT_EQ(IsShown("rarity"), type != CardType::Hero);
  }
  // Null, through either overload, leaves the face as it was: the title of the last card is still
  // there.
  Face().SetCard(nullptr, nullptr);
  Face().SetCard(nullptr);
  EXPECT_EQ(TextOf("title"), "ZOË");
}

TEST_F(CardFaceTest, AMatchCardShowsItsCurrentValuesAndStarsOnlyForItsOwner) {
  Player player(0);
  Card& card = *Card::Create(CardData::Get("spark_imp"), VariantData::GetSpecial(), &player);
  // Expected as "3/0/3": the cost is 3, an attack far below zero shows as 0, and 5 hit points less
  // 2 damage leave 3.
  card.mana = 3, card.hp = 5, card.damage = 2, card.attack_ongoing = -20;
  card.SetTrait(TraitData::Get("spell_power")->key, 2);
  Face().SetCard(&card);
  EXPECT_EQ(Numbers(), "3/0/3");
  EXPECT_EQ(Face().frame_image->Source(), VariantData::GetSpecial()->frame);
  // The card's one trait value shows in the second slot, and the first hides its background.
  EXPECT_FALSE(IsShown(Face().stats[0]->bg));
  EXPECT_EQ(TextOf(Face().stats[1]->text), "2");

  Face().SetCardExtraData(true);
  EXPECT_EQ(Stars(), 1);
  card.SetCard(CardData::Get("firestorm"), nullptr);
  // This card's cost shows as X even though the match card holds a mana of 1.
  card.mana = 1;
  Face().SetCard(&card);
  EXPECT_EQ(Numbers(), "X/-/-");
  // The star shown before is gone after SetCard, with no call to SetCardExtraData(false).
  EXPECT_EQ(Stars(), 0);
}

TEST_F(CardFaceTest, ALongPressIsARightClick) {
  std::vector<std::string> clicks;
  Face().onClick.Subscribe([&](CardUI*) { clicks.push_back("left"); });
  Face().onClickRight.Subscribe([&](CardUI*) { clicks.push_back("right"); });
  Frames();
  Click("face");
  Click("face", MouseButton::Right);
  // Adds one "right" and no "left" when the press is released.
  LongPress("face");
  // Leaves no entry: five gestures give four clicks, and the last click shows that the face still
  // answers after a drag.
  Drag("face", Vec2{1500, 300});
  Click("face");
  EXPECT_THAT(clicks, ElementsAre("left", "right", "right", "left"));
}

TEST_F(CardFaceTest, NoCardsWordsAreCutShort) {
  for (const CardData* card : CardData::GetAll()) {
    Face().SetCard(card, VariantData::GetDefault());
    // The text must be laid out again first, or the property would still describe the previous
    // card.
    Frames();
    for (const Label* label : {Face().card_title.get(), Face().card_text.get(), Face().card_flavour.get()}) {
      EXPECT_FALSE(label->Item().property("truncated").toBool()) << card->id;
    }
  }
}

TEST_F(CardFaceTest, OnlyACardWithoutRulesShowsItsFlavour) {
  const CardData& plain = *CardData::Get("Soldire_captain");
  Face().SetCard(&plain, VariantData::GetDefault());
  EXPECT_EQ(TextOf("flavour"), plain.desc);
  Face().SetCard(CardData::Get("spark_imp"), VariantData::GetDefault());
  EXPECT_EQ(TextOf("flavour"), "");
}

// Its screenshot "cards" is docs/cards.jpg.
TEST_F(CardFaceTest, TheSheetOfAllCardsDraws) {
  Load(R"(Rectangle { color: Theme.night; Grid { id: sheet; anchors.centerIn: parent; columns: 12; spacing: 4 } })");
  Resize(2400, 1500);
  int shown = 0;
  for (const CardData* card : CardData::GetAll()) {
    // Higher levels of a card are left out of the sheet.
    if (card->CardLevel > 1) continue;
    auto* face = static_cast<CardUI*>(Instantiate("CardFace", Find("sheet")));
    face->Item().setWidth(155);
    // The count goes up before the remainder is taken, so the 7th, 14th and 21st cards get the
    // special variant.
    face->SetCard(card, ++shown % 7 ? VariantData::GetDefault() : VariantData::GetSpecial());
    face->SetCardExtraData(card->deckbuilding);
  }
  Screenshot("cards");

  Load(R"(Row { spacing: 20; CardFace { id: large; width: 856 } CardFace { id: grey } BoardCardFace { id: board } })");
  Resize(1920, 1200);
  for (const char* name : {"large", "grey", "board"}) {
    Find<CardUI>(name).SetCard(CardData::Get("honeyclaw_bear"), VariantData::GetDefault());
    // Comes after SetCard, which would take the stars away again.
    Find<CardUI>(name).SetCardExtraData(true);
  }
  Find<CardUI>("grey").SetMaterial(Material::Grey);
  Screenshot("card_sizes");
  const QImage picture = RenderToPicture(Find("large"), 856, 1200);
  // Column 428 is the middle of the 856 wide picture. Its top edge must be transparent and the
  // card's body opaque, so the card is not drawn on a filled rectangle.
  EXPECT_EQ(picture.pixelColor(428, 0).alpha(), 0);
  EXPECT_EQ(picture.pixelColor(428, 400).alpha(), 255);
}

TEST_F(CardFaceTest, OnlyAnAvatarReportsAClickOnItsDefaultPicture) {
  Load("Row { AvatarView { id: avatar; clickable: true } CardbackView { id: back; clickable: true } }");
  std::vector<std::string> clicks;
  AvatarUI& avatar = Find<AvatarUI>("avatar");
  CardbackUI& back = Find<CardbackUI>("back");
  avatar.onClick.Subscribe([&](const AvatarData* data) { clicks.push_back(data ? data->id : "none"); });
  // Reads data without a null check, which holds because a cardback view without a cardback raises
  // no click. An avatar view does, with null, hence "none" in the list and no entry for the first
  // click on back.
  back.onClick.Subscribe([&](const CardbackData* data) { clicks.push_back(data->id); });
  Click("avatar");
  Click("back");
  avatar.SetAvatar(AvatarData::Get("owl"));
  back.SetCardback(CardbackData::Get("tide"));
  Click("avatar");
  Click("back");
  EXPECT_THAT(clicks, ElementsAre("none", "owl", "tide"));
  EXPECT_EQ(avatar.avatar_img->Source(), "art/avatars/owl.svg");
}

}  // namespace
}  // namespace DravikEngine::UI
