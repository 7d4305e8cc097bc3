/*
 * Covers the tools that work on local content: the card exporter and the content editor. The
 * exporter tests open its scene, wait until it stops and inspect the picture files. The editor
 * tests click actions by name and read two tables, the listed cards and the log. Card sets are
 * written with faults on purpose, so the expected lines show how the editor numbers, sorts and
 * groups cards. The last test uses the generator behind the editor directly, because it needs
 * server rows of its own making.
 */
#include "admin_tools/card_exporter.h"
#include "admin_tools/content_editor.h"
#include "config/settings.h"
#include "content_fixture.h"
#include "engine/io/data_folder.h"
#include "engine/view/screen.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class ExporterTest : public EditedContentTest {
 protected:
  // The last line.
  std::string Export() {
    Open("ExportCards");
    // The export starts with the scene and needs no click, so it is enough to wait for it to stop.
    EXPECT_TRUE(loop.RunUntil([&] { return !Find<CardExporter>("exporter").running; }));
    return TextOf("status_line");
  }
};

TEST_F(ExporterTest, WritesEachDeckBuildingCardAndNothingOutsideItsFolder) {
  // The id "../escaped" would put its picture beside the export folder, so it is reported and
  // skipped. The token is not for deck building and is left out without a word.
  UseCards(R"([{"id": "imp", "title": "Imp"}, {"id": "../escaped"}, {"id": "token", "deckbuilding": false},
               {"id": "ram", "title": "Ram", "art_full": "art/cards/magma_ram.svg"}])");
  EXPECT_EQ(Export(), "Left out, since the id is no plain file name: ../escaped");
  Screenshot("export");

  const fs::path folder = DataFolder::Path() / "CardsExport";
  ASSERT_EQ(CardRemover::LoadAllFileInDirectory(folder, "png"), (std::vector{folder / "imp.png", folder / "ram.png"}));
  EXPECT_FALSE(fs::exists(DataFolder::Path() / "escaped.png"));
  const QImage imp((folder / "imp.png").c_str());
  EXPECT_EQ(imp.size(), QSize(856, 1200));
  // Column 855 is the last of 856, so this is the top right corner, which is transparent. The
  // point near the middle of the bottom edge is solid.
  EXPECT_EQ(imp.pixelColor(855, 0).alpha(), 0);
  EXPECT_EQ(imp.pixelColor(428, 1150).alpha(), 255);
  EXPECT_NE(imp, QImage((folder / "ram.png").c_str()));
}

TEST_F(ExporterTest, ReplacesOldPicturesAndStopsAtOneThatCannotBeWritten) {
  UseCards(R"([{"id": "first"}, {"id": "blocked"}, {"id": "last"}])");
  const fs::path first = temp.Write("out/first.png", "old");
  // A folder holding a file stands where the picture of the second card should go, so that write
  // has to fail.
  temp.Write("out/blocked.png/file", "");
  Settings::Overlay(R"({"export_path": ")" + first.parent_path().string() + R"("})");
  EXPECT_TRUE(Export().starts_with("Cannot write"));
  // The old content was plain text and no picture, so loading it as one proves that the file was
  // replaced before the export stopped. The card after the blocked one must have no file.
  EXPECT_FALSE(QImage(first.c_str()).isNull());
  EXPECT_FALSE(fs::exists(temp.path() / "out/last.png"));
}

class ContentEditorTest : public EditedContentTest {
 protected:
  ContentEditor& Editor() { return *Screen::Scene().Find<ContentEditor>(); }

  // In the table of cards, column 0 holds the number and column 1 the id; in the log, column 1
  // holds the text.
  static Lines Column(const ContentEditor::Table& table, int index) {
    Lines column;
    for (const auto& row : table) column.push_back(row[index]);
    return column;
  }

  Lines Listed() { return Column(Editor().rows, 1); }
  Lines Logged() { return Column(Editor().log_lines, 1); }

