// The controller of the scene "OpenPack": it opens the pack that was dropped on the table, and lays its cards out.
#pragma once

#include "match/data/content_data.h"
#include "match/data/user_deck.h"
#include "packs/pack_card.h"

namespace DravikEngine::UI {

class OpenPackMenu : public Behaviour, public Singleton<OpenPackMenu> {
  Q_OBJECT

 public:
  // The cards become this item's children.
  DRAVIK_TEMPLATE(PackCard, card_prefab)

  // A pack's cards are on the table.
  DRAVIK_VALUE(bool, revealing, false)
  // For looks: a click would clear the table; and the packs whose cards are yet to come.
  DRAVIK_VALUE(bool, all_revealed, false)
  DRAVIK_VALUE(int, opening, 0)

  void OpenPack(const std::string& pack_tid);
  void OpenPack(const PackData& pack);
  // Lines of unknown cards are passed over. With no card to show, no reveal begins.
  void RevealCards(const PackData& pack, const std::vector<UserCardData>& cards);
  void StopReveal();

  Q_INVOKABLE void OnClickBack() { SceneNav::GoTo("Menu"); }

  // What a local save gets from one pack. A draw of a rarity of which the pack has no card gives nothing.
  static std::vector<UserCardData> RollPack(const PackData& pack);

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnBegin() override;
  void OnFrame() override;

  Task<> OpenPackApi(const PackData* pack);
  Task<> OpenPackTest(const PackData* pack);
};

}  // namespace DravikEngine::UI
