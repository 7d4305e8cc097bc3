/*
 * Keeps one table of texts for the whole process, so that equal texts share one entry and an Id
 * compares by pointer. Find just looks up; Enter adds a new text.
 */
#include "match/data/id.h"

#include <deque>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace DravikEngine {

struct Id::Table {
  static Table& Get() {
    static Table table;
    return table;
  }

  const Entry* Find(std::string_view text) const {
    const auto found = by_text.find(text);
    return found == by_text.end() ? nullptr : found->second;
  }

  std::mutex mutex;
  // A deque, since its push_back leaves existing entries where they are; Ids and the map's keys
  // point into them.
  std::deque<Entry> entries;
  std::unordered_map<std::string_view, const Entry*> by_text;
};

Id Id::Find(std::string_view text) {
  Table& table = Table::Get();
  const std::lock_guard lock(table.mutex);
  Id id;
  id.entry_ = table.Find(text);
  return id;
}

const Id::Entry* Id::Enter(std::string_view text) {
  if (text.empty()) return nullptr;
  Table& table = Table::Get();
  const std::lock_guard lock(table.mutex);
  if (const Entry* known = table.Find(text)) return known;
  // The first text gets index 1, since 0 stands for the empty id.
  table.entries.push_back({table.entries.size() + 1, std::string(text)});
  const Entry& entry = table.entries.back();
  return table.by_text[entry.text] = &entry;
}

std::ostream& operator<<(std::ostream& out, const Id& id) { return out << id.view(); }
std::ostream& operator<<(std::ostream& out, const Uid& uid) { return out << uid.view(); }

}  // namespace DravikEngine
