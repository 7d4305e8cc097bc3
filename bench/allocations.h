#pragma once

#include <cstdint>

namespace DravikEngine::Bench {

// How often `new` has been called so far, on any thread.
std::int64_t AllocationCount();

}  // namespace DravikEngine::Bench
