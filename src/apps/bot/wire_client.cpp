/*
 * Speaks the server's protocol for one user and follows one match at a time. Messages go out
 * encoded through the transport, and what comes back passes through Receive, which takes the seat
 * from the answer to Join and holds later states as bytes until Match decodes them. SendSettings
 * must come after Join, whose game uid it sends.
 */
#include "apps/bot/wire_client.h"

#include "config/network_data.h"
#include "match/data/game_action.h"
#include "net/connection_data.h"
#include "net/messages.h"

namespace DravikEngine::Bot {

WireClient::WireClient(Identity identity) : identity(std::move(identity)) {
  transport_.onMessage.Subscribe(*this, &WireClient::Receive);
}

void WireClient::Connect(const std::string& host, Security security) {
  const NetworkData& network = NetworkData::Get();
  ConnectionData payload{identity.user_id, identity.username};
  // The token is sent only over TLS; otherwise the server gets just the id and the username.
  if (security == Security::Tls) payload.extra.assign(identity.token.begin(), identity.token.end());
  transport_.StartClient(host.empty() ? network.url : host, network.port, security, Encode(payload));
}

void WireClient::Join(const std::string& game_uid, int nb_players, bool observer) {
  game_uid_ = game_uid;
  seat_.reset();
  undecoded_.clear();
  match_.reset();
  Send("connect", Encode(MsgPlayerConnect{identity.user_id, identity.username, game_uid, nb_players, observer}));
}

void WireClient::SendSettings(const UserDeckData& deck, GameMode mode) {
  GameSettings match = GameSettings::Default();
  match.game_uid = game_uid_;
  match.game_type = GameType::Multiplayer;
  match.game_mode = mode;
  Command(GameAction::GameSettings, match);

  PlayerSettings player = PlayerSettings::Default();
  player.deck = deck;
  Command(GameAction::PlayerSettings, player);
}

Game* WireClient::Match() {
  // A newly decoded state replaces the shared pointer, so a raw pointer from an earlier call may
  // no longer be valid.
  if (!undecoded_.empty())
    match_ = WireReader(std::exchange(undecoded_, {})).Read<MsgRefreshAll>().game_data.Received();
  return match_.get();
}

void WireClient::Receive(ClientId, std::string_view name, ByteView payload) {
  if (name == "refresh") {
    WireReader reader(payload);
    const auto tag = reader.Read<std::uint16_t>();
    if (tag == GameAction::Connected) {
      const auto reply = reader.Read<MsgAfterConnected>();
      seat_ = reply.player_id;
      match_ = reply.game_data.Received();
      undecoded_.clear();
    } else if (tag == GameAction::RefreshAll && seat_) {
      // Replaces a state not yet decoded, so a burst of them costs one decoding when Match is
      // called.
      undecoded_.assign(reader.Rest().begin(), reader.Rest().end());
    }
  }
  onMessage(name, payload);
}

}  // namespace DravikEngine::Bot
