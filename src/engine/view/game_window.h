// The application object and the window of a program that has one. Closing the window quits.
#pragma once

#include <chrono>
#include <memory>

class QGuiApplication;
class QQuickWindow;

namespace DravikEngine {

class GameWindow {
 public:
  // With no display, ends the program with one line that says so.
  explicit GameWindow(const char* title);
  ~GameWindow();

  QQuickWindow& Window() const { return *window_; }
  void Show();

 private:
  std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
  std::unique_ptr<QGuiApplication> application_;
  std::unique_ptr<QQuickWindow> window_;
};

}  // namespace DravikEngine
