/*
 * Writes each message to its own text file under the data directory, and throws when that fails.
 */
#include "core/mail.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>

namespace DravikEngine::Services {

void SendMail(const Config& config, const std::string& to, const std::string& subject, const std::string& text) {
  const std::filesystem::path folder = config.data_dir / "mails";
  std::filesystem::create_directories(folder);
  std::ofstream file(folder / fmt::format("{}.txt", std::chrono::system_clock::now().time_since_epoch().count()));
  // Flushed here so that a failed write shows in the test below, and not unnoticed when the file
  // closes.
  file << fmt::format("To: {}\nSubject: {}\n\n{}\n", to, subject, text) << std::flush;
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be written to", folder.string()));
}

}  // namespace DravikEngine::Services
