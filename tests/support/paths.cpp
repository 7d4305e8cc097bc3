/*
 * Locates project files and manages a temporary folder that lives as long as its TempDir.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace DravikEngine::Testing {

namespace fs = std::filesystem;

fs::path SourceDir() { return SOURCE_DIR; }

fs::path ProgramPath(std::string_view name) { return fs::path(PROGRAM_DIR) / name; }

std::string ReadWholeFile(const fs::path& file) {
  std::ostringstream text;
  // A file that cannot be opened gives an empty string, not an error.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

TempDir::TempDir() {
  std::string pattern = fs::temp_directory_path() / "dravik-test-XXXXXX";
  // mkdtemp replaces the six X in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw out of the destructor.
  fs::remove_all(path_, ignored);
}

fs::path TempDir::Write(const fs::path& name, std::string_view content) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace DravikEngine::Testing
