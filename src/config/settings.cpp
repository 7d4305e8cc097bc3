/*
 * Keeps one merged JSON object as the program's settings. Load rebuilds it from the default files;
 * overlays pass through a check of their keys and kinds first, and are then merged by the same
 * Adopt. Errors that come from a file get its name put in front.
 */
#include "config/settings.h"

#include <fmt/core.h>

#include <fstream>
#include <set>
#include <sstream>

#include "config/network_data.h"

namespace DravikEngine::Settings {
namespace {

namespace fs = std::filesystem;

fs::path assets;
JsonValue all;

// An enumeration, whose key ends in "_type", may be given by name or by number.
bool KindFits(std::string_view key, const JsonValue& known, const JsonValue& given) {
  return given.kind() == known.kind() || (key.ends_with("_type") && (given.IsNumber() || given.IsText()));
}

void CheckAgainst(const JsonValue& known, const JsonValue& given, const std::string& path) {
  for (const auto& [key, value] : given.Members()) {
    const std::string name = detail::JsonPath(path, key);
    // A default of null counts as none, so a key that has one cannot be overlaid.
    if (known[key].IsNull()) throw DataError(fmt::format("there is no setting \"{}\"", name));
    if (!KindFits(key, known[key], value)) throw DataError(fmt::format("\"{}\" has a bad value", name));
    CheckAgainst(known[key], value, name);
  }
}

void Adopt(const JsonValue& settings) {
  if (!settings.IsObject()) throw DataError("settings must be one JSON object");
  const JsonValue merged = all.Merged(settings);
  // Must come before the assignment: when the network part is refused, this throws and `all` keeps
  // its old content.
  NetworkData::Load(merged);
  all = merged;
}

void CheckAndAdopt(const JsonValue& overlay) {
  CheckAgainst(all, overlay, "");
  Adopt(overlay);
}

void ApplyFile(const fs::path& file, void (*apply)(const JsonValue&)) {
  try {
    apply(ReadJsonFile(file));
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

void Load(const fs::path& assets_dir) {
  const fs::path folder = assets_dir / "settings";
  std::error_code error;
  // Sorted, because a directory is listed in no fixed order: where two files share a key, the
  // later path wins.
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  // Tested before anything is reset, so a folder that cannot be opened leaves the loaded settings
  // in place.
  if (error) throw DataError(fmt::format("{}: {}", folder.string(), error.message()));

  assets = fs::absolute(assets_dir);
  all = {};
  // The defaults skip CheckAgainst, since they are what defines the known keys and kinds.
  for (const fs::path& file : files) ApplyFile(file, Adopt);
}

void OverlayFile(const fs::path& file) { ApplyFile(file, CheckAndAdopt); }

void Overlay(std::string_view json) { CheckAndAdopt(JsonValue::Parse(json)); }

const fs::path& AssetsDir() { return assets; }

JsonValue Value(std::string_view key) { return all[key]; }

const JsonValue& All() { return all; }

JsonValue ReadJsonFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DataError("cannot be opened");
  std::ostringstream text;
  text << stream.rdbuf();
  return JsonValue::Parse(text.str());
}

}  // namespace DravikEngine::Settings
