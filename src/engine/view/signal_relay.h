// Brings a signal that is known only by its name, as those of QML types are, to a C++ callback.
#pragma once

#include <QObject>
#include <functional>

namespace DravikEngine {

class SignalRelay : public QObject {
  Q_OBJECT

 public:
  SignalRelay(QObject& sender, std::function<void()> callback) : QObject(&sender), callback_(std::move(callback)) {}

  Q_SLOT void Call() { callback_(); }

 private:
  std::function<void()> callback_;
};

}  // namespace DravikEngine
