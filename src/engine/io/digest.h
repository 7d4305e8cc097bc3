// MD5 and Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace DravikEngine {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(ByteView bytes);

// Nothing for a text that is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace DravikEngine
