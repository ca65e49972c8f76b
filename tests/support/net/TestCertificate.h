// Self-signed certificates made at test time (OpenSSL), for servers on 127.0.0.1: valid for
// a day, for the address 127.0.0.1 and the name "localhost". Each call makes a new key, so
// a client that trusts one certificate refuses a server that shows another.
#pragma once

#include <string>

#include "tests/support/net/LoopbackServer.h"

namespace backend::testing {

TlsIdentity MakeLoopbackCertificate();

// Writes `pem` to a new file under `folder` and returns its path.
std::string WritePemFile(const std::string& folder, const std::string& name,
                         const std::string& pem);

}  // namespace backend::testing
