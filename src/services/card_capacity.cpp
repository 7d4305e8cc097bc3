/*
 * Fetches the counts with one GET request, keeps the last readable reply, and answers RemainCount
 * from it without asking the server again.
 */
#include "services/card_capacity.h"

#include "accounts/api_client.h"
#include "base/log.h"
#include "config/settings.h"

namespace DravikEngine {

Task<bool> CardCapacity::GetCapacityOfCards() {
  const WebResponse res = co_await ApiClient::Get()->SendGetRequest(Settings::Get<std::string>("cards_for_sale_url"));
  if (!res.success) {
    Log::Info("res.error {}", res.error);
    co_return false;
  }
  try {
    const JsonValue json = JsonValue::Parse(res.data);
    if (!json.IsObject()) throw DataError("not a JSON object");
    // Read into a local first, so that a reply which fails halfway leaves the earlier counts
    // whole.
    CardCapacityResponse counts;
    ReadJson(json, counts, JsonReading::Strict);
    response = std::move(counts);
  } catch (const DataError& error) {
    Log::Error("The counts of the cards for sale are unreadable: {}", error.what());
    co_return false;
  }
  co_return true;
}

int CardCapacity::RemainCount(int id) const {
  int count = 0;
  // Character 12 is looked up under the text "12". Before the first readable reply, count keeps
  // its 0.
  if (response) ReadJson(response->result[std::to_string(id)], count, JsonReading::Lenient);
  return count;
}

}  // namespace DravikEngine
