// ResolveQueue: the consequences of a command, run one at a time with pauses in which clients can show each.
// Abilities go first, then secrets, then attacks, then plain callbacks. An open selector holds everything back.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "match/model/game.h"

namespace DravikEngine {

struct AbilityQueueElement {
  using Callback = std::function<void(const AbilityData*, Card* caster, Card* triggerer)>;

  const AbilityData* ability;
  Card* caster;
  Card* triggerer;
  Callback callback;
};

struct AttackQueueElement {
  using Callback = std::function<void(Card* attacker, Card* target, bool skip_cost)>;
  using PlayerCallback = std::function<void(Card* attacker, Player* target, bool skip_cost)>;

  Card* attacker;
  Card* target;
  Player* ptarget;  // When set, this and `pcallback` count in place of `target` and `callback`.
  bool skip_cost;
  Callback callback;
  PlayerCallback pcallback;
};

struct SecretQueueElement {
  using Callback = std::function<void(AbilityTrigger, Card* secret, Card* triggerer)>;

  AbilityTrigger secret_trigger;
  Card* secret;
  Card* triggerer;
  Callback callback;
};

struct CallbackQueueElement {
  std::function<void()> callback;
};

class ResolveQueue {
 public:
  // With `skip`, there are no pauses: everything resolves inside the call that queued it.
  ResolveQueue(const Game* data, bool skip) : game_data(data), skip_delay(skip) {}

  void SetData(const Game* data) { game_data = data; }
  void Update(float delta);

  // These ignore a call that lacks a card, an ability or a target, and never start resolving.
  void AddAbility(const AbilityData* ability, Card* caster, Card* triggerer, AbilityQueueElement::Callback callback);
  void AddAttack(Card* attacker, Card* target, AttackQueueElement::Callback callback, bool skip_cost = false);
  void AddAttack(Card* attacker, Player* target, AttackQueueElement::PlayerCallback callback, bool skip_cost = false);
  void AddSecret(AbilityTrigger secret_trigger, Card* secret, Card* trigger, SecretQueueElement::Callback callback);
  void AddCallback(std::function<void()> callback);

  // Runs one element.
  void Resolve();
  // Runs all that can run now. From inside a step it only sets the delay.
  void ResolveAll(float delay = 0);
  // Runs `step` as if it were the next element, ahead of whatever waits, and then the rest.
  void ResolveFirst(auto step) {
    const bool nested = std::exchange(is_resolving, true);
    step();
    is_resolving = nested;
    ResolveAll();
  }

  // Never shortens a pause.
  void SetDelay(float delay);
  bool CanResolve() const;
  bool IsResolving() const { return is_resolving || resolve_delay > 0; }
  // Seconds left of the pause.
  float Delay() const { return resolve_delay; }
  // A pause goes on.
  void Clear();

  std::span<AbilityQueueElement> GetAbilityQueue() { return ability_queue.Waiting(); }
  std::span<SecretQueueElement> GetSecretQueue() { return secret_queue.Waiting(); }
  std::span<AttackQueueElement> GetAttackQueue() { return attack_queue.Waiting(); }
  std::span<CallbackQueueElement> GetCallbackQueue() { return callback_queue.Waiting(); }

 private:
  // Reuses its storage, so that steady play allocates nothing.
  template <class Element>
  class Fifo {
   public:
    bool empty() const { return elements_.empty(); }
    std::span<Element> Waiting() { return std::span(elements_).subspan(next_); }
    void Push(Element element) { elements_.push_back(std::move(element)); }

    Element Pop() {
      Element element = std::move(elements_[next_]);
      if (++next_ == elements_.size()) Clear();
      return element;
    }

    void Clear() {
      elements_.clear();
      next_ = 0;
    }

   private:
    std::vector<Element> elements_;
    std::size_t next_ = 0;
  };

  Fifo<AbilityQueueElement> ability_queue;
  Fifo<SecretQueueElement> secret_queue;
  Fifo<AttackQueueElement> attack_queue;
  Fifo<CallbackQueueElement> callback_queue;
  const Game* game_data;
  bool is_resolving = false;
  float resolve_delay = 0;
  bool skip_delay;
};

}  // namespace DravikEngine
