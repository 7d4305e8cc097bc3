// What the program knows of itself and asks of the system around it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"

namespace DravikEngine::Application {

enum class Platform { Desktop, Android, IOS };

// "1.0.0"
std::string Version();
const std::filesystem::path& DataPath();
Platform CurrentPlatform();
inline bool IsMobilePlatform() { return CurrentPlatform() != Platform::Desktop; }

// Shows an http or https address in the browser. Any other is refused with a warning.
bool OpenURL(std::string_view url);

// Filled by the program that has a window, and by tests. It logs why an address was not opened, and never the address.
inline std::function<bool(const std::string&)> url_opener;

// The address that the program was opened with, or "". One that comes while it runs is raised as onDeepLink.
inline std::string launch_url;
inline Event<const std::string&> onDeepLink;

// Asks the driver to end the program after this frame. The first exit code given holds.
void Quit(int exit_code = 0);
std::optional<int> QuitRequest();

// Back to how a program starts, for tests.
void Reset();

}  // namespace DravikEngine::Application
