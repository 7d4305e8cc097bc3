// What all authored assets share. They are read once (data_loader.h) and never change, so any thread may read them.
//
// Pictures and sounds are paths below the assets folder; an effect (`_fx`) is the name of its template.
// A reference that the author got wrong is null, in a list too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "match/data/enums.h"
#include "match/data/id.h"

namespace DravikEngine {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Rgba&) const = default;
};

struct Asset {
  std::string id;
  std::string name;  // What messages call it: its id, or its file's name when it has none.
  Id key;            // The id as a match holds it.

  static constexpr auto HasId(std::string_view id) {
    return [id](const auto* asset) { return asset && asset->id == id; };
  }
};

// Fills every registry from `folder` (the settings' assets folder when empty), unless they are filled already.
void LoadAssets(std::string_view folder);

template <class T>
class Registry {
 public:
  // Assets refer to each other, so loading one kind loads them all.
  static void Load(std::string_view folder = "") { LoadAssets(folder); }

  // The first that was loaded with this id, or null.
  static const T* Get(std::string_view id) { return Get(Id::Find(id)); }
  static const T* Get(std::same_as<Id> auto id) { return id.index() < dict_.size() ? dict_[id.index()] : nullptr; }

  static const std::vector<const T*>& GetAll() { return list_; }

 protected:
  static const T* FindFirst(auto matches) {
    for (const T* asset : list_) {
      if (matches(*asset)) return asset;
    }
    return nullptr;
  }

  static std::vector<const T*> FindAll(auto matches) {
    std::vector<const T*> found;
    for (const T* asset : list_) {
      if (matches(*asset)) found.push_back(asset);
    }
    return found;
  }

 private:
  friend class AssetStore;

  static inline std::vector<const T*> list_;
  static inline std::vector<const T*> dict_;  // By Id::index.
};

}  // namespace DravikEngine
