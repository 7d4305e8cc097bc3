// Object files in the data folder. A saved type has a kObjectType (base/binary.h). Nothing here throws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/binary.h"

namespace DravikEngine::SaveTool {

// Whether the name is that of a file directly in the data folder.
bool IsValidFilename(std::string_view filename);
bool DoesFileExist(std::string_view filename);
void DeleteFile(std::string_view filename);
std::vector<std::string> GetAllSave(std::string_view extension = "");

namespace detail {

bool Save(std::string_view filename, const std::function<Bytes()>& encode);
bool Load(std::string_view filename, const std::function<void(ByteView)>& decode);

}  // namespace detail

// Whether the data is on disk. A failure leaves the earlier file whole.
template <class T>
[[nodiscard]] bool SaveFile(std::string_view filename, const T& data) {
  return detail::Save(filename, [&] { return WriteObject(data); });
}

// A file that is there but cannot be read is logged, and set aside under another name.
template <class T>
std::optional<T> LoadFile(std::string_view filename) {
  std::optional<T> data(std::in_place);
  if (!detail::Load(filename, [&](ByteView bytes) { ReadObject(bytes, *data); })) data.reset();
  return data;
}

}  // namespace DravikEngine::SaveTool
