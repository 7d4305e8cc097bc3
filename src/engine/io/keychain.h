// Where the key-value store keeps the session tokens.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace DravikEngine {

class Keychain {
 public:
  virtual ~Keychain() = default;

  // Nothing when there is no such entry, or no answer in time.
  virtual std::optional<std::string> Read(const std::string& entry) = 0;

  // Calls `done` with whether it worked, at once or later. Writes end in the order they began.
  virtual void Write(const std::string& entry, const std::string& secret, std::function<void(bool)> done) = 0;

  // Gives the writes under way a moment to end, and fails those that do not.
  virtual void Finish() {}
};

// The desktop's or the phone's own. Where none runs, reads and writes fail at once.
std::shared_ptr<Keychain> SystemKeychain();

}  // namespace DravikEngine
