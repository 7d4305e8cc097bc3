#include "net/messages.h"

#include "match/model/game.h"
#include "net/network_tool.h"

namespace DravikEngine {

void GameSnapshot::Encode(WireWriter& writer) const {
  const Bytes bytes = to_send_ ? NetworkTool::Serialize(*to_send_) : Bytes();
  writer.WriteCount(bytes.size());
  if (!bytes.empty()) writer.Write(bytes);
}

void GameSnapshot::Decode(WireReader& reader) {
  if (reader.Read<std::int32_t>() > 0) received_ = NetworkTool::Deserialize<Game>(reader.ReadBytes(reader.ReadCount()));
}

}  // namespace DravikEngine
