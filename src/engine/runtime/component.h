// Component: an object that lives in a scene and is called by the frame loop (loop.h).
#pragma once

#include <vector>

#include "base/owner.h"

namespace DravikEngine {

class Loop;

class Component : public Owner {
 public:
  virtual ~Component();

  // Only an active component gets frames. Its routines and subscriptions go on either way.
  bool IsActive() const { return active_; }
  void SetComponentActive(bool active);

  // Takes effect at the end of the frame.
  void Remove();
  bool IsRemoved() const { return removed_; }

  void KeepAcrossScenes() { kept_ = true; }

 protected:
  // Once, active or not, when everything made together with it exists.
  virtual void OnCreate() {}
  // After OnCreate, if it is active, and whenever it becomes so.
  virtual void OnActivate() {}
  // Once, before its first frame.
  virtual void OnBegin() {}
  virtual void OnFrame() {}
  // When every component has had its OnFrame.
  virtual void OnAfterFrame() {}
  // Whenever it stops being active, and before OnRemove.
  virtual void OnDeactivate() {}
  virtual void OnRemove() {}

  // The loop's last call. A component that something else owns (see Loop::Adopt) overrides it.
  virtual void Dispose() { delete this; }

 private:
  friend class Loop;

  Loop* loop_ = nullptr;
  bool active_ = true;
  bool announced_active_ = false;
  bool created_ = false;
  bool begun_ = false;
  bool removed_ = false;
  bool kept_ = false;
};

// For a component that others reach by `T::Get()`. It calls BecomeInstance() in its OnCreate.
template <class T>
class Singleton {
 public:
  // Null when there is none.
  static T* Get() { return instance; }

 protected:
  void BecomeInstance() { instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> instance;
};

// For components of which others walk all that are alive. Each calls Enlist() in its OnCreate.
template <class T>
class Listed {
 public:
  // In order of creation.
  static std::vector<T*> GetAll() {
    std::erase(list, nullptr);
    return {list.begin(), list.end()};
  }

 protected:
  void Enlist() {
    std::erase(list, nullptr);
    list.emplace_back(static_cast<T*>(this));
  }

 private:
  static inline std::vector<Ref<T>> list;
};

}  // namespace DravikEngine
