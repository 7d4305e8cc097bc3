// AssetStore: owns the assets, and is the only code that writes to their registries.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "match/data/asset_reader.h"

namespace DravikEngine {

class AssetStore {
 public:
  static AssetStore& Get();

  // Does nothing while there are assets.
  void Load(const std::filesystem::path& root);
  void Clear();

  // For the content editor alone, in whose scene no match runs.
  template <class T>
  static T& Edit(const T& asset) {
    return const_cast<T&>(asset);
  }

 private:
  // The members of one asset, as its file gives them.
  struct Source {
    std::filesystem::path file;
    AssetReader::Members members;

    JsonValue operator[](std::string_view key) const;
  };

  static std::vector<Source> ReadFolder(const std::filesystem::path& root, std::string_view folder);

  // Enters the asset in the registry of `Kind`, under its id alone. Its other fields are left in `unread_`.
  template <class Kind, class T = Kind>
  void Declare(const Source& source);
  void DeclareDeck(const Source& source);

  template <class Kind>
  static bool Index(const Kind* asset);
  template <class Kind>
  void Sort(auto sort_key);

  std::vector<std::shared_ptr<void>> assets_;
  std::vector<std::function<void()>> unread_;
};

}  // namespace DravikEngine
