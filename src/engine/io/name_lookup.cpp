/*
 * Parses IP addresses and looks up host names through Qt, and hands the results on as standard
 * strings.
 */
#include "engine/io/name_lookup.h"

#include <QHostInfo>

namespace DravikEngine::NameLookup {

std::optional<std::string> ParseAddress(std::string_view text) {
  const QHostAddress address(QString::fromUtf8(text));
  // Text that is no address, such as a host name, gives a null QHostAddress.
  if (address.isNull()) return std::nullopt;
  return address.toString().toStdString();
}

std::vector<std::string> Resolve(std::string_view host) {
  std::vector<std::string> addresses;
  // A failed lookup carries no addresses, so the result is then empty.
  for (const QHostAddress& address : QHostInfo::fromName(QString::fromUtf8(host)).addresses()) {
    addresses.push_back(address.toString().toStdString());
  }
  return addresses;
}

std::string LocalHostName() { return QHostInfo::localHostName().toStdString(); }

}  // namespace DravikEngine::NameLookup
