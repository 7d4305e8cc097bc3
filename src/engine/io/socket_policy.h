// What every outgoing connection, HTTP or game, has in common. Only this folder's sources need it.
#pragma once

class QNetworkProxy;
class QSslConfiguration;
class QUrl;

namespace DravikEngine::SocketPolicy {

// Trusts the system's authorities and those in the setting `ca_file`. Throws DataError when that cannot be read.
const QSslConfiguration& ClientTls();

// The system's proxy for that address; none for this machine itself.
QNetworkProxy ProxyFor(const QUrl& url);

// Throws DataError unless `ca_file` is empty or holds a certificate.
void CheckCaFile();

}  // namespace DravikEngine::SocketPolicy
