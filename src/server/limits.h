// What a server accepts from a client. A message beyond a limit is dropped without a reply.
#pragma once

#include <cstddef>
#include <string_view>

namespace DravikEngine::Server {

// The most is the match's own kMaxSeats.
inline constexpr int kMinSeats = 2;

// Ten times a legal deck. Eight such decks, with every text at its limit, fill a small part of one message.
inline constexpr int kMaxDeckCards = 200;

// Ids, names, titles, addresses and groups. A local account's name may be an e-mail address.
inline constexpr std::size_t kMaxTextBytes = 256;

// Five hundred characters of any script.
inline constexpr std::size_t kMaxChatBytes = 2000;

// Commands of one connection that wait for the rules engine; and the size of one, which the longest chat line fits.
inline constexpr int kMaxHeldCommands = 64;
inline constexpr std::size_t kMaxHeldCommandBytes = 4 << 10;

// Keeps a matchmaker's list within one message, with every text at its limit.
inline constexpr std::size_t kMaxListItems = 500;

template <class... Texts>
bool AreShort(const Texts&... texts) {
  return ((std::string_view(texts).size() <= kMaxTextBytes) && ...);
}

}  // namespace DravikEngine::Server
