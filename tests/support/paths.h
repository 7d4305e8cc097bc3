// Where tests find the project's files, and a folder to make a mess in.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace DravikEngine::Testing {

std::filesystem::path SourceDir();
inline std::filesystem::path ShippedAssets() { return SourceDir() / "assets"; }
std::filesystem::path ProgramPath(std::string_view name);

std::string ReadWholeFile(const std::filesystem::path& file);

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return path_; }

  // Makes the folders on the way too, and returns the file's path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace DravikEngine::Testing
