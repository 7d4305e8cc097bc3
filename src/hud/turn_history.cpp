/*
 * Redraws a seat's row of actions on each frame from the player's history_list. The entry at an
 * index goes to the line at the same index, where Describe puts it into words and the card's
 * definition supplies title and art. GetHoverCard finds the hovered line's card again by uid, so
 * it gives null once that card cannot be found.
 */
#include "hud/turn_history.h"

#include "hud/seats.h"
#include "ui/hover_text.h"

namespace DravikEngine::UI {
namespace {

// What follows the card's title. Empty when there is nothing to say.
std::string Describe(const ActionHistory& history) {
  const Card* target = MatchCard(history.target_uid);
  switch (history.type) {
    case GameAction::PlayCard: return " was played";
    case GameAction::Move: return " moved";
    case GameAction::SecretTriggered: return " was triggered";
    // Without the target card there is no title to name, so the text is empty and SetLine draws
    // nothing new.
    case GameAction::Attack: return target ? " attacked " + target->Data()->title : "";
    case GameAction::AttackPlayer: {
      const Player* player = MatchClient().GetGameData()->GetPlayer(history.target_id);
      return player ? " attacked " + ShownName(*player) : "";
    }
    case GameAction::CastAbility: {
      const AbilityData* ability = AbilityData::Get(history.ability_id);
      if (!ability) return "";
      // A target is named only if the ability has its target picked; for other abilities the text
      // ends with the title.
      const bool aimed = target && ability->target == AbilityTarget::SelectTarget;
      return " casted " + ability->title + (aimed ? " on " + target->Data()->title : "");
    }
    default: return "";
  }
}

}  // namespace

Card* TurnHistoryLine::GetHoverCard() {
  const auto* line =
      FirstListed<TurnHistoryLine>([](const TurnHistoryLine& one) { return one.is_hover && MatchCard(one.card); });
  return line ? MatchCard(line->card) : nullptr;
}

void TurnHistoryLine::SetLine(const ActionHistory& history) {
  card = history.card_uid;
  const CardData* icard = CardData::Get(history.card_id);
  const std::string deed = Describe(history);
  if (!icard || deed.empty()) return;
  const Card* actor = MatchCard(card);
  // Title and art come from the definition, so the line can be drawn even when the card is no
  // longer in the match; the variant is then null.
  SetLine(*icard, actor ? actor->Variant() : nullptr, icard->title + deed);
}

void TurnHistoryLine::SetLine(const CardData& icard, const VariantData* variant, std::string text) {
  card_img->SetSource(icard.GetFullArt(variant));
  hover->set_text(std::move(text));
  Renew();
}

void TurnHistoryLine::Hide() {
  // With an empty uid, GetHoverCard passes over a hidden line.
  card = {};
  PassingLine::Hide();
}

void TurnHistoryLine::SetHover(bool now) {
  timer = 0;
  is_hover = now;
}

void TurnHistoryBar::OnFrame() {
  const Player* player = PlayerOfSide(is_opponent);
  if (!player) return;
  for (int i = 0; i < history_lines.size(); ++i) {
    i < std::ssize(player->history_list) ? history_lines[i]->SetLine(player->history_list[i])
                                         : history_lines[i]->Hide();
  }
}

}  // namespace DravikEngine::UI
