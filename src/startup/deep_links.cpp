/*
 * Keeps one manager across scenes and records the addresses that open the game. The first address
 * fills UrlDict, from which GetToken reads; later ones change only deeplinkURL.
 */
#include "startup/deep_links.h"

#include "base/text.h"
#include "engine/io/application.h"

namespace DravikEngine {

void ProcessDeepLinkMngr::OnCreate() {
  if (Instance) return Remove();
  Instance = this;
  KeepAcrossScenes();
  Application::onDeepLink.Subscribe(*this, &ProcessDeepLinkMngr::onDeepLinkActivated);
  // An address that launched the game came before the subscription, so it is handed over here.
  if (!Application::launch_url.empty()) onDeepLinkActivated(Application::launch_url);
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  if (!UrlDict) UrlDict = ParsData(url);
}

std::string ProcessDeepLinkMngr::GetToken() const {
  return UrlDict && UrlDict->contains("token") ? UrlDict->at("token") : "";
}

ProcessDeepLinkMngr::Pairs ProcessDeepLinkMngr::ParsData(std::string_view url) {
  if (const std::size_t mark = url.find('?'); mark != std::string_view::npos) url.remove_prefix(mark + 1);
  const std::vector<std::string> pieces = Text::Split(Text::Replace(url, "=", "&"), '&');
  Pairs pairs;
  // "?token=abc&mode=2" gives token=abc and mode=2. A last piece without a partner is dropped.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) pairs.emplace(pieces[i], pieces[i + 1]);
  return pairs;
}

}  // namespace DravikEngine
