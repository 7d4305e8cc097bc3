// ConnectionData: who a client says it is when it asks to be let in.
#pragma once

#include "net/network_tool.h"

namespace DravikEngine {

struct ConnectionData {
  std::string user_id;
  std::string username;
  Bytes extra;  // A web account's access token, with which the match server has the claim confirmed.
  DRAVIK_FIELDS(user_id, username, extra)

  std::string GetExtraString() const { return NetworkTool::DeserializeString(extra); }

  template <class T>
  std::optional<T> GetExtraData() const {
    return NetworkTool::NetDeserialize<T>(extra);
  }
};

}  // namespace DravikEngine
