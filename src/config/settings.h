// The deployment's settings: one JSON object, whose keys are settings assets ("NetworkData") and single values
// ("listen"). Every key has its default in assets/settings/, and a settings file is laid over those.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/json.h"

namespace DravikEngine::Settings {

// Starts afresh from the defaults under `assets_dir`. Throws DataError, with one line that names the culprit.
void Load(const std::filesystem::path& assets_dir);

// Lay a file, or a JSON text, over what is loaded. They throw DataError, and change nothing, for a key that has no
// default or a value of the wrong kind.
void OverlayFile(const std::filesystem::path& file);
void Overlay(std::string_view json);

const std::filesystem::path& AssetsDir();

// Null when there is no such key.
JsonValue Value(std::string_view key);
const JsonValue& All();

// A record or a single value: Get<std::string>("listen").
template <class T>
T Get(std::string_view key) {
  T value{};
  ReadJson(Value(key), value, JsonReading::Lenient);
  return value;
}

// The parsed content of a file. Throws DataError.
JsonValue ReadJsonFile(const std::filesystem::path& file);

}  // namespace DravikEngine::Settings
