// Host names and IP addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DravikEngine::NameLookup {

// The normal form of an IP address; nothing for any other text.
std::optional<std::string> ParseAddress(std::string_view text);

// The host's addresses. It waits for the answer, so it is not for the frame loop: sockets take names as they are.
std::vector<std::string> Resolve(std::string_view host);

std::string LocalHostName();

}  // namespace DravikEngine::NameLookup
