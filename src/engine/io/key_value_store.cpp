/*
 * Keeps two JSON tables in memory, one for preferences and one for session tokens, and writes each
 * back after it changes. Reads and writes of a key go through Current(), which makes the store for
 * the present data folder, and then TableFor(), which loads the right table on first use. A change
 * sets a flag in NoteChange() and starts one short timer; the timer, Save() or Close() then writes
 * what is flagged. Close() has to run before the folder or the keychain is replaced, so that
 * pending values still reach the old one.
 */
#include "engine/io/key_value_store.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <map>

#include "base/json.h"
#include "base/log.h"
#include "engine/io/data_folder.h"

namespace DravikEngine::KeyValueStore {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, JsonValue, std::less<>>;

constexpr std::string_view kTokenKeys[] = {"dravik_access_token", "dravik_refresh_token", "Token"};
constexpr std::string_view kPreferencesFile = "preferences.json";
constexpr std::string_view kTokensFile = "tokens.json";

// A dragged volume slider sets its key in every frame, and each save waits for the disk.
constexpr std::chrono::milliseconds kSaveDelay{250};

// Valid JSON that is no object, such as "[1]", throws DataError too, so both callers handle it in
// their catch.
Table Decode(std::string_view text) {
  const JsonValue json = JsonValue::Parse(text);
  if (!json.IsObject()) throw DataError("not a JSON object");
  const auto members = json.Members();
  return {members.begin(), members.end()};
}

std::string Encode(const Table& table) {
  std::string text;
  // The text is empty only before the first entry, so a comma precedes the others: a=1 and b=2
  // give {"a":1,"b":2}. The map is sorted, so equal tables give equal text.
  for (const auto& [key, value] : table) text += (text.empty() ? "" : ",") + JsonValue::Quote(key) + ":" + value.Dump();
  return "{" + text + "}\n";
}

std::optional<Table> ReadFile(const fs::path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return std::nullopt;
  try {
    return Decode(Files::Read(file));
  } catch (const DataError& error) {
    Log::Error("{} cannot be read, and is set aside: {}", file.filename().string(), error.what());
    // Moved away before the next save writes a new file under this name, which would otherwise
    // replace the damaged one.
    Files::SetAside(file);
    return std::nullopt;
  }
}

void WriteFile(const fs::path& file, std::string_view text) {
  try {
    Files::WriteAtomically(file, text);
  } catch (const DataError& error) {
    Log::Error("Error Saving Data {}", error.what());
  }
}

std::shared_ptr<Keychain> keychain;

// One data folder's values. The tokens are read only when asked for, since a keychain may have to ask its user.
// The token file exists only while the keychain's entry is missing or stale, so it comes first.
class Store {
 public:
  explicit Store(fs::path folder) : folder(std::move(folder)) {}

  // Loads the table once and keeps it until the store is dropped; the reference is good for as
  // long.
  Table& TableFor(std::string_view key) {
    std::optional<Table>& table = IsToken(key) ? tokens_ : preferences_;
    if (!table) table = IsToken(key) ? ReadTokens() : ReadPreferences();
    return *table;
  }

  void NoteChange(std::string_view key) {
    // Read before the flag is set, so only the first change since the last save starts a timer.
    // Three changes within 250 ms give one write, with the last value.
    const bool save_is_due = preferences_changed_ || tokens_changed_;
    (IsToken(key) ? tokens_changed_ : preferences_changed_) = true;
    // Without an application no event loop would fire the timer.
    if (!QCoreApplication::instance()) return Save();
    // The timer calls the free Save(), not this object's, so it does no harm if the store has been
    // closed meanwhile.
    if (!save_is_due) QTimer::singleShot(kSaveDelay, QCoreApplication::instance(), KeyValueStore::Save);
  }

  void Save() {
    if (folder.empty()) return;
    // Both flags are set only after TableFor() has filled the table, which is what allows the
    // dereference here and in WriteTokens().
    if (std::exchange(preferences_changed_, false)) WriteFile(folder / kPreferencesFile, Encode(*preferences_));
    if (std::exchange(tokens_changed_, false)) WriteTokens();
  }