  // Only actions that ask the card services set fetching, so for the others the wait ends at once.
  // The lines returned belong to this action alone, not to earlier ones.
  Lines Run(const std::string& action) {
    Click(action);
    EXPECT_TRUE(loop.RunUntil([&] { return !Editor().fetching; }));
    return Logged();
  }
};

TEST_F(ContentEditorTest, FindsNoFaultInTheShippedContent) {
  StandIn services;
  Open("EditContent");
  EXPECT_EQ(Logged(), Lines{});
  Screenshot("editor_cards");
  Click("CardRenamer");
  EXPECT_EQ(Run("CheckAllCards"), Lines{});

  Click("CardGenerator");
  Type("new_cards", "*");
  EXPECT_EQ(Run("Check"), Lines{});
  EXPECT_EQ(Run("Fetch list"), Lines{});
  // The list has one row for each group of four levels, hence a quarter of the deck-building
  // cards.
  EXPECT_EQ(Listed().size(), CardData::GetAllDeckbuilding().size() / 4);
  EXPECT_EQ(Run("compareWithClineCards"), Lines{});
  // The three lines are the headings of the three searches, with no finding under any of them.
  EXPECT_EQ(Run("finndDuplications").size(), 3u);
  Screenshot("editor_server");

  services.Stop();
  EXPECT_EQ(Run("Fetch list"), Lines{"The card services did not give page 1"});
}

TEST_F(ContentEditorTest, FindsPlantedFaults) {
  // The levels of a card lie 1000 apart: imp is 1, 1001, 2001 and 3001. The planted faults are a
  // fourth level with another title, a goat in the place of the third ram, and three cards without
  // further levels.
  UseCards(R"([
    {"id": "owl", "mytharid": "289"}, {"id": "elk", "mytharid": "290"}, {"id": "bat", "mytharid": "220"},
    {"id": "imp", "title": "Imp", "mytharid": "1"}, {"id": "imp_2", "title": "Imp II", "mytharid": "1001"},
    {"id": "imp_3", "title": "Imp III", "mytharid": "2001"}, {"id": "imp_4", "title": "Fiend", "mytharid": "3001"},
    {"id": "ram", "mytharid": "2"}, {"id": "ram_2", "mytharid": "1002"},
    {"id": "goat", "mytharid": "2002"}, {"id": "ram_4", "mytharid": "3002"}])");
  Open("EditContent");
  // The cards are sorted by number and not by id or place in the file: 1, 2, 220, 289, 290, then
  // 1001 and up.
  EXPECT_EQ(Listed(), (Lines{"imp", "ram", "bat", "owl", "elk", "imp_2", "ram_2", "imp_3", "goat", "imp_4", "ram_4"}));

  Click("CardRenamer");
  EXPECT_EQ(Run("CheckAllCards"), (Lines{"MytharId=1-imp issue on titleFiend,Imp", "MytharId=1 need rename",
                                         "MytharId=2-ram issue on namegoat,ram", "MytharId=2 need rename",
                                         "MytharId=1220-bat Levels not found", "MytharId=1289-owl Levels not found",
                                         "MytharId=1290-elk Levels not found"}));
  Screenshot("editor_faults");
  Run("GetLevels");
  // The levels are found by number (2, 1002, 2002, 3002), so goat appears among the rams in spite
  // of its name.
  EXPECT_EQ(Listed(), (Lines{"ram", "ram_2", "goat", "ram_4"}));
  EXPECT_EQ(Run("Rename"), Lines{"Rename does nothing"});
  Type("mythar_id", "two");
  EXPECT_EQ(Run("GetLevels").size(), 1u);
  Run("FIndMytharID");
  EXPECT_EQ(Listed(), Lines{"(none)"});

  Click("FindCardData");
  Type("search_text", "go");
  Run("SearchCard");
  EXPECT_EQ(Listed(), (Lines{"goat", "goat"}));

  Click("SyncCardsWithServer");
  Run("RemoveCards1");
  // Of the three single cards only 289 is picked: 290 is already above the range and 220 below it.
  // The next test does the same with 230, which is in, and 225, which is out.
  EXPECT_EQ(Listed(), Lines{"owl"});

  Click("AddCardMytharID");
  Type("first_number", "500");
  Type("renumbered_cards", "elk, yeti");
  // One unknown name stops the whole renumbering. No number is used up, as the next attempt still
  // begins at 500.
  EXPECT_EQ(Run("updateMytharID"), Lines{"There is no card \"yeti\""});
  // Names may be parted by commas or by spaces. They get 500, 501 and 502 in turn, and the field
  // moves on to 503 for the next batch.
  Type("renumbered_cards", "elk, bat owl");
  Run("updateMytharID");
  EXPECT_EQ(Column(Editor().rows, 0), (Lines{"500", "501", "502"}));
  EXPECT_EQ(TextOf("first_number"), "503");
  Screenshot("editor_renumbered");
}

