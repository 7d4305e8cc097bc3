// The reader of a local account's save file. What it accepts must be usable, and be the same after another save.
#include <fstream>

#include "accounts/user_data.h"
#include "engine/io/data_folder.h"
#include "engine/io/save_tool.h"
#include "fuzz/fuzz_support.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::Testing {
namespace {

constexpr const char* kFile = "ann.user";

// Puts at least one entry in each list it fills, so that damage can reach the records inside them.
Bytes ValidSave() {
  UserData user;
  user.id = user.username = "ann";
  user.decks.emplace_back(*GameplayData::Get()->test_deck);
  user.cards = user.decks[0].cards;
  user.packs.emplace_back("standard", "", 2);
  user.rewards = user.friends = {"welcome"};
  return WriteObject(user);
}

void Load(const Bytes& content) {
  std::ofstream(DataFolder::Path() / kFile, std::ios::binary) << AsText(content);
  const std::optional<UserData> user = SaveTool::LoadFile<UserData>(kFile);
  // Done before the result is judged, so a refused file is also gone when the next input writes
  // its own.
  for (const std::string& file : SaveTool::GetAllSave()) SaveTool::DeleteFile(file);
  // Refusing a damaged file is a valid outcome.
  if (!user) return;

  user->GetLevel();
  for (const UserDeckData& deck : user->decks) user->IsDeckValid(deck);

  UserData again;
  ReadObject(WriteObject(*user), again);
  // Compares the written bytes, not the fields: writing, reading and writing again must give the
  // same bytes as writing once.
  Require(WriteObject(again) == WriteObject(*user), "a loaded record survives a save");
}

}  // namespace
}  // namespace DravikEngine::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace DravikEngine::Testing;
  static const FuzzWorld world;
  static const DravikEngine::Bytes valid = ValidSave();
  FuzzedDataProvider input(data, size);
  Load(Damaged(valid, input));
  return 0;
}
