// The folder in which the program keeps its own files. Only its owner can enter it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace DravikEngine {

namespace DataFolder {

// Makes the folder if need be, and uses it from now on. Throws DataError.
void Open(const std::filesystem::path& folder);

const std::filesystem::path& Path();

}  // namespace DataFolder

namespace Files {

// Throws DataError.
std::string Read(const std::filesystem::path& file);

// Leaves either the old content or the new, even after a crash. The file is owner-only. Throws DataError.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

// Renames a file that cannot be read, so that the next save does not destroy what might be recovered from it.
void SetAside(const std::filesystem::path& file);

}  // namespace Files

}  // namespace DravikEngine
