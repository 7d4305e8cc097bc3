/*
 * Holds the two network records as file-wide globals and refills both from the merged settings.
 */
#include "config/network_data.h"

#include "base/json.h"

namespace DravikEngine {
namespace {

NetworkData data;
NetworkData data2;

NetworkData Read(const JsonValue& settings, const std::string& key) {
  NetworkData read;
  ReadJson(settings[key], read, JsonReading::Strict, key);
  return read;
}

}  // namespace

const NetworkData& NetworkData::Get(int id) { return id == 0 ? data : data2; }

void NetworkData::Load(const JsonValue& settings) {
  // Kept aside until the second read succeeds, so a throw leaves both records as they were.
  NetworkData first = Read(settings, "NetworkData");
  data2 = Read(settings, "NetworkData2");
  data = std::move(first);
}

}  // namespace DravikEngine
