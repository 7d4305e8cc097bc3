/*
 * Lays small JSON files over the shipped settings and checks what can be read back. A good file
 * changes the values it names and leaves the rest, while a bad one raises a DataError that names
 * the file and the fault.
 */
#include "config/settings.h"

#include <gmock/gmock.h>

#include "config/network_data.h"
#include "support/paths.h"

namespace DravikEngine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
 protected:
  // Settings are shared by the whole process, so each test loads the shipped ones first.
  SettingsTest() { Settings::Load(Testing::ShippedAssets()); }
  Testing::TempDir dir;
};

TEST_F(SettingsTest, AFileChangesOnlyWhatItNames) {
  // A copy, because the overlay changes what Get returns.
  const NetworkData before = NetworkData::Get();
  Settings::OverlayFile(dir.Write("mine.json", R"({"NetworkData": {"port": 9, "auth_type": 0}, "listen": "::1"})"));

  EXPECT_EQ(NetworkData::Get().port, 9);
  EXPECT_EQ(NetworkData::Get().auth_type, AuthenticatorType::LocalSave);
  EXPECT_EQ(NetworkData::Get().api_url, before.api_url);
  EXPECT_EQ(NetworkData::Get(1).port, before.port);
  EXPECT_EQ(Settings::Get<std::string>("listen"), "::1");
}

TEST_F(SettingsTest, ABadFileIsNamedWithItsFaultAndChangesNothing) {
  for (const auto& [content, culprit] : {std::pair{R"({"listen": "x",)", "line 1"},
                                         {R"(["listen"])", "object"},
                                         {R"({"listen": "x", "lisen": "x"})", "lisen"},
                                         {R"({"listen": 5})", "listen"},
                                         {R"({"listen": "x", "NetworkData": {"prot": 1}})", "NetworkData.prot"},
                                         {R"({"listen": "x", "NetworkData": {"port": 70000}})", "NetworkData.port"},
                                         {R"({"NetworkData": {"solo_type": "Alone"}})", "NetworkData.solo_type"}}) {
    const auto file = dir.Write("bad.json", content);
    EXPECT_THAT([&] { Settings::OverlayFile(file); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("bad.json"), HasSubstr(culprit))));
    EXPECT_EQ(Settings::Get<std::string>("listen"), "0.0.0.0");
  }
  EXPECT_THAT([&] { Settings::OverlayFile("absent.json"); }, ThrowsMessage<DataError>(HasSubstr("absent.json")));
  EXPECT_THAT([&] { Settings::Load("nowhere"); }, ThrowsMessage<DataError>(HasSubstr("nowhere")));
}

}  // namespace
}  // namespace DravikEngine
