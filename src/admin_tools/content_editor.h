// ContentEditor: the scene in which a designer runs the consistency tools by hand, and sees their lists and log lines.
#pragma once

#include "admin_tools/server_cards.h"
#include "engine/view/behaviour.h"

namespace DravikEngine {

class ContentEditor : public Behaviour {
  Q_OBJECT

 public:
  using Table = std::vector<std::vector<std::string>>;

  // Those for lists of cards take ids, with commas or blanks between them; "*" stands for every card of level 1.
  DRAVIK_LINK(Input, exists_cards)
  DRAVIK_LINK(Input, new_cards)
  DRAVIK_LINK(Input, level_cards)
  DRAVIK_LINK(Input, mythar_id)
  DRAVIK_LINK(Input, search_text)
  DRAVIK_LINK(Input, renumbered_cards)
  DRAVIK_LINK(Input, first_number)

  // For looks: the chosen tool, its list, and the log of the latest action as pairs of "info" or "problem" and a line.
  DRAVIK_VALUE(std::string, tool)
  DRAVIK_VALUE(std::string, list_title)
  DRAVIK_VALUE(Table, rows)
  DRAVIK_VALUE(std::string, last_action)
  DRAVIK_VALUE(Table, log_lines)
  DRAVIK_VALUE(bool, fetching, false)

  Q_INVOKABLE void Select(const std::string& tool_name);
  Q_INVOKABLE void Run(const std::string& action);
  Q_INVOKABLE bool HasEffect(const std::string& action) const;

 private:
  using Effect = void (*)(ContentEditor&);

  // Null for an action that does nothing.
  static Effect EffectOf(const std::string& action);

  void OnBegin() override;

  void Report(const std::function<void()>& work);
  void ShowList();
  void ShowCards(const std::string& list_name, const CardList& cards);
  void ShowServerCards();

  void RunRenamer(void (CardRenamer::*operation)());
  void Shuffle();
  void Renumber();
  void FetchServerCards();
  void FetchPage();
  void TakePage(const API_Service::CardGame::mythars::Result& page);

  ClientCardHandler handler_;
  CardGenerator generator_{handler_};
  AllCardLevelGenerator level_generator_;
  CardRenamer renamer_{handler_};
  FindCardData finder_{handler_};
  SyncCardsWithServer sync_{handler_};
  AddCardMytharID numberer_;
  // A new fetch ends the one before it.
  std::optional<Owner> fetch_;
};

}  // namespace DravikEngine
