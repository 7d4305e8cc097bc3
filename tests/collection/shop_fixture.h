// The menu, signed in with a web account or with a local save, by the test's parameter.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "accounts/authenticator.h"
#include "collection/collection_panel.h"
#include "engine/io/data_folder.h"
#include "support/menu/menu_fixture.h"

namespace DravikEngine::Testing {

class ShopTest : public MenuTest, public testing::WithParamInterface<AuthenticatorType> {
 protected:
  // These stories take many seconds each, and need no smooth motion.
  explicit ShopTest(std::string_view settings = "{}") : MenuTest(settings) { loop.frame_time = 0.05; }

  static bool IsWeb() { return GetParam() == AuthenticatorType::Api; }
  static UserData User() { return *Authenticator::Get()->UserData(); }

  // With these holdings, and past the offer of a starter deck if there are cards among them.
  void Begin(int usdt, const std::vector<UserCardData>& cards = {}, const std::vector<UserCardData>& packs = {}) {
    if (IsWeb()) {
      const std::string id = "'" + SignIn("ann").id + "'";
      std::string sql = "UPDATE users SET usdt = " + std::to_string(usdt) + ";";
      for (const UserCardData& line : cards) {
        sql += fmt::format("INSERT INTO user_cards VALUES ({}, '{}', '{}', {});", id, line.tid, line.variant,
                           line.quantity);
      }
      for (const UserCardData& line : packs) {
        sql += fmt::format("INSERT INTO user_packs VALUES ({}, '{}', {});", id, line.tid, line.quantity);
      }
      if (!cards.empty()) sql += "INSERT INTO user_rewards VALUES (" + id + ", 'welcome', '');";
      services.Sql(sql);
    } else {
      SignInLocally("ann");
      UserData& user = *loop.Await(Authenticator::Get()->LoadUserData());
      user.usdt = usdt;
      user.cards = cards;
      user.packs = packs;
      if (!cards.empty()) user.AddReward("welcome");
      loop.Await(Authenticator::Get()->SaveUserData());
    }
    OpenMenu();
  }

  // A click, and time for its request, the reload after that, and a fade.
  void Tap(const Target& target) {
    Click(target);
    loop.RunFor(1.2);
  }

  static std::vector<std::string> ShownIds() {
    std::vector<std::string> ids;
    for (const UI::CollectionCard* cell : UI::CollectionPanel::Get()->ShownCards()) ids.push_back(cell->GetCard()->id);
    return ids;
  }

  static UI::CollectionCard& Cell(const std::string& id) {
    for (UI::CollectionCard* cell : UI::CollectionPanel::Get()->ShownCards()) {
      if (cell->GetCard()->id == id) return *cell;
    }
    throw std::runtime_error(id + " is not in the grid");
  }

  // Meanwhile nothing can be saved.
  void BreakStorage() { IsWeb() ? services.Stop() : std::filesystem::rename(DataFolder::Path(), temp.path() / "away"); }
  void MendStorage() { IsWeb() ? services.Start() : std::filesystem::rename(temp.path() / "away", DataFolder::Path()); }
};

inline const auto kBothAccounts = testing::Values(AuthenticatorType::Api, AuthenticatorType::LocalSave);

inline std::string AccountName(const testing::TestParamInfo<AuthenticatorType>& info) {
  return info.param == AuthenticatorType::Api ? "Web" : "Local";
}

}  // namespace DravikEngine::Testing
