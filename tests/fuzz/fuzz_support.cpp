/*
 * Sets up the world that the fuzz targets run in and makes their input. A target encodes something
 * valid and passes it to Damaged, which returns an edited copy or, for one value in eight,
 * unrelated bytes from AnyBytes. Require aborts on a broken promise, which the fuzzer reports as a
 * crash.
 */
#include "fuzz/fuzz_support.h"

#include "base/log.h"
#include "config/settings.h"
#include "engine/io/data_folder.h"
#include "match/data/data_loader.h"

namespace DravikEngine::Testing {

FuzzWorld::FuzzWorld() {
  Log::SetSink([](Log::Level, std::string_view) {});
  Settings::Load(ShippedAssets());
  Settings::Overlay(R"({"NetworkData": {"auth_type": "LocalSave"}, "listen": "127.0.0.1"})");
  DataFolder::Open(folder_.path());
  DataLoader::LoadData();
}

Bytes AnyBytes(FuzzedDataProvider& input) {
  const std::string text = input.ConsumeRandomLengthString();
  return {text.begin(), text.end()};
}

Bytes Damaged(Bytes valid, FuzzedDataProvider& input) {
  constexpr int kMostEdits = 6;
  const int edits = input.ConsumeIntegralInRange(0, kMostEdits + 1);
  if (edits > kMostEdits) return AnyBytes(input);

  for (int i = 0; i < edits && !valid.empty(); ++i) {
    // Points at an existing byte, not at the end, so it can be erased or overwritten. The loop
    // stops once erasing has emptied the bytes.
    const auto place = valid.begin() + input.ConsumeIntegralInRange<std::ptrdiff_t>(0, std::ssize(valid) - 1);
    switch (input.ConsumeIntegralInRange(0, 3)) {
      case 0: valid.erase(place); break;
      case 1: {
        const Bytes more = AnyBytes(input);
        valid.insert(place, more.begin(), more.end());
        break;
      }
      default: *place = input.ConsumeIntegral<std::uint8_t>();
    }
  }
  return valid;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  fmt::print(stderr, "does not hold: {}\n", what);
  std::abort();
}

}  // namespace DravikEngine::Testing
