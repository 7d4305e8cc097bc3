/*
 * Checks that the pictures and sounds named in the assets and QML files load, that materials and
 * text are drawn as they should be, that a video plays to its end, and that the program explains a
 * failed start. Drawn results are judged by single pixels, of an item rendered by itself or of the
 * whole window. Most tests go by the loop's clock, but the network and the video need real time.
 */
#include "engine/view/media.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/view/art.h"
#include "engine/view/markup.h"
#include "engine/view/video_player.h"
#include "support/io/child_process.h"
#include "support/io/scripted_http_server.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::Testing {
namespace {

namespace fs = std::filesystem;

class MediaTest : public ScreenTest {};

std::set<std::string> PathsNamedBy(const fs::path& folder, std::string_view extension) {
  // A path counts only if it fills a whole quoted string, starts with art/ or sound/ and has a
  // single dot. Group 1 is the path without its quotes.
  static const std::regex kPath(R"re("((art|sound)/[\w/]+\.\w+)")re");
  std::set<std::string> paths;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() != extension) continue;
    // The regex iterator refers to this text and does not copy it, so it needs a named string that
    // outlives the loop.
    const std::string text = ReadWholeFile(file);
    for (std::sregex_iterator match(text.begin(), text.end(), kPath), end; match != end; ++match) {
      paths.insert((*match)[1]);
    }
  }
  return paths;
}

TEST_F(MediaTest, EveryPictureAndSoundThatIsNamedLoads) {
  std::set<std::string> paths = PathsNamedBy(ShippedAssets(), ".json");
  // Checked before the QML paths are merged in, so that a scan that finds few or no JSON files
  // cannot pass unnoticed.
  ASSERT_GT(paths.size(), 100u);
  paths.merge(PathsNamedBy(SourceDir() / "src", ".qml"));
  for (const std::string& path : paths) {
    if (path.starts_with("sound/")) {
      EXPECT_GT(Media::ClipSeconds(path), 0) << path;
    } else {
      const QImage picture = Art::Rasterise(path, {32, 32});
      ASSERT_FALSE(picture.isNull()) << path;
      // A picture can load and still be empty, with each byte zero. A single other byte is enough
      // here.
      EXPECT_TRUE(std::any_of(picture.bits(), picture.bits() + picture.sizeInBytes(), std::identity())) << path;
    }
  }
}

TEST_F(MediaTest, APictureThatIsMissingOrOutsideTheAssetsIsSkippedAndLoggedOnce) {
  // Two copies ask for the same missing file, yet the log may name it only once.
  Load(R"(Item { Repeater { model: 2; Picture { source: "art/none.svg"; width: 50; height: 50 } } })");
  Grab();
  EXPECT_EQ(log.Count("art/none.svg"), 1);
  EXPECT_TRUE(Art::Locate("../run").isEmpty());
  EXPECT_TRUE(Art::Locate(SourceDir() / "run").isEmpty());
  log.Clear();
}

TEST_F(MediaTest, MaterialsChangeWhatIsDrawn) {
  Load(R"(Item { Picture { id: bar; source: "art/ui/bar.svg"; mode: Picture.Stretch; width: 100; height: 100 } })");
  Picture& bar = Find<Picture>("bar");
  const auto middle = [&] { return RenderToPicture(bar, 100, 100).pixelColor(50, 50); };
  EXPECT_GT(middle().saturation(), 100);
  bar.SetMaterial(Material::Grey);
  EXPECT_EQ(middle().saturation(), 0);
  // At 0.4 the filled part is 40 of 100 pixels wide, so it does not reach the middle one, from
  // whichever side it starts.
  bar.SetFillAmount(0.4f);
  EXPECT_EQ(middle().alpha(), 0);
  // The bar must be full again, or the window's pixel would show what lies behind it.
  bar.SetFillAmount(1);
  EXPECT_EQ(Grab().pixelColor(50, 50), middle());
  bar.SetNoiseFade(0);
  EXPECT_EQ(middle().alpha(), 0);
}

