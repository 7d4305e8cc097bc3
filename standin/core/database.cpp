/*
 * Wraps one SQLite connection and passes values in and out as JSON. Execute prepares a statement,
 * binds the values, steps through the rows and returns them as an array of objects keyed by column
 * name. SQLite's result codes go through Check, which throws with the connection's message. A
 * Transaction that ends while still open is rolled back by its destructor.
 */
#include "core/database.h"

#include <sqlite3.h>

namespace DravikEngine::Services {
namespace {

constexpr int kLockWaitMs = 5000;

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.is_null()) return sqlite3_bind_null(statement, index);
  if (value.is_boolean()) return sqlite3_bind_int(statement, index, value.get<bool>());
  // Has to precede the test for any number, which integers pass too and would then be stored as
  // doubles.
  if (value.is_number_integer()) return sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
  if (value.is_number()) return sqlite3_bind_double(statement, index, value.get<double>());
  // Arrays and objects are stored as their JSON text, which the reader has to parse again.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  // SQLITE_TRANSIENT makes SQLite copy the text, which is gone when this function returns.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The length comes from SQLite, so text with a zero byte inside is not cut short.
  return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the check, since a failed open usually leaves a handle too: Check takes its
  // message from it, and it has to be closed.
  handle_.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, kLockWaitMs);
  // SQLite leaves foreign keys unenforced unless a connection asks for them.
  Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::Script(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

Json Database::Execute(const char* sql, const std::vector<Json>& values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
  // Frees the statement on every way out, also when a bind or a step throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  // SQLite numbers parameters from 1, hence the increment before use.
  for (int index = 0; const Json& value : values) Check(Bind(statement, ++index, value));

  Json rows = Json::array();
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // The row starts as null and becomes an object at its first column. Columns of the same name
      // would overwrite each other, so a join needs aliases.
      row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
  }
  // The loop ends on SQLITE_DONE or on an error; without this an error would pass for a shorter
  // result.
  Check(result);
  return rows;
}

int Database::Changes() const { return sqlite3_changes(handle_.get()); }

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

Transaction::~Transaction() {
  sqlite3* handle = db_.handle_.get();
  // Autocommit is off only inside a transaction, so nothing happens after a commit or after SQLite
  // has rolled back by itself. The result is ignored, as a destructor must not throw.
  if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace DravikEngine::Services
