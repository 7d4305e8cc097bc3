/*
 * Drives the local-save authenticator through sign-in, saving, restart and sign-out, with each
 * record kept as a file in the data folder. SignIn logs in first and then loads the record, so the
 * tests get the data of the name they just used. A restart is played by replacing auth with a new
 * instance: what the new one still knows must have come from storage. The later tests cover saves
 * that write nothing, a damaged file, and the dynamic variant.
 */
#include <gmock/gmock.h>

#include "accounts/authenticator_local.h"
#include "engine/io/data_folder.h"
#include "engine/io/save_tool.h"
#include "support/io/io_fixture.h"

namespace DravikEngine::Testing {
namespace {

class LocalAccountTest : public IoTest {
 protected:
  UserDataPtr SignIn(const std::string& name) {
    EXPECT_TRUE(loop.Await(auth->Login(name, "any password")));
    return loop.Await(auth->LoadUserData());
  }

  std::unique_ptr<Authenticator> auth = Authenticator::Create(AuthenticatorType::LocalSave);
};

TEST_F(LocalAccountTest, ARecordComesBackAfterARestartAndBelongsToOneName) {
  const UserDataPtr user = SignIn("ann");
  EXPECT_EQ(*user, (UserData{.id = "ann", .username = "ann"}));
  UserDeckData deck("d1", "Räuber");
  deck.cards = {{"imp", "gilded", 2}};
  user->AddDeck(deck);
  user->zkt = -3;
  ASSERT_TRUE(loop.Await(auth->SaveUserData()));
  EXPECT_THAT(SaveTool::GetAllSave(".user"), testing::ElementsAre("ann.user"));

  auth = Authenticator::Create(AuthenticatorType::LocalSave);
  ASSERT_TRUE(loop.Await(auth->RefreshLogin()));
  // Both sides are dereferenced, so this compares the contents of the records and not the
  // pointers.
  EXPECT_EQ(*loop.Await(auth->LoadUserData()), *user);

  auth->Logout();
  EXPECT_FALSE(loop.Await(auth->RefreshLogin()));
  EXPECT_THAT(SignIn("bob")->decks, testing::IsEmpty());
}

TEST_F(LocalAccountTest, SavingSaysWhenNothingWasWritten) {
  // Nobody has signed in yet, so there is no record to write and the save answers false.
  EXPECT_FALSE(loop.Await(auth->SaveUserData()));
  // A directory with something in it takes the file name that "blocked" needs, so no file can be
  // put in its place.
  std::filesystem::create_directories(DataFolder::Path() / "blocked.user" / "in the way");
  for (const char* name : {"", "../ann", "blocked"}) {
    auth->Logout();
    SignIn(name);
    EXPECT_FALSE(loop.Await(auth->SaveUserData())) << name;
  }
}

TEST_F(LocalAccountTest, AnUnreadableFileGivesANewRecord) {
  Files::WriteAtomically(DataFolder::Path() / "ann.user", "scribbles");
  EXPECT_EQ(*SignIn("ann"), (UserData{.id = "ann", .username = "ann"}));
  EXPECT_TRUE(log.Contains("Error Loading Data "));
}

TEST_F(LocalAccountTest, TheDynamicVariantRemembersUnderItsOwnKey) {
  AuthenticatorLocalDynamic dynamic;
  ASSERT_TRUE(loop.Await(dynamic.Login("ann")));
  EXPECT_TRUE(loop.Await(dynamic.RefreshLogin()));
  // The login remembered by the dynamic variant one line above must stay invisible to the plain
  // local one.
  EXPECT_FALSE(loop.Await(auth->RefreshLogin()));
}

}  // namespace
}  // namespace DravikEngine::Testing
