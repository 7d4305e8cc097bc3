#include "core/setup.h"

#include "base/text.h"
#include "core/catalogue.h"
#include "core/router.h"
#include "core/schema.h"
#include "core/secrets.h"
#include "core/users.h"
#include "engine/io/data_folder.h"

namespace DravikEngine::Services {
namespace {

constexpr std::size_t kPasswordBytes = 16;

void ProvideAccount(Database& db, const Config& config, const std::string& name, Access access) {
  const std::filesystem::path file = config.data_dir / (name + ".password");
  std::optional<User> user = Users::FindByName(db, name);
  if (user && std::filesystem::exists(file)) return;

  const std::string password = Secrets::Random(kPasswordBytes);
  if (user) {
    Users::SetPassword(db, config, user->id, password);
  } else {
    user = Users::Create(db, config, name, name + "@dravik.invalid", password);
  }
  db.Run("UPDATE users SET permission_level = ?, validation_level = 1 WHERE id = ?", static_cast<int>(access),
         user->id);
  Files::WriteAtomically(file, password);
}

}  // namespace

void PrepareDatabase(Database& db, const Config& config) {
  Transaction transaction(db);
  const bool is_new = !db.Exists("SELECT 1 FROM sqlite_schema");
  db.Script(kSchema);
  if (is_new) Catalogue::FillFromAssets(db);
  ProvideAccount(db, config, "admin", Access::Admin);
  ProvideAccount(db, config, "server", Access::Server);
  transaction.Commit();
}

Json Readdressed(const Json& settings, const std::string& from, const std::string& to) {
  Json changed = Json::object();
  for (const auto& [key, value] : settings.items()) {
    if (value.is_object()) {
      if (Json inner = Readdressed(value, from, to); !inner.empty()) changed[key] = std::move(inner);
    } else if (value.is_string()) {
      if (std::string text = Text::Replace(value.get<std::string>(), from, to); value != text) changed[key] = text;
    }
  }
  return changed;
}

}  // namespace DravikEngine::Services
