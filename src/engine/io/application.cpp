/*
 * Answers what the program is and where it runs, and relays requests to the system. Quit only
 * records an exit code for the driver to find through QuitRequest, and OpenURL goes through
 * whatever url_opener has been installed.
 */
#include "engine/io/application.h"

#include <QtGlobal>

#include "base/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/http.h"

namespace DravikEngine::Application {
namespace {

// Empty means no request, which keeps it apart from an exit code of 0.
std::optional<int> quit_request;

}  // namespace

std::string Version() { return DRAVIK_VERSION; }

const std::filesystem::path& DataPath() { return DataFolder::Path(); }

Platform CurrentPlatform() {
#if defined(Q_OS_ANDROID)
  return Platform::Android;
#elif defined(Q_OS_IOS)
  return Platform::IOS;
#else
  return Platform::Desktop;
#endif
}

bool OpenURL(std::string_view url) {
  // The address stays out of the log: some carry the session token.
  if (!IsWebUrl(url)) {
    Log::Warning("Not opened: only http and https addresses are");
    return false;
  }
  // The opener says why it failed.
  if (url_opener) return url_opener(std::string(url));
  Log::Warning("Not opened: no web browser was found");
  return false;
}

void Quit(int exit_code) {
  if (!quit_request) quit_request = exit_code;
}

std::optional<int> QuitRequest() { return quit_request; }

// The data folder is not part of this and stays as it was opened.
void Reset() {
  quit_request.reset();
  url_opener = nullptr;
  launch_url.clear();
  onDeepLink.Clear();
}

}  // namespace DravikEngine::Application
