// The names under which the computer is shown when it stands in for a player. The setting "aIProfiles" lists them.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace DravikEngine {

struct AIProfile {
  std::vector<std::string> Usernames;
  DRAVIK_FIELDS(Usernames)
};

}  // namespace DravikEngine
