// The address with which the game was opened. Its "token" signs the player in to the tournament platform, so neither is
// ever logged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/component.h"

namespace DravikEngine {

class ProcessDeepLinkMngr : public Component {
 public:
  using Pairs = std::map<std::string, std::string>;

  static inline Ref<ProcessDeepLinkMngr> Instance;

  // Of the first address that came, or "".
  std::string GetToken() const;

  // The query is split at every "&" and "=", and the pieces are paired in order. Of a repeated key the first holds.
  static Pairs ParsData(std::string_view url);

  std::string deeplinkURL;  // The latest.
  bool injectURL = false;   // Nothing reads it.

 private:
  void OnCreate() override;
  void onDeepLinkActivated(const std::string& url);

  std::optional<Pairs> UrlDict;
};

}  // namespace DravikEngine
