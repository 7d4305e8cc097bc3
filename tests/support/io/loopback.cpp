/*
 * Finds runs of ports that tests running side by side will not share, and makes short-lived TLS
 * identities by running the openssl program. A claim is a bound UDP socket left open until the
 * process ends, so a port stays reserved even while its user is not listening on it.
 */
#include "support/io/loopback.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "config/settings.h"
#include "support/io/child_process.h"

namespace DravikEngine::Testing {
namespace {

// Below the range from which the system takes ports for outgoing connections.
constexpr int kFirstPort = 12000;
constexpr int kLastPort = 32000;

// The bound socket, or -1.
int Bind(int type, int port) {
  // Close-on-exec keeps a child program from holding a claim beyond the life of the test.
  const int descriptor = socket(AF_INET, type | SOCK_CLOEXEC, 0);
  sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  if (type == SOCK_DGRAM) address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return descriptor;
  close(descriptor);
  return -1;
}

// Tests claim a TCP port from each other by holding the UDP port of the same number until their process ends.
bool Claim(int port) {
  if (Bind(SOCK_DGRAM, port) < 0) return false;
  const int probe = Bind(SOCK_STREAM, port);
  // Only a probe: it is closed at once so that the caller can bind the port itself.
  return probe >= 0 && close(probe) == 0;
}

}  // namespace

std::uint16_t FreePort(int count) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // With a count of 3 the start is at most 31997, and the run ends at 31999 or below.
    const int first = std::uniform_int_distribution(kFirstPort, kLastPort - count)(random);
    int claimed = 0;
    while (claimed < count && Claim(first + claimed)) ++claimed;
    if (claimed == count) return static_cast<std::uint16_t>(first);
  }
  throw std::runtime_error("no port is free");
}

TlsIdentity MakeCertificate(const std::filesystem::path& folder, const std::string& names) {
  // Numbered, so that several certificates can lie in one folder: test-1.crt, then test-2.crt.
  static int made = 0;
  const std::string name = fmt::format("test-{}", ++made);
  const TlsIdentity identity{folder / (name + ".crt"), folder / (name + ".key")};
  ChildProcess openssl("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                   "-nodes", "-days", "2", "-subj", "/CN=" + name, "-addext", "subjectAltName=" + names,
                                   "-keyout", identity.key_file, "-out", identity.cert_file});
  // A time-out gives an empty optional, which also differs from 0 and throws.
  if (openssl.Wait() != 0) throw std::runtime_error("openssl failed: " + openssl.Output());
  return identity;
}

void Trust(const TlsIdentity& identity) {
  Settings::Overlay(fmt::format(R"({{"ca_file": {}}})", JsonValue::Quote(identity.cert_file.string())));
}

}  // namespace DravikEngine::Testing
