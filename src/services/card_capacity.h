// How many copies of each card character the card server still has for sale.
#pragma once

#include <optional>

#include "engine/runtime/component.h"
#include "services/replies.h"

namespace DravikEngine {

// Its result is an object that maps each `mytharid` to the copies left.
using CardCapacityResponse = API_Service::CodedEnvelope<JsonValue, std::vector<std::string>>;

class CardCapacity : public Component {
 public:
  // Whether it got new counts. If not, the log says why and the earlier ones stay.
  Task<bool> GetCapacityOfCards();

  // 0 for a character of which nothing is known.
  int RemainCount(int id) const;

 private:
  std::optional<CardCapacityResponse> response;
};

}  // namespace DravikEngine
