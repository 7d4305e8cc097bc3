// Behaviours that write down what happens to them.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::Testing {

// Turns each callback except OnFrame into a note, so that a test can compare the order of events
// across several probes. Frames are only counted.
class Probe : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, name)
  DRAVIK_OPTIONAL_LINK(Probe, other)

  Q_INVOKABLE void Note(const std::string& what) { notes.push_back(name + " " + what); }

  // Shared by all probes and not emptied here, so a test has to do that.
  static inline std::vector<std::string> notes;
  int frames = 0;

 private:
  void OnCreate() override { Note(other ? "created with " + other->name : "created"); }
  void OnFrame() override { ++frames; }
  void OnRemove() override { Note("removed"); }
  void OnPointerEnter() override { Note("entered"); }
  void OnPointerExit() override { Note("left"); }
  void OnPointerDown() override { Note("down"); }
  void OnPointerUp() override { Note("up"); }
};

class Wired : public Behaviour {
  Q_OBJECT

 public:
  // A scene that leaves this out fails to load, while Probe's other may stay empty.
  DRAVIK_LINK(Label, label)
  DRAVIK_LINKS(Button, buttons)
  DRAVIK_TEMPLATE(Probe, line)
};

}  // namespace DravikEngine::Testing
