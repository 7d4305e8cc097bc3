// Queues of steps that animate a node, one after the other: AnimFX its place and size, AnimMatFX a shader parameter.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/view/behaviour.h"

namespace DravikEngine::FX {

enum class AnimActionType { None = 0, Move = 5, Size = 10 };

struct AnimAction {
  AnimActionType type = AnimActionType::None;
  Vec2 target_pos;
  float value = 0;
  float duration = 1;
  std::function<void()> callback;
};

enum class AnimMatActionType { None = 0, Float = 5 };

struct AnimMatAction {
  AnimMatActionType type = AnimMatActionType::None;
  std::string target_name;
  float target_value = 0;
  float duration = 1;
  std::function<void()> callback;
};

template <class Action>
class ActionQueue : public Behaviour {
 public:
  // Waits, and then calls.
  void Callback(float duration, std::function<void()> callback) {
    sequence.push_back({.duration = duration, .callback = std::move(callback)});
  }

  // An action in progress is kept, and starts its time again.
  void Clear() {
    sequence.clear();
    target = nullptr;
    timer = 0;
  }

 protected:
  virtual void BeginAction(const Action& action) = 0;
  // `share` is the part of the action's duration that this frame took.
  virtual void AdvanceAction(const Action& action, float share) = 0;

  Ref<Node> target;
  std::deque<Action> sequence;

 private:
  static constexpr float kShortest = 0.01f;

  void OnFrame() final {
    if (!target || (!current && sequence.empty())) return;
    if (!current) {
      current = std::move(sequence.front());
      sequence.pop_front();
      timer = 0;
      BeginAction(*current);
    }
    if (timer < current->duration) {
      timer += Time::Delta();
      AdvanceAction(*current, Time::Delta() / std::max(current->duration, kShortest));
    } else if (const auto callback = std::exchange(current, std::nullopt)->callback) {
      callback();
    }
  }

  float timer = 0;
  std::optional<Action> current;
};

class AnimFX : public ActionQueue<AnimAction> {
 public:
  // The node's own queue, emptied.
  static AnimFX& Create(Node& node);

  void MoveTo(Vec2 world, float duration);
  // Eases out, and may not quite arrive.
  void ScaleTo(float value, float duration);

 private:
  void BeginAction(const AnimAction& action) override;
  void AdvanceAction(const AnimAction& action, float share) override;

  Vec2 start_pos;
  Vec2 current_pos;
};

class AnimMatFX : public ActionQueue<AnimMatAction> {
 public:
  // The node's own queue, emptied. The parameters are properties of `material`.
  static AnimMatFX& Create(Node& node, Picture& material);

  void SetFloat(std::string name, float value, float duration);

 private:
  void BeginAction(const AnimMatAction& action) override;
  void AdvanceAction(const AnimMatAction& action, float share) override;

  float start_val = 0;
  float current_val = 0;
};

}  // namespace DravikEngine::FX
