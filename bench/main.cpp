// dravik-bench: every benchmark, on the shipped content. It takes Google Benchmark's options.
#include <benchmark/benchmark.h>

#include "base/log.h"
#include "config/settings.h"
#include "match/data/data_loader.h"

int main(int argc, char** argv) {
  using namespace DravikEngine;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    Settings::Load(ASSETS_DIR);
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return 1;
  }
  DataLoader::LoadData();

  // Thousands of matches end here, and each would say so.
  Log::SetSink([](Log::Level level, std::string_view line) {
    if (level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
  });
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
