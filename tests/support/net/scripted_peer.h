// The other end of the network singleton's connection, played by the test: it keeps what it hears, and says what it is
// told to.
#pragma once

#include <string>
#include <vector>

#include "net/connection_data.h"
#include "net/network_messaging.h"

namespace DravikEngine::Testing {

// "10 04" is two bytes.
Bytes Hex(std::string_view digits);

class ScriptedPeer : public Transport {
 public:
  struct Message {
    std::string name;
    Bytes payload;

    template <class T>
    T As() const {
      return WireReader(payload).Read<T>();
    }
  };

  ScriptedPeer();

  // Listens on the port of the network settings; with TLS, under a new certificate in `folder` that is then trusted.
  void Serve(Security security, const std::filesystem::path& folder);

  // To the server, or as a server to its latest client.
  template <class... Values>
  void Say(std::string_view name, const Values&... values) {
    WireWriter writer;
    writer.Write(values...);
    Send(IsServer() ? ConnectedClientIds().back() : kServerId, name, writer.View());
  }

  std::vector<ConnectionData> claims;
  std::vector<Message> heard;
};

// Gives the network settings a free port on loopback, and that kind of account.
void UseLoopbackNetwork(std::string_view auth_type = "LocalSave");

}  // namespace DravikEngine::Testing
