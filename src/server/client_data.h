// What a server knows of one connection. Two records of the same user are different entries: compare the pointers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/transport.h"

namespace DravikEngine::Server {

struct ClientData {
  ClientId client_id = 0;
  std::string user_id;  // These three are empty until a request of the connection has been accepted.
  std::string username;
  std::string game_uid;
  bool watching = false;  // It joined its match as an observer: it hears the match, and has no say in it.
};

// Shared between the host and a match, whose seat outlasts the connection.
using ClientPtr = std::shared_ptr<ClientData>;
using ClientList = std::vector<ClientPtr>;

}  // namespace DravikEngine::Server
