/*
 * Runs a whole program in-process, from its command line to its exit code, and checks what
 * surrounds it: settings, data folder, quitting, signals, opening of addresses and digests. The
 * fixture builds an argument list like the one main receives and hands it to the program runner
 * together with a body, whose return value becomes the exit code. Quitting is state shared by the
 * whole process, so it has to be reset between two runs of the loop.
 */
#include "engine/io/program.h"

#include <gmock/gmock.h>

#include <csignal>

#include "config/settings.h"
#include "engine/io/application.h"
#include "engine/io/digest.h"
#include "engine/io/driver.h"
#include "engine/runtime/wait.h"
#include "support/io/io_fixture.h"

namespace DravikEngine::Testing {
namespace {

// The empty second entry marks --fast as a flag without a value, which is why --fast=1 is refused
// below. "URL" stands for the single operand, so a second one is refused as well.
const ProgramInfo kProgram{"game", "A game.", {{"--seats", "N", "how many"}, {"--fast", "", "no waits"}}, "URL"};

class ProgramTest : public IoTest {
 protected:
  int Run(std::vector<std::string> words, const std::function<int(const CommandLine&)>& body) {
    // These defaults go in front, so a test can name --assets or --data-dir again with a value of
    // its own. The insertion must come before argv is filled, because it moves the strings that
    // argv points into.
    words.insert(words.begin(), {"game", "--assets", ShippedAssets(), "--data-dir", temp.path() / "own"});
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return RunProgram(kProgram, static_cast<int>(argv.size()), argv.data(), body);
  }
};

TEST_F(ProgramTest, FlagsSettingsAndDataFolderReachTheProgram) {
  const auto settings = temp.Write("settings.json", R"({"listen": "127.0.0.9"})");
  // Covers both spellings of a value, joined by "=" and as the next word, with the operand
  // standing among the flags.
  const int code = Run({"--seats=3", "dravik://x", "--fast", "--settings", settings}, [&](const CommandLine& line) {
    EXPECT_EQ(line.Operand(), "dravik://x");
    EXPECT_TRUE(line.Has("--fast"));
    EXPECT_EQ(Settings::Get<std::string>("listen"), "127.0.0.9");
    EXPECT_EQ(Application::DataPath(), temp.path() / "own");
    return line.Number("--seats", 2, 2, 8);
  });
  EXPECT_EQ(code, 3);
}

TEST_F(ProgramTest, AnythingBadIsOneLineThatNamesIt) {
  // Each pair holds the words and the text that the error line must contain. In the second, --fast
  // is not taken as the value of --settings; in the fourth, 9 lies above the limit of 8 that the
  // body passes.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--settings", "--fast"}, "--settings"},
      {{"--fast=1"}, "--fast"},
      {{"--seats", "9"}, "--seats"},
      {{"one", "two"}, "two"},
      {{"--settings", "/missing.json"}, "/missing.json"},
      {{"--settings", temp.Write("typo.json", R"({"lisen": ""})")}, "lisen"},
      {{"--settings", temp.Write("ca.json", R"({"ca_file": "/missing.pem"})")}, "/missing.pem"},
      {{"--assets", "/nowhere"}, "/nowhere"},
      {{"--data-dir", temp.Write("file", "") / "below"}, "below"},
  };
  for (const auto& [words, culprit] : cases) {
    testing::internal::CaptureStderr();
    const int code = Run(words, [](const CommandLine& line) { return line.Number("--seats", 0, 2, 8); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0) << culprit;
    EXPECT_THAT(said, testing::HasSubstr(culprit));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

TEST_F(ProgramTest, DriverRunsFramesUntilQuitOrASignal) {
  loop.Start(After(0.05, [] { Application::Quit(7); }));
  EXPECT_EQ(RunLoop(loop), 7);
  EXPECT_GE(loop.Now(), 0.05);

  // Without this, the Quit(7) above could still be in force, while the next run is to end with 0.
  Application::Reset();
  // Must come before the signal is raised, since SIGTERM by default would end the test process
  // itself.
  QuitOnSignals();
  loop.Start(After(0, [] { std::raise(SIGTERM); }));
  EXPECT_EQ(RunLoop(loop), 0);
}

TEST_F(ProgramTest, OnlyWebAddressesAreOpenedAndNoneIsLogged) {
  // "http:" has a permitted scheme but no host. The last address carries a token, which must not
  // reach the log when the address is refused.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http:", "ftp://host/?token=s3cret"}) {
    EXPECT_FALSE(Application::OpenURL(url)) << url;
  }
  EXPECT_TRUE(Application::OpenURL("https://shop.example/pay?id=1"));
  EXPECT_THAT(opened_urls, testing::ElementsAre("https://shop.example/pay?id=1"));
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST(DigestTest, MatchesThePublishedExamples) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Five bytes leave two in the last group of three, hence one "=" of padding. The decoding below
  // covers the lowest and the highest byte value.
  EXPECT_EQ(ToBase64(AsBytes("fooba")), "Zm9vYmE=");
  EXPECT_EQ(FromBase64("AP8="), Bytes({0, 255}));
  EXPECT_EQ(FromBase64("not base64!"), std::nullopt);
}

}  // namespace
}  // namespace DravikEngine::Testing
