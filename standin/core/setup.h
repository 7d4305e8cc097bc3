// What the stand-in prepares before it answers anyone.
#pragma once

#include "core/call.h"

namespace DravikEngine::Services {

// Makes the tables, and fills the catalogue if the database is new. The accounts "admin" and "server" get generated
// passwords, written to admin.password and server.password, whenever such a file is missing; a password so replaced
// signs the account out everywhere.
void PrepareDatabase(Database& db, const Config& config);

// Every setting whose text holds the address `from`, with `to` in its place.
Json Readdressed(const Json& settings, const std::string& from, const std::string& to);

}  // namespace DravikEngine::Services
