/*
 * Holds four queues and runs their elements through the callbacks stored with them. The Add
 * methods only store; ResolveAll runs steps until CanResolve says no, because of a pause, an open
 * selector, the end of the game or empty queues. Update counts the pause down and then tries
 * again. A step may queue more elements, which the same outer loop picks up by priority.
 */
#include "match/rules/resolve_queue.h"

namespace DravikEngine {
namespace {

void Call(const auto& callback, auto... arguments) {
  if (callback) callback(arguments...);
}

}  // namespace

void ResolveQueue::Update(float delta) {
  // With no pause running, Update resolves nothing, so whoever adds an element must also see to a
  // call of ResolveAll.
  if (resolve_delay <= 0) return;
  resolve_delay = std::max(resolve_delay - delta, 0.0f);
  ResolveAll();
}

void ResolveQueue::AddAbility(const AbilityData* ability, Card* caster, Card* triggerer,
                              AbilityQueueElement::Callback callback) {
  if (ability && caster) ability_queue.Push({ability, caster, triggerer, std::move(callback)});
}

void ResolveQueue::AddAttack(Card* attacker, Card* target, AttackQueueElement::Callback callback, bool skip_cost) {
  if (attacker && target) attack_queue.Push({attacker, target, nullptr, skip_cost, std::move(callback), {}});
}

void ResolveQueue::AddAttack(Card* attacker, Player* target, AttackQueueElement::PlayerCallback callback,
                             bool skip_cost) {
  if (attacker && target) attack_queue.Push({attacker, nullptr, target, skip_cost, {}, std::move(callback)});
}

void ResolveQueue::AddSecret(AbilityTrigger secret_trigger, Card* secret, Card* trigger,
                             SecretQueueElement::Callback callback) {
  if (secret && trigger) secret_queue.Push({secret_trigger, secret, trigger, std::move(callback)});
}

void ResolveQueue::AddCallback(std::function<void()> callback) {
  if (callback) callback_queue.Push({std::move(callback)});
}

void ResolveQueue::Resolve() {
  if (!ability_queue.empty()) {
    // The element leaves the queue before its callback runs, since the callback may push to the
    // same queue and make its storage move.
    const AbilityQueueElement next = ability_queue.Pop();
    Call(next.callback, next.ability, next.caster, next.triggerer);
  } else if (!secret_queue.empty()) {
    const SecretQueueElement next = secret_queue.Pop();
    Call(next.callback, next.secret_trigger, next.secret, next.triggerer);
  } else if (!attack_queue.empty()) {
    const AttackQueueElement next = attack_queue.Pop();
    next.ptarget ? Call(next.pcallback, next.attacker, next.ptarget, next.skip_cost)
                 : Call(next.callback, next.attacker, next.target, next.skip_cost);
  } else if (!callback_queue.empty()) {
    callback_queue.Pop().callback();
  }
}

void ResolveQueue::ResolveAll(float delay) {
  // The delay is set before the check for nesting, so a step that calls this makes the outer loop
  // stop after it.
  SetDelay(delay);
  if (is_resolving) return;
  is_resolving = true;
  while (CanResolve()) Resolve();
  is_resolving = false;
}

void ResolveQueue::SetDelay(float delay) {
  // With 0.5 seconds left, a request for 0.2 changes nothing and one for 0.8 makes it 0.8.
  if (!skip_delay) resolve_delay = std::max(resolve_delay, delay);
}

bool ResolveQueue::CanResolve() const {
  const bool idle = ability_queue.empty() && secret_queue.empty() && attack_queue.empty() && callback_queue.empty();
  return !idle && resolve_delay <= 0 && !game_data->HasEnded() && game_data->selector == SelectorType::None;
}

void ResolveQueue::Clear() {
  ability_queue.Clear();
  secret_queue.Clear();
  attack_queue.Clear();
  callback_queue.Clear();
}

}  // namespace DravikEngine
