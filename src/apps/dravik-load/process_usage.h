// What a process of this machine has used, as the kernel counts it.
#pragma once

namespace DravikEngine::Load {

struct ProcessUsage {
  // Throws DataError when there is no such process.
  static ProcessUsage Of(int pid);

  double cpu_seconds = 0;
  double resident_mb = 0;
  double peak_resident_mb = 0;
};

}  // namespace DravikEngine::Load
