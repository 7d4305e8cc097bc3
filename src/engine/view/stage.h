// Stage: puts the loop's scenes into a window. It makes items from QML, starts their behaviours, feeds them input,
// and runs QML's animations on the loop's clock. One exists at a time, made after the loop.
#pragma once

#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/component.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace DravikEngine {

class Behaviour;
class InputTracker;
class Node;

// QML that does not load, or is wired wrongly: a fault in the program, not in its input.
class SceneError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class Stage {
 public:
  // Adds every file of scenes/ to the loop: "Intro" and "LoginMenu" first.
  explicit Stage(QQuickWindow& window);
  ~Stage();

  static Stage& Get();

  // Call before the application object is made. It sends Qt's messages to LogQtMessage.
  static void PrepareProcess();
  // Writes a warning or a note of Qt's to the log, without the values of the queries of the addresses in it.
  static void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

  // A scene from text, for tests. The imports are supplied.
  void AddScene(const std::string& name, const std::string& qml);

  QQuickWindow& Window() const { return window_; }
  // The item whose coordinates are screen space.
  QQuickItem& Root() const { return *root_; }
  // The current scene's root; the stage's before the first scene.
  Node& Scene() const;
  const InputTracker& Inputs() const { return *input_; }

  // A QML type that stays, above the scenes, through every change of scene.
  Node* AddPersistent(const std::string& type);

  // Null, and logged once, when there is no such type.
  QQmlComponent* FindType(const std::string& name);
  // Throws SceneError.
  QQuickItem& Create(QQmlComponent& component, QQuickItem& parent);

  // Whether the behaviour is part of something that Create is making, which will then enter it.
  bool Collect(Behaviour& behaviour);
  // Checks their wiring and hands them to the loop. Throws SceneError.
  void Enter(const std::vector<QPointer<Behaviour>>& behaviours);

 private:
  class Driver;

  void BuildScene(QQmlComponent& component);
  std::unique_ptr<QQmlComponent> Compile(const std::string& qml) const;

  QQuickWindow& window_;
  std::unique_ptr<QQmlEngine> engine_;
  std::map<std::string, std::unique_ptr<QQmlComponent>> types_;
  std::unique_ptr<QQuickItem> root_;
  std::unique_ptr<InputTracker> input_;
  QPointer<QQuickItem> scene_;
  std::vector<QPointer<Behaviour>>* collecting_ = nullptr;
  Ref<Component> driver_;
};

// Deletes an item when it is itself removed, by which time the behaviours in the item have had their OnRemove.
class ItemOwner : public Component {
 public:
  explicit ItemOwner(QQuickItem& item);
  ~ItemOwner() override;

 private:
  QPointer<QQuickItem> item_;
};

// The item first, then those below it in the order declared.
void ForEachItem(QQuickItem& item, const std::function<void(QQuickItem&)>& visit);

// The name of the handle class (widgets.h) that goes with the item; empty when none does.
QByteArray HandleKind(const QQuickItem& item);

// Its type, name and file, for messages.
std::string Describe(const QQuickItem& item);

}  // namespace DravikEngine
