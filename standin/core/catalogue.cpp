/*
 * Stores content records as JSON text in one table, keyed by kind and "tid". Put writes a record,
 * Find and All parse what they read back, and Get turns the null of Find into a refusal. The order
 * in which records were first added matters, as All returns it and DefaultVariant falls back on
 * it.
 */
#include "core/catalogue.h"

#include <fmt/core.h>

namespace DravikEngine::Services::Catalogue {

Json Find(Database& db, const char* kind, const std::string& tid) {
  const Json row = db.Row("SELECT record FROM catalogue WHERE kind = ? AND tid = ?", kind, tid);
  // The row is an object with a single column, so front is the record's text.
  return row.is_null() ? row : Json::parse(row.front().get<std::string>());
}

Json Get(Database& db, const char* kind, const std::string& tid) {
  Json record = Find(db, kind, tid);
  if (record.is_null()) throw Refusal(kNotFound, fmt::format("There is no such {}", kind));
  return record;
}

Json All(Database& db, const char* kind) {
  Json records = db.Column("SELECT record FROM catalogue WHERE kind = ? ORDER BY rowid", kind);
  for (Json& record : records) record = Json::parse(record.get<std::string>());
  return records;
}

void Put(Database& db, const char* kind, const Json& record) {
  // An update keeps the rowid, so a replaced record holds its place in All. The record is an
  // object, which the database binds as its JSON text.
  db.Run("INSERT INTO catalogue VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET record = excluded.record", kind,
         record.at("tid"), record);
}

void Clear(Database& db, const char* kind) { db.Run("DELETE FROM catalogue WHERE kind = ?", kind); }

std::string DefaultVariant(Database& db) {
  const Json variants = All(db, kVariant);
  for (const Json& variant : variants) {
    if (variant.at("is_default").get<bool>()) return variant.at("tid");
  }
  return variants.empty() ? "" : variants.front().at("tid").get<std::string>();
}

}  // namespace DravikEngine::Services::Catalogue