  const fs::path folder;  // Empty in a program that has opened none; then nothing is kept.

 private:
  static bool IsToken(std::string_view key) { return std::ranges::count(kTokenKeys, key) > 0; }

  Table ReadPreferences() const {
    return folder.empty() ? Table() : ReadFile(folder / kPreferencesFile).value_or(Table());
  }

  Table ReadTokens() const {
    if (folder.empty()) return {};
    if (std::optional<Table> table = ReadFile(folder / kTokensFile)) return *table;
    // The folder's path names the entry, so two data folders keep separate tokens.
    const std::optional<std::string> entry = keychain ? keychain->Read(folder) : std::nullopt;
    try {
      return entry ? Decode(*entry) : Table();
    } catch (const DataError&) {
      // An entry that cannot be decoded counts as no tokens; the next token write replaces it.
      return {};
    }
  }

  void WriteTokens() const {
    const std::string text = Encode(*tokens_);
    // The keychain may call this later, so it holds its own copies of path and text. The file goes
    // only after the keychain has confirmed the write; on failure it is written instead, and
    // ReadTokens() will then prefer it to the stale entry.
    const auto done = [file = folder / kTokensFile, text](bool in_keychain) {
      std::error_code ignored;
      in_keychain ? void(fs::remove(file, ignored)) : WriteFile(file, text);
    };
    keychain ? keychain->Write(folder, text, done) : done(false);
  }

  std::optional<Table> preferences_;
  std::optional<Table> tokens_;
  bool preferences_changed_ = false;
  bool tokens_changed_ = false;
};

std::optional<Store> store;

Store& Current() {
  // The old store remembers its own folder, so its pending changes are still written there.
  if (store && store->folder != DataFolder::Path()) Close();
  if (!store) {
    store.emplace(DataFolder::Path());
    // Removed first, so that opening a store again leaves Close registered once.
    qRemovePostRoutine(Close);
    qAddPostRoutine(Close);
  }
  return *store;
}

JsonValue Find(std::string_view key) {
  const Table& table = Current().TableFor(key);
  const auto found = table.find(key);
  return found == table.end() ? JsonValue() : found->second;
}

template <class T>
void Set(std::string_view key, const T& value) {
  // Going through JSON text puts the value in the form that reading the file would give, so the
  // comparison below is like with like.
  const JsonValue json = JsonValue::Parse(ToJson(value));
  // An unchanged value causes no write. Find() gives a default JsonValue for a missing key, so
  // HasKey() tells that apart from a stored one.
  if (HasKey(key) && Find(key) == json) return;
  Current().TableFor(key)[std::string(key)] = json;
  Current().NoteChange(key);
}

}  // namespace

bool HasKey(std::string_view key) { return Current().TableFor(key).contains(key); }

void DeleteKey(std::string_view key) {
  // A token may lie in a keychain that did not answer, so its removal is written even if it was not seen.
  Current().TableFor(key).erase(std::string(key));
  Current().NoteChange(key);
}

std::string GetString(std::string_view key, std::string_view otherwise) {
  const JsonValue value = Find(key);
  return value.IsText() ? value.ToText() : std::string(otherwise);
}

int GetInt(std::string_view key, int otherwise) {
  const JsonValue value = Find(key);
  return value.IsNumber() ? static_cast<int>(value.AsInteger().value_or(otherwise)) : otherwise;
}

float GetFloat(std::string_view key, float otherwise) {
  const JsonValue value = Find(key);
  return value.IsNumber() ? static_cast<float>(value.AsNumber().value_or(otherwise)) : otherwise;
}

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }

void Save() {
  if (store) store->Save();
}

void Close() {
  // The order matters: Save() may hand tokens to the keychain, Finish() lets those writes end or
  // fall back to the file, and only then is the store dropped.
  Save();
  if (keychain) keychain->Finish();
  store.reset();
}

void UseKeychain(std::shared_ptr<Keychain> new_keychain) {
  // Pending tokens go to the old keychain, and the next use reads them through the new one.
  Close();
  keychain = std::move(new_keychain);
}

}  // namespace DravikEngine::KeyValueStore
