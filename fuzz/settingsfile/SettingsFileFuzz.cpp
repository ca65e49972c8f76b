// Fuzzes the plain settings store's file reader with whole files from disk: Parse must answer
// with values or none, never crash, and whatever it accepts must write back (Serialize) to a
// text that parses to the same values, so a loaded store survives its next save unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <variant>

#include "engine/io/SettingsStore.h"

using engine::SettingsStore;

namespace {

// Floats compare bitwise: NaN and -0 are values a file may hold.
bool Same(const SettingsStore::Value& a, const SettingsStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = SettingsStore::Parse(text);
  if (!parsed) return 0;
  auto again = SettingsStore::Parse(SettingsStore::Serialize(*parsed));
  if (!again || again->size() != parsed->size()) std::abort();
  for (auto a = parsed->begin(), b = again->begin(); a != parsed->end(); ++a, ++b)
    if (a->first != b->first || !Same(a->second, b->second)) std::abort();
  return 0;
}
