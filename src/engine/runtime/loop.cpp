/*
 * Drives components through frames: it takes them in, calls their hooks in a fixed order, resumes
 * waiting routines and swaps scenes. Removals and scene changes asked for during a frame wait for
 * the end of Step. A component destroyed in between leaves a null in the shared list, which
 * FinishRemovals clears out. One loop exists at a time, and Get() finds it.
 */
#include "engine/runtime/loop.h"

#include <algorithm>
#include <cassert>

#include "base/log.h"

namespace DravikEngine {
namespace {

Loop* current = nullptr;

// Sums of frame times carry rounding errors, which must not cost a wait an extra frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Loop::Loop() {
  assert(!current);
  current = this;
}

Loop::~Loop() {
  // Hooks that run here can still call Get(), since current is cleared last.
  RemoveAll();
  EndLifetime();
  current = nullptr;
}

void Loop::RemoveAll() {
  // Repeats because an OnRemove may add new components.
  while (!components_.empty()) {
    for (Component* component : components_) {
      if (component) component->Remove();
    }
    FinishRemovals();
  }
}

Loop& Loop::Get() {
  assert(current);
  return *current;
}

void Loop::Step(double seconds) {
  delta_ = seconds;
  now_ += seconds;
  ++frame_;
  BeginNewComponents();
  CallActive(&Component::OnFrame);
  // A component made in OnFrame or by a resumed routine gets OnBegin and OnAfterFrame in this
  // frame, but its first OnFrame in the next.
  ResumeWaits();
  // Those made during this frame begin before it is drawn.
  BeginNewComponents();
  CallActive(&Component::OnAfterFrame);
  FinishRemovals();
  if (next_scene_) ChangeScene();
}

void Loop::Adopt(Component& component) {
  assert(!component.loop_);
  component.loop_ = this;
  components_.push_back(&component);
  if (!holding_creation_) Create(component);
}

void Loop::CreateTogether(const std::function<void()>& make) {
  const std::size_t first = components_.size();
  const bool nested = std::exchange(holding_creation_, true);
  make();
  holding_creation_ = nested;
  if (nested) return;
  // Only the outermost call creates. The end is fixed beforehand: what an OnCreate adds is created
  // at once by Adopt, and must not be created twice.
  for (std::size_t i = first, end = components_.size(); i < end; ++i) {
    if (components_[i]) Create(*components_[i]);
  }
}

void Loop::Create(Component& component) {
  component.OnCreate();
  // Set after OnCreate, so that a SetComponentActive in there only stores the wish; the next line
  // then announces it once.
  component.created_ = true;
  component.SetComponentActive(component.active_);
}

void Loop::Forget(Component& component) {
  // Nulls the slot rather than erasing it, so that the indexes of a walk under way stay right.
  std::replace(components_.begin(), components_.end(), &component, static_cast<Component*>(nullptr));
}

// Hooks add and destroy components, so the list is always walked by index.
void Loop::BeginNewComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i];
    if (!component || component->begun_ || !component->active_ || component->removed_) continue;
    component->begun_ = true;
    component->OnBegin();
  }
}

void Loop::CallActive(void (Component::*hook)()) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i];
    if (component && component->begun_ && component->active_ && !component->removed_) (component->*hook)();
  }
}

void Loop::Schedule(Continuation task, double time, std::function<bool()> condition) {
  waits_.push_back({std::move(task), time, frame_, std::move(condition)});
}

void Loop::ResumeWaits() {
  std::vector<Wait> remaining;
  // Takes the list away first, since a resumed routine may schedule its next wait. That one
  // carries the current frame, so it resumes in the next at the earliest.
  for (Wait& wait : std::exchange(waits_, {})) {
    if (!wait.task.IsWaiting()) continue;
    // Ten steps of 0.1 add up to 0.9999999999999999, which the tolerance lets pass for 1.0. The
    // condition is asked only once the time has come.
    if (wait.frame < frame_ && wait.time <= now_ + kTimeTolerance && (!wait.condition || wait.condition())) {
      wait.task.Resume();
    } else {
      remaining.push_back(std::move(wait));
    }
  }
  // Older waits go back in front, which keeps the order of scheduling.
  waits_.insert(waits_.begin(), std::make_move_iterator(remaining.begin()), std::make_move_iterator(remaining.end()));
}

// In three passes, so that those that go together can still use each other in OnRemove.
void Loop::FinishRemovals() {
  // Another round takes those that an OnRemove has marked in turn.
  for (;;) {
    std::vector<std::size_t> going;
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (components_[i] && components_[i]->removed_) going.push_back(i);
    }
    if (going.empty()) break;

    for (const std::size_t i : going) {
      if (!components_[i]) continue;
      components_[i]->SetComponentActive(false);
      // From here on, switching the component on or off calls no hook.
      components_[i]->created_ = false;
      components_[i]->OnRemove();
    }
    for (const std::size_t i : going) {
      if (components_[i]) components_[i]->EndLifetime();
    }
    for (auto i = going.rbegin(); i != going.rend(); ++i) {
      Component* component = std::exchange(components_[*i], nullptr);
      if (!component) continue;
      // Keeps the destructor from calling Forget; the slot is already null.
      component->loop_ = nullptr;
      component->Dispose();
    }
  }
  std::erase(components_, nullptr);
}

// Adding a name again replaces its function.
void Loop::AddScene(std::string name, std::function<void()> build) {
  const auto known = std::ranges::find(scenes_, name, &Scene::name);
  if (known == scenes_.end()) {
    scenes_.push_back({std::move(name), std::move(build)});
  } else {
    known->build = std::move(build);
  }
}

bool Loop::HasScene(std::string_view name) const {
  return std::ranges::find(scenes_, name, &Scene::name) != scenes_.end();
}

std::vector<std::string> Loop::SceneNames() const {
  std::vector<std::string> names;
  for (const Scene& scene : scenes_) names.push_back(scene.name);
  return names;
}

void Loop::LoadScene(std::string_view name) {
  const auto found = std::ranges::find(scenes_, name, &Scene::name);
  if (found == scenes_.end()) return Log::Error("There is no scene named {}", name);
  // The last call in a frame wins. The index stays good, as AddScene only appends or replaces in
  // place.
  next_scene_ = found - scenes_.begin();
}

void Loop::LoadScene(int build_index) {
  if (build_index < 0 || build_index >= std::ssize(scenes_)) return Log::Error("There is no scene {}", build_index);
  next_scene_ = build_index;
}

void Loop::ChangeScene() {
  // A copy, since build may call AddScene and move the list under itself. The request is cleared
  // first, so a LoadScene from within build holds for the next frame.
  const Scene scene = scenes_[*std::exchange(next_scene_, std::nullopt)];
  for (Component* component : components_) {
    // Needs no null check: Step has just run FinishRemovals.
    if (!component->kept_) component->Remove();
  }
  FinishRemovals();
  scene_name_ = scene.name;
  CreateTogether(scene.build);
  onSceneLoaded(scene_name_);
}

}  // namespace DravikEngine
