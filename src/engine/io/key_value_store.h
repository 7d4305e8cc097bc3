// The player's stored preferences, kept in the data folder. A text read as a number, or the reverse, is absent.
//
// The session tokens are read and written like any other key, but lie apart: in the system's keychain, or in an
// owner-only file where none runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/keychain.h"

namespace DravikEngine::KeyValueStore {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view otherwise = "");
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

// Writes changes now. They are also written by themselves a moment later, and when the program ends.
void Save();

// Saves and forgets all that was read, as the end of the program does. The next use reads the data folder again.
void Close();

// Without one, the tokens go into the file.
void UseKeychain(std::shared_ptr<Keychain> keychain);

}  // namespace DravikEngine::KeyValueStore
