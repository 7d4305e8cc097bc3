/*
 * Maps the names of the scene's actions to operations of the tools, and publishes their lists and
 * log lines for display. Run looks an action up in EffectOf and executes it inside Report, which
 * captures the log and then redraws the current tool's list through ShowList. Card ids typed by
 * the user pass through ReadCards before a tool gets them. A fetch outlives the call that starts
 * it: FetchPage sends a request, and TakePage stores the reply and asks for the next page, until
 * the last page, an empty page or a failure.
 */
#include "admin_tools/content_editor.h"

#include <map>

#include "base/log.h"
#include "base/text.h"
#include "services/card_game_api_handler.h"

namespace DravikEngine {
namespace {

using API_Service::CardGame::mythars;

// Leaves `list` as it was, and logs why, when the input names a card that does not exist.
bool ReadCards(const Input& input, CardList& list) {
  CardList cards;
  // "a, b" becomes "a", two blanks and "b"; the empty piece between the blanks is skipped below.
  // An empty input succeeds with an empty list.
  for (const std::string& id : Text::Split(Text::Replace(input.GetText(), ",", " "), ' ')) {
    if (id.empty()) continue;
    if (id == "*") {
      std::ranges::copy_if(CardData::GetAll(), std::back_inserter(cards),
                           [](const CardData* card) { return card->CardLevel <= 1; });
    } else if (const CardData* card = CardData::Get(id)) {
      cards.push_back(card);
    } else {
      Log::Error("There is no card \"{}\"", id);
      return false;
    }
  }
  list = std::move(cards);
  return true;
}

}  // namespace

ContentEditor::Effect ContentEditor::EffectOf(const std::string& action) {
  // Keys must match the callers' spelling exactly. A null entry is a known action without effect,
  // whereas an unlisted name makes `at` throw. The lambdas capture nothing, which lets them
  // convert to plain function pointers.
  static const std::map<std::string, Effect> actions{
      {"GenerateServerCards", nullptr},
      {"GetAllMythars", [](auto& editor) { editor.generator_.GetAllMythars(); }},
      {"finndDuplications", [](auto& editor) { editor.generator_.FindDuplications(); }},
      {"compareWithClineCards", [](auto& editor) { editor.generator_.CompareWithClientCards(); }},
      {"CreateCard", nullptr},
      {"GetLevels", [](auto& editor) { editor.RunRenamer(&CardRenamer::GetLevels); }},
      {"Updateid", nullptr},
      {"Rename", nullptr},
      {"FIndMytharID", [](auto& editor) { editor.RunRenamer(&CardRenamer::FindMytharID); }},
      {"CheckAllCards", [](auto& editor) { editor.RunRenamer(&CardRenamer::CheckAllCards); }},
      {"SaveToFile", [](auto& editor) { editor.handler_.SaveToFile(); }},
      {"SearchCard",
       [](auto& editor) {
         editor.finder_.serach = editor.search_text->GetText();
         editor.finder_.SearchCard();
       }},
      {"RemoveCards1", [](auto& editor) { editor.sync_.RemoveCards1(); }},
      {"updateMytharID", [](auto& editor) { editor.Renumber(); }},

      // The buttons that stand beside a list.
      {"Fetch list", [](auto& editor) { editor.FetchServerCards(); }},
      {"Shuffle", [](auto& editor) { editor.Shuffle(); }},
      {"Check",
       [](auto& editor) {
         if (ReadCards(*editor.new_cards, editor.generator_.NewCardList)) editor.generator_.CheckAllCardsData();
       }},
      {"Show", [](auto& editor) { ReadCards(*editor.level_cards, editor.level_generator_.cardData); }},
  };
  return actions.at(action);
}

void ContentEditor::OnBegin() {
  set_last_action("LoadAllClientCards");
  Report([this] { handler_.OnBegin(); });
}

void ContentEditor::Select(const std::string& tool_name) {
  set_tool(tool_name);
  ShowList();
}

bool ContentEditor::HasEffect(const std::string& action) const { return EffectOf(action); }

void ContentEditor::Run(const std::string& action) {
  set_last_action(action);
  // Report appends to these lines, so they are emptied here, once per action; pages that arrive
  // later add to them.
  set_log_lines({});
  Report([&] {
    const Effect effect = EffectOf(action);
    effect ? effect(*this) : Log::Info("{} does nothing", action);
  });
}

// What the work logs is shown, and then passed on to the program's log.
void ContentEditor::Report(const std::function<void()>& work) {
  std::vector<std::pair<Log::Level, std::string>> lines;
  const Log::Sink program_log =
      Log::SetSink([&](Log::Level level, std::string_view line) { lines.emplace_back(level, line); });
  work();
  // Put back before the loop below: Log::Write would otherwise feed the temporary sink and grow
  // `lines` while it is being read. That sink also refers to a local of this call.
  Log::SetSink(program_log);

  Table shown = log_lines;
  for (const auto& [level, line] : lines) {
    Log::Write(level, line);
    shown.push_back({level == Log::Level::Info ? "info" : "problem", line});
  }
  set_log_lines(std::move(shown));
  ShowList();
}

void ContentEditor::ShowList() {
  if (tool == "CardGenerator") return ShowServerCards();
  if (tool == "AllCardLevelGenerator") return ShowCards("cardData", level_generator_.cardData);
  if (tool == "CardRenamer") return ShowCards("Levels", renamer_.Levels);
  if (tool == "FindCardData") return ShowCards("CardData", finder_.CardData);
  if (tool == "SyncCardsWithServer") return ShowCards("ToRemovecards", sync_.ToRemovecards);
  if (tool == "AddCardMytharID") return ShowCards("CardsCollection", numberer_.CardsCollection);
  // Any other tool name, and none chosen yet, ends up here.
  ShowCards("AllCardData", handler_.AllCardData);
}

void ContentEditor::ShowCards(const std::string& list_name, const CardList& cards) {
  Table table;
  for (const CardData* card : cards) {
    // CardRenamer::FindMytharID leaves a null pointer when it finds nothing.
    table.push_back(card ? Table::value_type{card->mytharid, card->id, card->title}
                         : Table::value_type{"", "(none)", ""});
  }
  set_list_title(fmt::format("{} ({})", list_name, cards.size()));
  set_rows(std::move(table));
}

void ContentEditor::ShowServerCards() {
  Table table;
  for (const auto& card : generator_.ServerCardData) {
    table.push_back({card->MytharId, card->name, fmt::format("cost {}", card->cost)});
  }
  set_list_title(fmt::format("ServerCardData ({}), page {}", table.size(), generator_.currentpage));
  set_rows(std::move(table));
}

void ContentEditor::RunRenamer(void (CardRenamer::*operation)()) {
  renamer_.MytharID = mythar_id->GetText();
  (renamer_.*operation)();
  // CheckAllCards moves MytharID to the card it flags, so the field is updated to show it.
  mythar_id->SetText(renamer_.MytharID);
}

void ContentEditor::Shuffle() {
  if (!ReadCards(*exists_cards, generator_.ExistsCards)) return;
  generator_.ArrangeRandomExistsCards();
  std::vector<std::string> ids;
  for (const CardData* card : generator_.ExistsCards) ids.push_back(card->id);
  // Writing the ids back replaces "*" by the actual cards, and a further shuffle starts from this
  // order.
  exists_cards->SetText(Text::Join(ids, ", "));
}

void ContentEditor::Renumber() {
  // Both inputs are checked before any card is edited.
  const std::optional<int> start = Text::Parse(first_number->GetText());
  if (!start) return Log::Error("start must be an integer");
  if (!ReadCards(*renumbered_cards, numberer_.CardsCollection)) return;
  numberer_.start = *start;
  numberer_.UpdateMytharID();
  first_number->SetText(std::to_string(numberer_.start));
}

void ContentEditor::FetchServerCards() {
  // Emptied first, as GetAllMythars goes back to page 1 only when the list is empty.
  generator_.ServerCardData.clear();
  generator_.cardsdataFromServer = 0;
  generator_.GetAllMythars();
  // Replacing the owner keeps late replies to an earlier fetch out of the new list.
  fetch_.emplace();
  set_fetching(true);
  FetchPage();
}

void ContentEditor::FetchPage() {
  // Serves both a failed request and one without a reply. Pages taken earlier stay in the list.
  const auto give_up = [this](const HttpRequest&) {
    set_fetching(false);
    Report([this] { Log::Error("The card services did not give page {}", generator_.currentpage); });
  };
  API_Service::HttpRequestAction<mythars::MytharsData> actions;
  actions.OnFinishedSuccess.Subscribe(
      *fetch_, [this](const HttpRequest&, const mythars::MytharsData& reply) { TakePage(reply.result); });
  actions.OnFinishedFail.Subscribe(*fetch_, give_up);
  actions.OnNoReply(*fetch_, give_up);
  API_Service::CardGame::CardGameApiHandler::Mythars(generator_.currentpage, std::move(actions));
}

void ContentEditor::TakePage(const mythars::Result& page) {
  Report([&] {
    for (const mythars::Datum& item : page.data) generator_.CreateServerCard(item);
  });
  // With last_page 3, pages 1 and 2 lead to another request and page 3 ends the fetch. An empty
  // page ends it whatever last_page says.
  set_fetching(!page.data.empty() && generator_.currentpage < page.last_page);
  if (!fetching) return;
  // Raised before the request, because FetchPage and its failure message both read it.
  ++generator_.currentpage;
  FetchPage();
}

}  // namespace DravikEngine