TEST_F(MediaTest, TextFromOutsideIsShownAsItStandsAndFetchesNothing) {
  ScriptedHttpServer server;
  const std::string tags = "<img src=\"" + server.Url("/a.png") + "\"><a href=\"" + server.Url() + "\">link</a>";
  Load(R"(Column {
    Label { id: plain } Label { id: styled; markup: true } Label { id: rich; markup: true; wrapMode: Text.NoWrap }
    Button { id: button } Dropdown { id: dropdown } Input { id: input }
  })");
  Find<Label>("plain").SetText("<b>" + tags);
  Find<Label>("styled").SetText("<b>" + tags);
  Find<Label>("rich").SetText("<size=40>" + tags);
  Find<Button>("button").SetText(tags);
  Find<Dropdown>("dropdown").SetOptions({tags});
  Find<Input>("input").SetText(tags);
  // The options are drawn only once the list is open, so it has to be opened before the picture is
  // taken.
  Click("dropdown");
  Grab();
  // A fetch would arrive over a real socket, so this waits in real time for a request that must
  // not come.
  EXPECT_FALSE(loop.RunInRealTimeUntil([&] { return !server.requests.empty(); }, 0.3));
  // As markup, only the word "link" would be left.
  for (const char* label : {"plain", "styled", "rich"}) EXPECT_GT(Find(label).Size().x, 800) << label;
}

TEST(Markup, OnlyTheGamesOwnTagsPass) {
  // The input is not HTML: "&amp;" is text and gets escaped once more. A colour loses its alpha
  // digits, a size is capped at 200, and a tag with anything extra in it is shown as text, not
  // repaired.
  const std::pair<const char*, const char*> kCases[] = {
      {"<b>a</b>\n<i>b</i>", "<b>a</b><br><i>b</i>"},
      {"<color=#FF8800FF>a</color>", "<font color=\"#FF8800\">a</font>"},
      {"<size=99999>a</size>", "<span style=\"font-size:200px\">a</span>"},
      {"1 < 2 <b>&amp;", "1 &lt; 2 <b>&amp;amp;"},
      {"<color=red\" style=\"x>", "&lt;color=red\" style=\"x&gt;"},
      {"<b onclick=x><", "&lt;b onclick=x&gt;&lt;"},
  };
  for (const auto& [markup, html] : kCases) EXPECT_EQ(MarkupToHtml(markup), html);
}

TEST_F(MediaTest, AVideoIsPreparedDrawnAndEnds) {
  Media::SetEnabled(true);
  Load(R"(VideoPlayer { id: video; source: "video/intro.mp4" })");
  Resize(640, 360);
  Grab();  // The first drawing is slow, and the video would not wait for it.
  VideoPlayer& video = Find<VideoPlayer>("video");
  bool ended = false;
  // Subscribed before Prepare() is called, so the signal cannot be missed.
  video.onPrepared.Subscribe(video, &VideoPlayer::Play);
  video.onEnded.Subscribe([&] { ended = true; });
  video.Prepare();
  int brightest = 0;
  EXPECT_TRUE(loop.RunInRealTimeUntil([&] {
    // Grabbing stops at the first bright picture, so the rest of the video plays without that
    // cost.
    if (brightest < 100) brightest = Grab().pixelColor(320, 150).value();
    return ended;
  }));
  EXPECT_GE(brightest, 100);
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
  Media::SetEnabled(false);
}

TEST_F(MediaTest, TheGameSaysInOneLineWhyItCannotStart) {
  const std::string data = temp.path() / "game";
  ChildProcess blind(ProgramPath("dravik"), {"--data-dir", data},
                     {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"});
  EXPECT_EQ(blind.Wait(), 1);
  // The whole output is compared, so a further line from Qt would fail the test too.
  EXPECT_EQ(blind.Output(), "dravik: cannot open a window: no display was found (is DISPLAY set?)\n");

  ChildProcess lost(ProgramPath("dravik"), {"--data-dir", data, "--scene", "Nowhere"});
  EXPECT_NE(lost.Wait(), 0);
  EXPECT_THAT(lost.Output(), testing::HasSubstr("'Nowhere'"));
}

}  // namespace
}  // namespace DravikEngine::Testing
