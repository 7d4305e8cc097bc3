/*
 * Decides which certificates outgoing connections trust and which proxy they use. CheckCaFile() is
 * a quick look at the `ca_file` setting, while ClientTls() builds the full configuration on first
 * use and keeps it until the setting names another file.
 */
#include "engine/io/socket_policy.h"

#include <fmt/core.h>

#include <QHostAddress>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include "config/settings.h"
#include "engine/io/data_folder.h"

namespace DravikEngine::SocketPolicy {
namespace {

std::string CaFile() { return Settings::Get<std::string>("ca_file"); }

QSslConfiguration Trusting(const std::string& ca_file) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setProtocol(QSsl::TlsV1_2OrLater);
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (ca_file.empty()) return tls;

  const auto extra = QSslCertificate::fromData(QByteArray::fromStdString(Files::Read(ca_file)));
  if (extra.isEmpty()) throw DataError(fmt::format("{}: holds no certificate", ca_file));
  // Setting the list replaces it, so the system's authorities are added back beside the extra
  // ones.
  tls.setCaCertificates(extra + QSslConfiguration::systemCaCertificates());
  return tls;
}

}  // namespace

const QSslConfiguration& ClientTls() {
  static std::optional<std::pair<std::string, QSslConfiguration>> made;
  const std::string ca_file = CaFile();
  // Only the path is compared, so new content under the same path is not noticed. If Trusting()
  // throws, the earlier configuration stays.
  if (!made || made->first != ca_file) made = std::pair(ca_file, Trusting(ca_file));
  return made->second;
}

QNetworkProxy ProxyFor(const QUrl& url) {
  if (url.host() == "localhost" || QHostAddress(url.host()).isLoopback()) return QNetworkProxy::NoProxy;
  return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)).value(0, QNetworkProxy::NoProxy);
}

void CheckCaFile() {
  const std::string ca_file = CaFile();
  // Looks for the PEM header only; the certificate is parsed in Trusting().
  if (!ca_file.empty() && Files::Read(ca_file).find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
    throw DataError(fmt::format("{}: holds no certificate", ca_file));
  }
}

}  // namespace DravikEngine::SocketPolicy
