/*
 * Wraps POSIX file calls and turns most failures into DataError with the path and the system's
 * message; SetAside only logs. A save goes to a temporary file, is synced, and is then renamed
 * over the target. The folder set by Open is shared by the whole process, but Files does not apply
 * it: callers pass complete paths.
 */
#include "engine/io/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/log.h"
#include "base/record.h"

namespace DravikEngine {
namespace {

namespace fs = std::filesystem;

fs::path data_folder;

// The default argument reads errno at the call, before formatting can change it.
[[noreturn]] void Fail(const fs::path& file, int error = errno) {
  throw DataError(fmt::format("{}: {}", file.string(), std::strerror(error)));
}

// Closes on every way out of the scope, also when Fail throws. A negative number is a failed open.
struct Descriptor {
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  const int number;
};

bool WriteAndSync(int descriptor, std::string_view content) {
  // A write may take only a part: if 4 of 10 bytes are written, the next round sends the other 6.
  // An interrupted call is repeated.
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return fsync(descriptor) == 0;
}

}  // namespace

void DataFolder::Open(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) Fail(folder, error.value());
  data_folder = fs::absolute(folder);
}

const fs::path& DataFolder::Path() { return data_folder; }

std::string Files::Read(const fs::path& file) {
  const Descriptor source{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (source.number < 0) Fail(file);
  std::string content;
  char buffer[16384];
  while (const ssize_t count = read(source.number, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail(file);
    if (count > 0) content.append(buffer, count);
  }
  return content;
}

void Files::WriteAtomically(const fs::path& file, std::string_view content) {
  const fs::path folder = fs::absolute(file).parent_path();
  // In the target's own folder, because a rename cannot cross file systems. mkostemp puts the real
  // name into this string.
  std::string temporary = folder / ".saving-XXXXXX";
  const Descriptor target{mkostemp(temporary.data(), O_CLOEXEC)};
  if (target.number < 0) Fail(file);
  if (!WriteAndSync(target.number, content) || rename(temporary.c_str(), file.c_str()) != 0) {
    // Saved first, since unlink may overwrite errno.
    const int error = errno;
    unlink(temporary.c_str());
    Fail(file, error);
  }
  // The new name is on disk only when its folder is.
  const Descriptor names{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (names.number >= 0) fsync(names.number);
}

void Files::SetAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  // The empty path lets the first round run. If .unreadable-1 exists, the next try is
  // .unreadable-2.
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.unreadable-{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  if (error) Log::Error("An unreadable file could not be set aside: {}", error.message());
}

}  // namespace DravikEngine
