// WireClient: one user's connection to a server, speaking the protocol directly. Unlike the game's client, any number
// can live in one process, and each can say what it likes: it is for load runs and tests.
#pragma once

#include <memory>
#include <string>

#include "base/binary.h"
#include "engine/io/transport.h"
#include "match/model/game.h"

namespace DravikEngine::Bot {

struct Identity {
  std::string user_id;
  std::string username;
  std::string token;
};

// The payload of a message.
template <class... Values>
Bytes Encode(const Values&... values) {
  WireWriter writer;
  writer.Write(values...);
  return writer.ToBytes();
}

class WireClient : public Owner {
 public:
  explicit WireClient(Identity identity);

  // The port is that of the network settings, and so is the host unless one is given.
  void Connect(const std::string& host = "", Security security = Security::Tls);
  void Disconnect() { transport_.Shutdown(); }
  bool IsConnected() const { return transport_.IsConnectedClient(); }
  bool IsConnecting() const { return transport_.IsClient() && !IsConnected(); }
  const std::string& Error() const { return transport_.Error(); }
  // The code that the server gave as it closed the connection, as Transport::CloseCode().
  std::uint16_t CloseCode() const { return transport_.CloseCode(); }
  // Its socket's descriptor, as Transport::ClientSocket().
  std::optional<int> Socket() const { return transport_.ClientSocket(); }
  // The id that the server gave this connection; kServerId before it is connected.
  ClientId Id() const { return transport_.LocalClientId(); }

  void Send(std::string_view name, ByteView payload) { transport_.Send(kServerId, name, payload); }

  template <class... Data>
  void Command(std::uint16_t tag, const Data&... data) {
    Send("action", Encode(tag, data...));
  }

  // Forgets the earlier match, and asks for a seat in this one or to watch it.
  void Join(const std::string& game_uid, int nb_players = 2, bool observer = false);

  // What a player sends on first entering an online match.
  void SendSettings(const UserDeckData& deck, GameMode mode = GameMode::Casual);

  // Nothing until the join is answered; -1 for an observer.
  std::optional<int> Seat() const { return seat_; }

  // The latest state that the server has sent, or null. It is decoded when first asked for.
  Game* Match();

  const Identity identity;

  // Name and payload, after the seat and the match have been updated.
  Event<std::string_view, ByteView> onMessage;

 private:
  void Receive(ClientId sender, std::string_view name, ByteView payload);

  Transport transport_;
  std::string game_uid_;
  std::optional<int> seat_;
  Bytes undecoded_;
  std::shared_ptr<Game> match_;
};

}  // namespace DravikEngine::Bot
