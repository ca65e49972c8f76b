/*
 * Builds the per-World platform record, reached through Platform::Of. Its constructor fills in the
 * package name and a device identifier hashed from the machine id, or drawn at random when none
 * can be read.
 */
#include "engine/core/Platform.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr const char* kPackageId = "com.tristack.game";

// FNV-1a over the text, seeded: two seeds give the 128 bits of an identifier.
uint64_t Fnv1a(const std::string& text, uint64_t seed) {
  uint64_t h = 1469598103934665603ull ^ seed;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Splits 128 bits into groups of 8-4-4-4-12 hex digits: hi 0x0123456789abcdef starts the text as
// 01234567-89ab-cdef. The 36 characters and the terminator fit the buffer.
std::string AsUuidText(uint64_t hi, uint64_t lo) {
  char out[40];
  std::snprintf(out, sizeof out, "%08x-%04x-%04x-%04x-%012llx", unsigned(hi >> 32),
                unsigned((hi >> 16) & 0xffff), unsigned(hi & 0xffff), unsigned(lo >> 48),
                static_cast<unsigned long long>(lo & 0xffffffffffffull));
  return out;
}

// The first file with a non-empty first line wins; empty text means neither had one.
std::string ReadMachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) return id;
  }
  return {};
}

std::string DesktopDeviceIdentifier() {
  const std::string machine = ReadMachineId();
  if (!machine.empty()) {
    const std::string salted = std::string("tristack/") + machine;
    return AsUuidText(Fnv1a(salted, 0x9e3779b97f4a7c15ull), Fnv1a(salted, 0xc2b2ae3d27d4eb4full));
  }
  // Differs on each call, so it identifies only this record.
  std::random_device rd;
  const uint64_t hi = (uint64_t(rd()) << 32) | rd();
  const uint64_t lo = (uint64_t(rd()) << 32) | rd();
  return AsUuidText(hi, lo);
}

}  // namespace

Platform::Platform() : identifier(kPackageId), deviceUniqueIdentifier(DesktopDeviceIdentifier()) {}

Platform& Platform::Of(World& world) {
  return world.Extension<Platform>();
}

}  // namespace engine
