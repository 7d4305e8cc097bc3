/*
 * Leaves hashing and Base64 to Qt and copies between its byte arrays and the standard types.
 */
#include "engine/io/digest.h"

#include <QCryptographicHash>

namespace DravikEngine {

std::string Md5Hex(std::string_view bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string ToBase64(ByteView bytes) { return QByteArrayView(bytes).toByteArray().toBase64().toStdString(); }

std::optional<Bytes> FromBase64(std::string_view text) {
  // By default Qt skips characters outside the alphabet, and a damaged text would yield wrong
  // bytes instead of nothing.
  const auto result =
      QByteArray::fromBase64Encoding(QByteArrayView(text).toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return Bytes(result.decoded.begin(), result.decoded.end());
}

}  // namespace DravikEngine
