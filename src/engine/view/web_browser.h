// Opens addresses in the system's web browser. Qt's messages about an address name all of it, and some addresses are
// secrets in themselves (a page signed in with the player's token, a payment page), so those messages give way to a
// line of our own that names none.
#pragma once

#include <string>

namespace DravikEngine::WebBrowser {

// Whether a browser took it. When none did, the log says why.
bool Open(const std::string& url);

}  // namespace DravikEngine::WebBrowser
