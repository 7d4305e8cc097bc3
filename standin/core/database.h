// The stand-in's SQLite file. Values go in as "?" parameters; a row comes out as a JSON object keyed by its columns.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

struct sqlite3;

namespace DravikEngine::Services {

using Json = nlohmann::ordered_json;

// Every operation throws std::runtime_error when SQLite fails. An array or object is bound as its JSON text.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);

  // An array of rows.
  template <class... Args>
  Json Rows(const char* sql, const Args&... args) {
    return Execute(sql, {Json(args)...});
  }

  // The first row, or null.
  template <class... Args>
  Json Row(const char* sql, const Args&... args) {
    const Json rows = Rows(sql, args...);
    return rows.empty() ? Json() : rows.front();
  }

  // An array of the first column's values.
  template <class... Args>
  Json Column(const char* sql, const Args&... args) {
    Json values = Json::array();
    for (const Json& row : Rows(sql, args...)) values.push_back(row.front());
    return values;
  }

  template <class... Args>
  bool Exists(const char* sql, const Args&... args) {
    return !Rows(sql, args...).empty();
  }

  // Gives the number of rows changed.
  template <class... Args>
  int Run(const char* sql, const Args&... args) {
    Rows(sql, args...);
    return Changes();
  }

  // Any number of statements, without parameters.
  void Script(const char* sql);

 private:
  friend class Transaction;

  Json Execute(const char* sql, const std::vector<Json>& values);
  int Changes() const;
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

// Rolls back unless it was committed.
class Transaction {
 public:
  explicit Transaction(Database& db) : db_(db) { db_.Script("BEGIN IMMEDIATE"); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit() { db_.Script("COMMIT"); }

 private:
  Database& db_;
};

}  // namespace DravikEngine::Services
