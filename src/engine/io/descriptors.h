// The process's open descriptors: each connection takes one, and a crowd of players needs more than the usual 1,024.
#pragma once

namespace DravikEngine {

struct DescriptorLimit {
  int limit = 0;   // The most that may be open at once.
  int in_use = 0;  // Open now.
};

// Raises the soft limit to the hard one, where it is lower.
DescriptorLimit RaiseDescriptorLimit();

}  // namespace DravikEngine
