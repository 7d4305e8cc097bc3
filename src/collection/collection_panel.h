// The collection screen: the grid of cards with its filters, and beside it the deck builder (deck_builder.cpp).
#pragma once

#include "collection/card_filter.h"
#include "collection/collection_card.h"
#include "collection/deck_line.h"
#include "ui/icon_button.h"

namespace DravikEngine {
class CardCapacity;
}

namespace DravikEngine::UI {

class CollectionPanel : public UIPanel, public Singleton<CollectionPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(ScrollList, scroll_rect)
  DRAVIK_LINK(Node, scroll_content)
  DRAVIK_LINK(CardGrid, grid_content)
  DRAVIK_TEMPLATE(CollectionCard, card_prefab)
  DRAVIK_LINK(Node, _loading)

  // The `value` of each is a team's id.
  DRAVIK_LINKS(IconButton, team_filters)
  DRAVIK_LINK(Toggle, toggle_owned)
  DRAVIK_LINK(Toggle, toggle_not_owned)
  DRAVIK_LINK(Toggle, toggle_character)
  DRAVIK_LINK(Toggle, toggle_spell)
  DRAVIK_LINK(Toggle, toggle_artifact)
  DRAVIK_LINK(Toggle, toggle_equipment)
  DRAVIK_LINK(Toggle, toggle_secret)
  DRAVIK_LINK(Toggle, toggle_common)
  DRAVIK_LINK(Toggle, toggle_uncommon)
  DRAVIK_LINK(Toggle, toggle_rare)
  DRAVIK_LINK(Toggle, toggle_mythic)
  DRAVIK_LINK(Toggle, toggle_foil)
  DRAVIK_LINK(Dropdown, sort_dropdown)
  DRAVIK_LINK(Input, search)

  DRAVIK_LINK(UIPanel, deck_list_panel)
  DRAVIK_LINK(UIPanel, card_list_panel)
  // No more decks than these can be seen or made.
  DRAVIK_LINKS(DeckLine, deck_lines)
  DRAVIK_LINK(Input, deck_title)
  DRAVIK_LINK(Label, deck_quantity)
  DRAVIK_TEMPLATE(DeckLine, deck_cards_prefab)
  DRAVIK_LINK(Node, deck_content)
  DRAVIK_LINK(GridLayout, deck_grid)
  // The `value` of each is a hero's card id.
  DRAVIK_LINKS(IconButton, hero_powers)

  // No deck can be opened or saved meanwhile.
  DRAVIK_VALUE(bool, saving, false)
  // For looks.
  DRAVIK_VALUE(bool, nothing_matches, false)
  DRAVIK_VALUE(bool, record_missing, false)

  void Show(bool instant = false) override;

  // These return at once. The grid waits for the counts of the cards for sale, the reloads for the user record.
  void RefreshAll();
  void RefreshCards() { Start(LoadCards()); }
  Q_INVOKABLE void ReloadUser();
  void ReloadUserCards();
  void ReloadUserDecks();

  void RefreshFilters();
  void RefreshCardsQuantities();
  // It ends the editing of a deck.
  void RefreshDeckList();
  Q_INVOKABLE void RefreshStarterDeck();

  Q_INVOKABLE void OnChangeToggle() { RefreshCards(); }
  Q_INVOKABLE void OnChangeDropdown();
  Q_INVOKABLE void OnChangeSearch();
  Q_INVOKABLE void OnClickSaveDeck();
  Q_INVOKABLE void OnClickDeckBack() { ShowDeckList(); }
  Q_INVOKABLE void OnClickDeleteDeck();

  // Whether the collection has a line for it, in any variant and of any quantity.
  bool IsMine(const CardData& card) const { return _myCardsIdListHashSet.contains(card.id); }
  bool IsMine(const CardUI& face) const { return face.GetCard() && IsMine(*face.GetCard()); }
  static bool IsCardOwned(const UserData& user, const CardData& card, const VariantData& variant, int quantity) {
    return user.GetCardQuantity(card, variant) >= quantity;
  }

  // In the order shown.
  const std::vector<CollectionCard*>& ShownCards() const { return card_list; }

 private:
  void OnCreate() override;
  void OnBegin() override;
  void OnAfterFrame() override;

  Task<> LoadCards();
  Task<> Reload(std::function<void()> then);
  static std::set<std::string> CollectAllMyCardsMytharID();
  void FillSoldireList();
  void SpawnCards();
  CardFilter ChosenFilter() const;
  std::vector<CardDataQ> ChooseCards(const UserData& user) const;
  void ShowCards(const std::vector<CardDataQ>& cards);
  void OnClickTeam(IconButton* button);
  void OnClickCard(CardUI* face);
  void OnClickCardRight(CardUI* face) { Zoom(face->GetCard(), face->GetVariant()); }
  void Zoom(const CardData* card, const VariantData* variant) const;

  void DescribeHeroPowers();
  void ShowDeckList();
  void ShowDeckCards();
  // Null begins a new deck.
  void RefreshDeck(const UserDeckData* deck);
  void RefreshDeckCards();
  void CreateDeckCard();
  void TryAddDeckCard(const CardData& card, const VariantData& variant);
  void AddDeckCard(const CardData& card, const VariantData& variant, int quantity);
  void RemoveDeckCard(const CardData& card, const VariantData& variant);
  UserCardData* GetDeckCard(const std::string& tid, const std::string& variant);
  int CountDeckCards(const CardData& card, const VariantData& variant);
  int CountDeckCards(const CardData& card) const;
  std::string GetSelectedHeroId() const;
  void SaveDeck();
  Task<> SaveDeckTest(UserDeckData deck);
  Task<> SaveDeckAPI(UserDeckData deck);
  void OnSaveFailed(UserDeckData deck, const std::string& error);
  void ReopenUnsavedDeck();
  Task<> DeleteDeck(std::string deck_tid);
  void OnClickDeckLine(DeckLine* line);
  void OnClickDeckDelete(DeckLine* line);
  void OnClickCardLine(DeckLine* line);
  void OnRightClickCardLine(DeckLine* line) { Zoom(line->GetCard(), line->GetVariant()); }

  const TeamData* filter_team = nullptr;
  int filter_dropdown = 0;
  std::string filter_search;
  // The cells are made once, and `card_list` is those in use.
  std::vector<CollectionCard*> all_list;
  std::vector<CollectionCard*> card_list;
  bool spawned = false;
  bool update_grid = false;
  float update_grid_timer = 0;
  CardCapacity* _cardCapacity = nullptr;
  std::set<std::string> _myCardsIdListHashSet;
  std::set<std::string> soldireHashSet;
  LevelRule levels_;

  std::vector<DeckLine*> deck_card_lines;
  std::string current_deck_tid;
  bool editing_deck = false;
  // At most one line for each card and variant.
  std::vector<UserCardData> deck_cards;
  // One whose save failed, until the editor is there to take it back.
  std::optional<UserDeckData> unsaved_deck_;
};

}  // namespace DravikEngine::UI
