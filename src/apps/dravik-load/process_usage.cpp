/*
 * Reads a process's CPU time from its clock and its resident memory from the kernel's status file.
 */
#include "apps/dravik-load/process_usage.h"

#include <fmt/core.h>

#include <ctime>
#include <fstream>
#include <string>

#include "base/record.h"

namespace DravikEngine::Load {

ProcessUsage ProcessUsage::Of(int pid) {
  clockid_t clock;
  timespec cpu;
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &cpu) != 0) {
    throw DataError(fmt::format("process {} is not running", pid));
  }

  ProcessUsage usage{.cpu_seconds = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9};
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  // The file counts in KiB, and the result is in millions of bytes: 250000 becomes 250000 * 1024 /
  // 1e6 = 256.
  const auto read_mb = [&status] {
    double kib = 0;
    status >> kib;
    return kib * 1024 / 1e6;
  };
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") usage.resident_mb = read_mb();
    if (word == "VmHWM:") usage.peak_resident_mb = read_mb();
  }
  return usage;
}

}  // namespace DravikEngine::Load
