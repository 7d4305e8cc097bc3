// What the fuzz targets share. They make their own valid messages to start from, so no corpus is kept in step with
// the formats.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "base/bytes.h"
#include "engine/io/driver.h"
#include "engine/runtime/loop.h"
#include "support/paths.h"

namespace DravikEngine::Testing {

// Lasts for the whole run: the shipped content, local accounts, a data folder, a silent log and a loop.
class FuzzWorld {
 public:
  FuzzWorld();

 private:
  TempDir folder_;
  HeadlessApp app_;

 public:
  Loop loop;
};

Bytes AnyBytes(FuzzedDataProvider& input);

// `valid` with a few bytes replaced, inserted or cut out; now and then, other bytes altogether.
Bytes Damaged(Bytes valid, FuzzedDataProvider& input);

// Stops the run, as a crash does.
void Require(bool holds, const char* what);

}  // namespace DravikEngine::Testing