TEST_F(ContentEditorTest, StopsAtACardWithoutANumber) {
  UseCards(R"([{"id": "owl", "mytharid": "230"}, {"id": "bat"}, {"id": "elk", "mytharid": "225"}])");
  Open("EditContent");
  EXPECT_EQ(Logged(), Lines{"bat: the mytharid \"\" is not an integer"});
  // Without a number for bat the cards cannot be sorted, so they stay in the order of the file.
  EXPECT_EQ(Listed(), (Lines{"owl", "bat", "elk"}));

  Click("SyncCardsWithServer");
  Run("RemoveCards1");
  EXPECT_EQ(Listed(), Lines{"owl"});

  Click("CardGenerator");
  Type("new_cards", "bat elk");
  EXPECT_EQ(Run("Check"), (Lines{"spark_imp is in list", "card name=bat has no mytharID"}));
}

TEST_F(ContentEditorTest, ComparesTheServersRowsWithEachOtherAndWithTheLocalCards) {
  UseCards(R"([{"id": "owl", "mytharid": "1"}, {"id": "bat", "mytharid": "2"}, {"id": "elk", "mytharid": "2"}])");
  Open("EditContent");
  ClientCardHandler handler;
  handler.LoadAllClientCards();
  CardGenerator generator(handler);
  // Drops what opening the scene and loading the cards have logged, so the full comparison below
  // sees the generator's lines alone.
  log.Clear();

  // The price 2.5 is logged, while the whole prices below are not. Moth repeats the number 2 and
  // the last row repeats the name bat, so two of the four rows are kept.
  generator.CreateServerCard({.id = 1, .name = "hawk", .image = "https://host/art/hawk.png", .price = "2.5"});
  generator.CreateServerCard({.id = 2, .name = "bat", .price = "40"});
  generator.CreateServerCard({.id = 2, .name = "moth", .price = "1"});
  generator.CreateServerCard({.id = 3, .name = "bat", .price = "1"});
  EXPECT_EQ(generator.cardsdataFromServer, 2);
  generator.CompareWithClientCards();
  // Number 1 is hawk on the server but owl locally, which gives the "serverdata" line. Bat and elk
  // share number 2 locally, so both are listed under it.
  EXPECT_EQ(log.Lines(), (Lines{"hawk price=2.5", "found duplication for moth", "found duplication for bat",
                                "serverdata:mytharID=1,name=hawk ,client name:owl", "there are 2 of mytharID=2",
                                "bat-bat-2", "elk-elk-2", "----------------------------"}));

  log.Clear();
  // The same row is added a second time, so hawk is found by all three searches. The other added
  // row shares only its name with the first bat, and only the search by name reports it.
  generator.ServerCardData.push_back(generator.ServerCardData.front());
  generator.ServerCardData.push_back(std::make_shared<ZorithCardData>(ZorithCardData{.name = "bat"}));
  generator.FindDuplications();
  EXPECT_EQ(log.Lines(), (Lines{"Searching for Duplicated object",
                                "item hawk has a duplication in name=hawk** description=** ImageAddress=hawk",
                                "Searching for Duplicated Name", "item hawk has a duplication in hawk",
                                "item bat has a duplication in bat", "Searching for Duplicated MytharID",
                                "item hawk has a duplication in 1"}));
}

}  // namespace
}  // namespace DravikEngine::Testing
