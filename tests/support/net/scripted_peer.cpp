/*
 * Records the connection claims and messages that reach it, so that a test can compare them later.
 * UseLoopbackNetwork comes before Serve, which takes its port from the network settings.
 */
#include "support/net/scripted_peer.h"

#include "base/text.h"
#include "config/network_data.h"
#include "config/settings.h"
#include "support/io/loopback.h"

namespace DravikEngine::Testing {

Bytes Hex(std::string_view digits) {
  const std::string packed = Text::Replace(digits, " ", "");
  Bytes bytes;
  // "10 04" becomes "1004" and then the bytes 0x10 and 0x04.
  for (std::size_t i = 0; i < packed.size(); i += 2) bytes.push_back(std::stoi(packed.substr(i, 2), nullptr, 16));
  return bytes;
}

ScriptedPeer::ScriptedPeer() {
  // Every client is let in, and its claim is kept.
  approve = [this](ClientId, ByteView payload) {
    claims.push_back(WireReader(payload).Read<ConnectionData>());
    return true;
  };
  onMessage.Subscribe([this](ClientId, std::string_view name, ByteView payload) {
    // The payload is copied, because heard outlasts the view.
    heard.push_back({std::string(name), {payload.begin(), payload.end()}});
  });
}

void ScriptedPeer::Serve(Security security, const std::filesystem::path& folder) {
  ListenOptions options{"127.0.0.1", NetworkData::Get().port};
  if (security == Security::Tls) Trust(options.tls.emplace(MakeCertificate(folder)));
  if (!StartServer(options)) throw std::runtime_error(Error());
}

void UseLoopbackNetwork(std::string_view auth_type) {
  // Doubled braces are literal ones to fmt.
  Settings::Overlay(fmt::format(R"({{"listen": "127.0.0.1", "NetworkData": {{"port": {}, "auth_type": "{}"}}}})",
                                FreePort(), auth_type));
}

}  // namespace DravikEngine::Testing
