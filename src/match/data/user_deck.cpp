#include "match/data/user_deck.h"

#include "base/numbers.h"
#include "base/text.h"

namespace DravikEngine {

int UserDeckData::GetQuantity() const {
  double sum = 0;
  for (const UserCardData& line : cards) sum += line.quantity;
  return RoundToInt(sum);
}

bool UserDeckData::IsValid() const { return !tid.empty() && !Text::IsBlank(title); }

std::string UserDeckData::CardsListData() const {
  std::string list;
  for (const UserCardData& line : cards) list += line.tid + ",";
  return list;
}

}  // namespace DravikEngine
