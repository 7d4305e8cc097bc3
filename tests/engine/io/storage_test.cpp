/*
 * Checks that saves, preferences and tokens outlive failures: full disks, damaged files, a missing
 * or refusing keychain and a restart. Saves go through a typed load and store by file name,
 * preferences through a key-value store that lives in the same data folder and keeps tokens apart
 * from the rest. The tests look at results both through these interfaces and directly at the
 * files, their names and their permissions. Closing the store makes the next read start from what
 * was stored, which is how a restart is imitated.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <map>

#include "engine/io/data_folder.h"
#include "engine/io/key_value_store.h"
#include "engine/io/save_tool.h"
#include "support/io/io_fixture.h"

namespace DravikEngine::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Note {
  static constexpr ObjectType kObjectType{"Note", 1};
  std::string text;
  DRAVIK_FIELDS(text)
};

// Has the same field as Note but another type name, so a file of it is well formed and still must
// not load as a Note.
struct Other : Note {
  static constexpr ObjectType kObjectType{"Other", 1};
};

// Answers through done before Write returns. While writable is false, the previous entry stays as
// it was, which is how a stale secret comes about.
struct FakeKeychain : Keychain {
  std::optional<std::string> Read(const std::string& entry) override {
    // Checking first matters because operator[] would insert an empty entry for an unknown name.
    return entries.contains(entry) ? std::optional(entries[entry]) : std::nullopt;
  }
  void Write(const std::string& entry, const std::string& secret, std::function<void(bool)> done) override {
    if (writable) entries[entry] = secret;
    done(writable);
  }

  std::map<std::string, std::string> entries;
  bool writable = true;
};

class StorageTest : public IoTest {
 protected:
  static std::string Content(const std::string& name) { return ReadWholeFile(DataFolder::Path() / name); }
};

TEST_F(StorageTest, SaveComesBackAndNamesStayInTheFolder) {
  ASSERT_TRUE(SaveTool::SaveFile("a.user", Note{"hello"}));
  EXPECT_EQ(SaveTool::LoadFile<Note>("a.user")->text, "hello");
  EXPECT_FALSE(SaveTool::LoadFile<Note>("missing.user"));

  // This file lies beside the data folder, exactly where "../outside" would lead from within it.
  temp.Write("outside", "kept");
  for (const char* name : {"", "  ", "..", "../outside", "a/b"}) {
    EXPECT_FALSE(SaveTool::SaveFile(name, Note{})) << name;
    EXPECT_FALSE(SaveTool::LoadFile<Note>(name)) << name;
    SaveTool::DeleteFile(name);
  }
  EXPECT_EQ(ReadWholeFile(temp.path() / "outside"), "kept");
  EXPECT_THAT(SaveTool::GetAllSave(""), testing::ElementsAre("a.user"));
  // Neither a missing file nor a refused name counts as a problem worth logging.
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(StorageTest, SaveThatRunsOutOfSpaceSaysSoAndKeepsTheOldFile) {
  ASSERT_TRUE(SaveTool::SaveFile("a.user", Note{"old"}));
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Limits files to 100 bytes, so the note of 1000 cannot be written in full. The hard limit stays
  // as it was, since an unprivileged process could not raise it again.
  const rlimit tight{100, usual.rlim_max};
  // Exceeding the limit raises SIGXFSZ, which would by default end the process; once ignored, the
  // write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = SaveTool::SaveFile("a.user", Note{std::string(1000, 'x')});
  // The limit applies to the whole process, so it is lifted before anything else is checked or
  // written.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(log.Contains("Error Saving Data "));
  EXPECT_EQ(SaveTool::LoadFile<Note>("a.user")->text, "old");
  // The failed attempt must not leave a partial file in the listing either.
  EXPECT_THAT(SaveTool::GetAllSave(""), testing::ElementsAre("a.user"));
}

TEST_F(StorageTest, UnreadableFilesAreSetAsideEachUnderItsOwnName) {
  temp.Write("data/a.user", "rubbish");
  EXPECT_FALSE(SaveTool::LoadFile<Note>("a.user"));
  // The rubbish has been moved away, so the name is free again. This second unreadable file gets
  // the suffix 2, as 1 is taken, and neither overwrites the other.
  ASSERT_TRUE(SaveTool::SaveFile("a.user", Other{{"other"}}));
  EXPECT_FALSE(SaveTool::LoadFile<Note>("a.user"));
  EXPECT_EQ(log.Count("Error Loading Data "), 2);
  EXPECT_EQ(Content("a.user.unreadable-1"), "rubbish");
  EXPECT_THAT(Content("a.user.unreadable-2"), HasSubstr("other"));

  // The store has to move this damaged file aside before it writes its own under the same name.
  temp.Write("data/preferences.json", "{\"cut");
  KeyValueStore::SetInt("a", 1);
  KeyValueStore::Save();
  EXPECT_EQ(Content("preferences.json.unreadable-1"), "{\"cut");
}

TEST_F(StorageTest, PreferencesSurviveARestart) {
  KeyValueStore::SetString("name", "Zoë \"7\"");
  KeyValueStore::SetInt("level", -3);
  KeyValueStore::SetFloat("volume", 0.3f);
  KeyValueStore::SetInt("gone", 1);
  KeyValueStore::DeleteKey("gone");
  // Nothing calls Save here: the store writes by itself while the loop runs.
  ASSERT_TRUE(loop.RunInRealTimeUntil([] { return SaveTool::DoesFileExist("preferences.json"); }));
  KeyValueStore::Close();

  EXPECT_EQ(KeyValueStore::GetString("name"), "Zoë \"7\"");
  EXPECT_EQ(KeyValueStore::GetInt("level"), -3);
  EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.3f);
  EXPECT_FALSE(KeyValueStore::HasKey("gone"));
  // The key exists but holds a string, so asking for an integer gives the passed default.
  EXPECT_EQ(KeyValueStore::GetInt("name", 5), 5);
}

TEST_F(StorageTest, WithoutAKeychainTokensLieApartInAnOwnerOnlyFile) {
  // No bus listens at this path, so the system keychain cannot be reached and tokens must fall
  // back to a file.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  KeyValueStore::UseKeychain(SystemKeychain());
  for (const char* key : {"dravik_access_token", "dravik_refresh_token", "Token"})
    KeyValueStore::SetString(key, "s3cret");
  KeyValueStore::SetString("dravik_user", "ann");
  KeyValueStore::Close();

  EXPECT_THAT(Content("preferences.json"), testing::AllOf(HasSubstr("ann"), testing::Not(HasSubstr("s3cret"))));
  EXPECT_EQ(fs::status(DataFolder::Path()).permissions(), fs::perms::owner_all);
  // Only the owner may read and write the file (0600), and only the owner may enter its folder
  // (0700).
  EXPECT_EQ(fs::status(DataFolder::Path() / "tokens.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(KeyValueStore::GetString("Token"), "s3cret");
}

TEST_F(StorageTest, KeychainHoldsEachFoldersTokensAndAStaleEntryNeverWins) {
  const auto keychain = std::make_shared<FakeKeychain>();
  KeyValueStore::UseKeychain(keychain);
  KeyValueStore::SetString("Token", "first");
  // Both folders use the same keychain object, so entries must be told apart by folder: "Token" is
  // absent in the second and back again in the first.
  DataFolder::Open(temp.path() / "second");
  EXPECT_FALSE(KeyValueStore::HasKey("Token"));
  DataFolder::Open(temp.path() / "data");
  EXPECT_EQ(KeyValueStore::GetString("Token"), "first");
  EXPECT_THAT(SaveTool::GetAllSave(""), testing::IsEmpty());

  // The deletion cannot reach the keychain, which still holds "first". After reopening, the key
  // must be gone all the same.
  keychain->writable = false;
  KeyValueStore::DeleteKey("Token");
  KeyValueStore::Close();
  EXPECT_FALSE(KeyValueStore::HasKey("Token"));

  keychain->writable = true;
  KeyValueStore::SetString("Token", "second");
  KeyValueStore::Close();
  EXPECT_EQ(KeyValueStore::GetString("Token"), "second");
  // Once the keychain accepts writes again, no file may remain in the folder, neither for the
  // token nor for the earlier deletion.
  EXPECT_THAT(SaveTool::GetAllSave(""), testing::IsEmpty());
}

}  // namespace
}  // namespace DravikEngine::Testing
