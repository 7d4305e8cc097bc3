// The Qt application of a screen benchmark. It ends with the benchmark, and runs off screen where there is no display.
#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>

#include "engine/io/data_folder.h"
#include "engine/view/stage.h"

namespace DravikEngine::Bench {

class ScreenApplication {
 public:
  // With `own_data_folder`, the program's files go to a temporary folder that ends with it.
  explicit ScreenApplication(bool own_data_folder) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Stage::PrepareProcess();
    application_.emplace(argc_, argv_);
    if (!own_data_folder) return;
    data_.emplace();
    DataFolder::Open(data_->path().toStdString());
  }

 private:
  char name_[13] = "dravik-bench";
  char* argv_[2] = {name_, nullptr};
  int argc_ = 1;
  std::optional<QGuiApplication> application_;
  std::optional<QTemporaryDir> data_;
};

}  // namespace DravikEngine::Bench
