/*
 * Fills and carries out the animation queues of a node. Create finds or adds the queue among the
 * node's children and gives it a target, and the setters append steps. The base class then calls
 * BeginAction once for a step and AdvanceAction on its frames.
 */
#include "fx/anim_fx.h"

namespace DravikEngine::FX {
namespace {

template <class Queue>
Queue& EmptyQueueOf(Node& node) {
  // Reusing the child keeps two queues of one kind from driving the same node at once.
  for (Node* child : node.Children()) {
    if (auto* queue = dynamic_cast<Queue*>(child)) {
      queue->Clear();
      return *queue;
    }
  }
  return *AddBehaviour<Queue>(node);
}

}  // namespace

AnimFX& AnimFX::Create(Node& node) {
  AnimFX& anim = EmptyQueueOf<AnimFX>(node);
  // Set after the emptying, because Clear also drops the target.
  anim.target = &node;
  return anim;
}

void AnimFX::MoveTo(Vec2 world, float duration) {
  sequence.push_back({.type = AnimActionType::Move, .target_pos = world, .duration = duration});
}

void AnimFX::ScaleTo(float value, float duration) {
  sequence.push_back({.type = AnimActionType::Size, .value = value, .duration = duration});
}

void AnimFX::BeginAction(const AnimAction&) { start_pos = current_pos = target->WorldPosition(); }

void AnimFX::AdvanceAction(const AnimAction& action, float share) {
  if (action.type == AnimActionType::Move) {
    // The step is a part of the whole distance, so the speed is even: 10 units at a share of 0.2
    // gives 2 a frame.
    current_pos = MoveTowards(current_pos, action.target_pos, Distance(start_pos, action.target_pos) * share);
    target->SetWorldPosition(current_pos);
  } else if (action.type == AnimActionType::Size) {
    // The share applies to what is left: from 1 towards 2 at 0.2 gives 1.2, then 1.36.
    target->SetScale(Lerp(target->Scale(), action.value, share));
  }
}

AnimMatFX& AnimMatFX::Create(Node& node, Picture& material) {
  AnimMatFX& anim = EmptyQueueOf<AnimMatFX>(node);
  anim.target = &material;
  return anim;
}

void AnimMatFX::SetFloat(std::string name, float value, float duration) {
  sequence.push_back({AnimMatActionType::Float, std::move(name), value, duration});
}

void AnimMatFX::BeginAction(const AnimMatAction& action) {
  start_val = current_val = target->Item().property(action.target_name.c_str()).toFloat();
}

void AnimMatFX::AdvanceAction(const AnimMatAction& action, float share) {
  if (action.type != AnimMatActionType::Float) return;
  current_val = MoveTowards(current_val, action.target_value, std::abs(action.target_value - start_val) * share);
  target->SetNumber(action.target_name.c_str(), current_val);
}

}  // namespace DravikEngine::FX
