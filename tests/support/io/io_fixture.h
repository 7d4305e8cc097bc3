// All that a test with sockets or files stands on. `class MyTest : public Testing::IoTest {};`
//
// The loop's clock stands still while an HTTP request is under way, and whatever is sent between transports of this
// process arrives before the next frame. So `loop.RunUntil(...)` serves for both; only a game connection to another
// process needs `loop.RunInRealTimeUntil(...)`.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/paths.h"
#include "support/test_loop.h"

class QCoreApplication;

namespace DravikEngine::Testing {

// The part that outlives the loop: the application object, the log, the shipped settings and a new data folder.
class IoEnvironment {
 public:
  // The application object is made once, by the first test of a process. A harness with a window passes its own maker.
  using ApplicationMaker = QCoreApplication* (*)(int& argc, char** argv);

  explicit IoEnvironment(ApplicationMaker make_application = nullptr);
  ~IoEnvironment();

  LogCapture log;
  TempDir temp;                          // The data folder is `data` in here.
  std::vector<std::string> opened_urls;  // What Application::OpenURL would have shown.
};

class IoFixture : public IoEnvironment {
 public:
  explicit IoFixture(ApplicationMaker make_application = nullptr);

  TestLoop loop;
};

class IoTest : public testing::Test, public IoFixture {};

}  // namespace DravikEngine::Testing
