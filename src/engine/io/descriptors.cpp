/*
 * Lifts the soft limit on open descriptors to the hard one, then reports the limit in force and
 * how many are open.
 */
#include "engine/io/descriptors.h"

#include <sys/resource.h>

#include <climits>
#include <filesystem>
#include <system_error>

namespace DravikEngine {

DescriptorLimit RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read back, so that a refused raise reports the old limit.
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  std::error_code error;
  int in_use = 0;
  // The count includes the descriptor that this listing itself holds.
  for (std::filesystem::directory_iterator each("/proc/self/fd", error), end; !error && each != end;
       each.increment(error)) {
    ++in_use;
  }
  const auto most =
      limit.rlim_cur == RLIM_INFINITY ? INT_MAX : static_cast<int>(std::min<rlim_t>(limit.rlim_cur, INT_MAX));
  return {most, in_use};
}

}  // namespace DravikEngine
