// Ports and certificates for tests over real sockets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/io/transport.h"

namespace DravikEngine::Testing {

// The first of `count` consecutive ports on which nothing listens. No other test is given them while this process
// lives, and the system does not hand them to outgoing connections.
std::uint16_t FreePort(int count = 1);

// A new self-signed certificate and its key, in `folder`. The certificate is its own authority: see Trust.
TlsIdentity MakeCertificate(const std::filesystem::path& folder,
                            const std::string& names = "DNS:localhost,IP:127.0.0.1,IP:127.0.0.2");

// Makes it the setting `ca_file`.
void Trust(const TlsIdentity& identity);

}  // namespace DravikEngine::Testing
