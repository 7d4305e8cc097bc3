/*
 * Decodes the prices and prizes that a tournament row carries as JSON inside a text, so that one
 * bad text does not cost the whole list.
 */
#include "platform/platform_records.h"

#include "base/log.h"

namespace Assets::Script::Services::API_Service::MiniGame::Records {
namespace {

// An empty text gives a default T silently; a DataError gives the same, but is logged with the
// row's id.
template <class T>
T ReadInnerJson(const TournamentRow& row, std::string_view member, const std::string& text) {
  if (text.empty()) return {};
  try {
    return FromJson<T>(text, JsonReading::Strict);
  } catch (const DataError& error) {
    Log::Warning("Tournament {} has an unreadable {}: {}", row.id, member, error.what());
    return {};
  }
}

}  // namespace

// Replaces whatever entry_priceData held, with zero amounts if the text is empty.
void ListedTournament::CalculateEntry_priceData() {
  entry_priceData = ReadInnerJson<EntryPrice>(*this, "entry_price", entry_price);
}

Prizes ListedTournament::GetRewards() const { return ReadInnerJson<Prizes>(*this, "rewards_app", rewards_app); }

}  // namespace Assets::Script::Services::API_Service::MiniGame::Records
