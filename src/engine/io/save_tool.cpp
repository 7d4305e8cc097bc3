/*
 * Reads, writes, lists and deletes files that lie directly in the data folder. The header's
 * templates supply a function that encodes or decodes the object, and detail::Save() and
 * detail::Load() do the rest: they check the name, reach the disk, and turn a DataError into a log
 * line and false. Names are checked before a path is used to read, write or delete.
 */
#include "engine/io/save_tool.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/io/data_folder.h"

namespace DravikEngine::SaveTool {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 255;

fs::path PathOf(std::string_view filename) { return DataFolder::Path() / filename; }

}  // namespace

bool IsValidFilename(std::string_view filename) {
  // The length is counted in bytes, so accented letters in UTF-8 use it up faster. A slash would
  // lead into another folder, and a zero byte would end the name early in system calls.
  return !Text::IsBlank(filename) && filename != "." && filename != ".." && filename.size() <= kLongestName &&
         std::ranges::none_of(filename, [](char c) { return c == '/' || c == '\0'; });
}

bool DoesFileExist(std::string_view filename) {
  std::error_code ignored;
  return IsValidFilename(filename) && fs::is_regular_file(PathOf(filename), ignored);
}

void DeleteFile(std::string_view filename) {
  std::error_code ignored;
  if (DoesFileExist(filename)) fs::remove(PathOf(filename), ignored);
}

std::vector<std::string> GetAllSave(std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ignored;
  // A folder that cannot be opened gives the end iterator, and so an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Path(), ignored)) {
    // A plain comparison of endings: the default empty extension matches every entry, folders
    // included.
    if (entry.path().native().ends_with(extension)) names.push_back(entry.path().filename());
  }
  return names;
}

bool detail::Save(std::string_view filename, const std::function<Bytes()>& encode) {
  if (!IsValidFilename(filename)) return false;
  try {
    // The object is encoded in full before the write begins, so a DataError from encode() leaves
    // the earlier file untouched.
    Files::WriteAtomically(PathOf(filename), AsText(encode()));
    return true;
  } catch (const DataError& error) {
    Log::Error("Error Saving Data {}", error.what());
    return false;
  }
}

bool detail::Load(std::string_view filename, const std::function<void(ByteView)>& decode) {
  if (!DoesFileExist(filename)) return false;
  try {
    // A DataError from decode() is handled like a failed read, so a file with unusable content is
    // set aside too.
    decode(AsBytes(Files::Read(PathOf(filename))));
    return true;
  } catch (const DataError& error) {
    Log::Error("Error Loading Data {}", error.what());
    Files::SetAside(PathOf(filename));
    return false;
  }
}

}  // namespace DravikEngine::SaveTool
