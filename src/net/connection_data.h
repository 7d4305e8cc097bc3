// ConnectionData: who a client says it is when it asks to be let in.
#pragma once

#include "net/network_tool.h"

namespace DravikEngine {

// The close code with which a dedicated server ends an account's older connection once a newer "connect" of the
// account asks to play, or to watch, as the older one did: in the same match or in another, since an account has one
// connection that plays and one that watches. Its sentence depends on what the newer one does and on what the older
// one's match then comes to (docs/servers.md, "An account's connections"). The game does not come back on such a
// connection's behalf.
inline constexpr std::uint16_t kTakenOverCloseCode = 4001;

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
