// Reusable objects and lists, with which the resolve queue and the search stop allocating once they are warm.
#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <vector>

namespace DravikEngine {

template <class T>
class Pool {
 public:
  // The object returned last, exactly as it was left, or a new one. It stays the pool's.
  T* Create() {
    if (available.empty()) available.push_back(objects.emplace_back(std::make_unique<T>()).get());
    in_use.push_back(available.back());
    available.pop_back();
    return in_use.back();
  }

  void Dispose(T* elem) {
    // Objects mostly come back in the reverse of the order they left in.
    const auto found = std::find(in_use.rbegin(), in_use.rend(), elem);
    assert(found != in_use.rend());
    *found = in_use.back();
    in_use.pop_back();
    available.push_back(elem);
  }

  void DisposeAll() {
    available.insert(available.end(), in_use.rbegin(), in_use.rend());
    in_use.clear();
  }

  // Destroys every object, those in use too.
  void Clear() { *this = {}; }

  const std::vector<T*>& GetAllActive() const { return in_use; }
  int Count() const { return static_cast<int>(in_use.size()); }
  int CountAvailable() const { return static_cast<int>(available.size()); }
  int CountCapacity() const { return Count() + CountAvailable(); }

 private:
  std::vector<std::unique_ptr<T>> objects;
  std::vector<T*> in_use;
  std::vector<T*> available;
};

// Two lists between which a chain of filters alternates. Each is emptied as it is handed out.
template <class T>
class ListSwap {
 public:
  std::vector<T>& Get() { return Emptied(swap1); }
  std::vector<T>& GetOther(const std::vector<T>& skip) { return Emptied(&skip == &swap1 ? swap2 : swap1); }

  void Clear() {
    swap1.clear();
    swap2.clear();
  }

 private:
  static std::vector<T>& Emptied(std::vector<T>& list) {
    list.clear();
    return list;
  }

  std::vector<T> swap1;
  std::vector<T> swap2;
};

}  // namespace DravikEngine
