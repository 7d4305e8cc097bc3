// The effects and sounds of one board card: its coming and going, its attacks and abilities, and its auras.
#pragma once

#include <map>
#include <optional>

#include "engine/view/behaviour.h"
#include "match/model/card.h"

namespace DravikEngine::Client {
class BoardCard;
}

namespace DravikEngine::FX {

// It lies inside its BoardCard, and holds the lasting effects.
class BoardCardFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(Material, kill_mat, Material::Normal)
  DRAVIK_VALUE(std::string, kill_mat_fade, "noise_fade")

  void FadeSetVal(Picture& render, float value);
  void FadeKill(Picture& render, float value, float duration);
  static Node* GetFXSource(const Card& caster);

 private:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

  void OnSpawn();
  void OnKill();
  void OnMove(Card* card, Slot slot);
  void OnPlayed(Card* card, Slot slot);
  void OnAttack(Card* attacker, Card* target);
  void OnAttackPlayer(Card* attacker, Player* player);
  void OnAbilityStart(const AbilityData* ability, Card* caster);
  void OnAbilityEffect(const AbilityData* ability, Card* caster, Card* target);

  bool IsMine(const Card& card) const;
  Node* AddLasting(const std::string& fx);
  void RefreshAuras(const Card& card);
  void PlayAttackSounds(const Card& attacker);
  void ChargeInto(Client::BoardCard* target);
  void Charge(Node& target, std::string hit_fx, std::string hit_audio);
  void ShowCombatDamage(const Card& dealer, const Card& taker);
  void ShowDamage(const Node& target, int value);

  Client::BoardCard* bcard = nullptr;
  Particles* exhausted_fx = nullptr;
  std::map<StatusType, Node*> status_fx_list;
  std::optional<int> resting_order_;  // Set during a charge.
};

}  // namespace DravikEngine::FX
