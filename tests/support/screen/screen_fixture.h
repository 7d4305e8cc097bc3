// Drives real scenes with real input events, on the test's clock. `class MyTest : public Testing::ScreenTest {};`
//
// The shipped content is loaded.
// Frames are laid out but not drawn, and the window is off screen; only Grab and Screenshot need a display.
// A warning from QML, or a picture or clip that is missing, fails the test. So does input that a player could not
// give: a click on something hidden, disabled, off the screen or covered. Those throw, and end the test.
#pragma once

#include <QImage>

#include "engine/view/behaviour.h"
#include "engine/view/offscreen.h"
#include "engine/view/stage.h"
#include "support/io/io_fixture.h"

namespace DravikEngine::Testing {

class ScreenFixture : public IoFixture {
 public:
  // What to act on: a node, or a name. A name is a QML id or objectName, or else a text that is shown;
  // "friend_panel/close" looks for each within the one before. Of several, the topmost that is shown is taken.
  class Target {
   public:
    Target(const char* name) : name_(name) {}
    Target(std::string name) : name_(std::move(name)) {}
    Target(const Node& node) : node_(&node) {}
    Target(const Node* node) : node_(node) {}
    template <class T>
    Target(const Link<T>& link) : node_(link.get()) {}

   private:
    friend class ScreenFixture;
    std::string name_;
    const Node* node_ = nullptr;
  };

  ScreenFixture();
  ~ScreenFixture();

  // One of scenes/, or QML text without its imports. Either runs the scene's first frame.
  void LoadScene(const std::string& name);
  void Load(const std::string& qml);

  void Frames(int count = 1);
  // Long enough for a panel to fade.
  void Settle() { loop.RunFor(0.5); }
  void Resize(int width, int height);

  template <class T = Node>
  T& Find(const Target& target) {
    if (T* found = dynamic_cast<T*>(Node::Of(&Resolve(target)))) return *found;
    throw std::runtime_error(Describe(Resolve(target)) + " is of another type");
  }

  // False too when there is no such thing, or it has faded away.
  bool IsShown(const Target& target);
  // Of a label, button, input or drop-down.
  std::string TextOf(const Target& target);
  // Whether any text that is shown holds `part`.
  bool ShowsText(const std::string& part);
  // Runs frames until it is shown; throws if it is not by then.
  void WaitFor(const Target& target, double seconds = 60);

  // Each of these runs a frame after every event. A list is first scrolled to the target, as a player would.
  void Click(const Target& target, MouseButton button = MouseButton::Left);
  void LongPress(const Target& target);
  void Hover(const Target& target);
  void Drag(const Target& from, const Target& to) { Drag(from, CentreOf(to)); }
  void Drag(const Target& from, Vec2 to);
  // Clicks it and types over what it held.
  void Type(const Target& input, const std::string& text);
  // Opens a drop-down and clicks the option with that text.
  void Choose(const Target& dropdown, const std::string& option);
  void PressKey(Key key);
  void Wheel(float notches);

  // The pieces of a gesture, unchecked. Points are in screen space.
  Vec2 CentreOf(const Target& target);
  void MoveTo(Vec2 point);
  void Press(MouseButton button = MouseButton::Left);
  void Release(MouseButton button = MouseButton::Left);

  QImage Grab();
  // For drawing every frame, where Grab's extra drawings would be in the way.
  OffscreenWindow& Window() { return window_; }
  // Writes NAME.png into the folder that DRAVIK_SCREENSHOTS names; does nothing without that variable.
  void Screenshot(const std::string& name);

 private:
  QQuickItem* Lookup(const Target& target);
  QQuickItem& Resolve(const Target& target);
  // Moves the pointer to where a press would reach it.
  void Reach(const Target& target);
  void SendMouse(QEvent::Type type, Qt::MouseButton button);
  void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
  void Send(QInputEvent& event);

  OffscreenWindow window_;
  Stage stage_;
  QPointF pointer_;
  Qt::MouseButtons held_;
  int snippets_ = 0;
};

class ScreenTest : public testing::Test, public ScreenFixture {};

}  // namespace DravikEngine::Testing
