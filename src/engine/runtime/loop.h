// The frame loop: components, the waits of routines, and scenes. It has no clock of its own; a program's driver, or
// a test, calls Step. One loop exists at a time, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/date.h"
#include "base/event.h"
#include "engine/runtime/component.h"

namespace DravikEngine {

// As an Owner, the loop holds the routines that must outlast every scene.
class Loop : public Owner {
 public:
  Loop();
  ~Loop();

  static Loop& Get();

  // One frame of `seconds`: OnBegin of new components, OnFrame, the waits that are over, OnAfterFrame, removals, and
  // last the change of scene, if one was asked for.
  void Step(double seconds);

  // Makes a component in the current scene.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(*component);
    return *component;
  }

  // Takes in a component made elsewhere. The loop ends it with Component::Dispose.
  void Adopt(Component& component);

  // Holds back the OnCreate of all that `make` adds until it returns, so that they can be wired to each other.
  void CreateTogether(const std::function<void()>& make);

  // Ends every component now, those kept across scenes too. Not for use during a frame.
  void RemoveAll();

  // The first component of that type that has not been removed, or null.
  template <class T>
  T* Find() const {
    for (Component* component : components_) {
      T* found = dynamic_cast<T*>(component);
      if (found && !component->IsRemoved()) return found;
    }
    return nullptr;
  }

  // A scene is a name and the function that makes its components. Its build index is its place in the order added.
  void AddScene(std::string name, std::function<void()> build);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  const std::string& SceneName() const { return scene_name_; }

  // Replaces the scene at the end of the frame. An unknown scene is logged, and the current one stays.
  void LoadScene(std::string_view name);
  void LoadScene(int build_index);

  Event<const std::string&> onSceneLoaded;

  // Frames a second that the driver aims for.
  int target_frame_rate = 60;

  // The date and time. Tests put one here that follows the loop's time.
  std::function<DateTime()> wall_clock = SystemNow;

  double Now() const { return now_; }
  double Delta() const { return delta_; }
  std::uint64_t Frame() const { return frame_; }

  // Resumes a task in the first later frame at or after `time` in which `condition`, if there is one, holds.
  void Schedule(Continuation task, double time, std::function<bool()> condition = {});

 private:
  friend class Component;

  struct Scene {
    std::string name;
    std::function<void()> build;
  };

  struct Wait {
    Continuation task;
    double time;
    std::uint64_t frame;
    std::function<bool()> condition;
  };

  void Forget(Component& component);
  void Create(Component& component);
  void BeginNewComponents();
  void CallActive(void (Component::*hook)());
  void ResumeWaits();
  void FinishRemovals();
  void ChangeScene();

  std::vector<Component*> components_;  // In order of creation; null where one was destroyed during this frame.
  std::vector<Wait> waits_;
  std::vector<Scene> scenes_;
  std::optional<std::size_t> next_scene_;
  std::string scene_name_;
  bool holding_creation_ = false;
  double now_ = 0;
  double delta_ = 0;
  std::uint64_t frame_ = 0;
};

namespace Time {

// Seconds that this frame covers.
inline float Delta() { return static_cast<float>(Loop::Get().Delta()); }
// Seconds since the loop began.
inline double Now() { return Loop::Get().Now(); }
inline DateTime Utc() { return Loop::Get().wall_clock(); }

}  // namespace Time

namespace SceneNav {

inline void GoTo(std::string_view scene) { Loop::Get().LoadScene(scene); }

}  // namespace SceneNav

}  // namespace DravikEngine
