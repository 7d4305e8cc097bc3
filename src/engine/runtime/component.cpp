/*
 * Turns changes of activity into hooks, once per real change and not before creation, and has a
 * dying component leave its loop.
 */
#include "engine/runtime/component.h"

#include "engine/runtime/loop.h"

namespace DravikEngine {

Component::~Component() {
  if (loop_) loop_->Forget(*this);
}

void Component::SetComponentActive(bool active) {
  active_ = active;
  if (!created_ || announced_active_ == active) return;
  announced_active_ = active;
  active ? OnActivate() : OnDeactivate();
}

void Component::Remove() { removed_ = true; }

}  // namespace DravikEngine
