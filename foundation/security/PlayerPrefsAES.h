// The enciphered settings: the game's saved state in the engine's settings store, where neither
// key nor value stands in the clear. The store key is the lower-case hex MD5 of the caller's
// key; the store value is the Base64 AES cipher (built-in "AESKey") of the value's text. Typed
// values are texts: integers as decimal digits, bools as "True"/"False", floats in the general
// format with up to 7 (float) or 15 (double) significant digits. Numbers are always written
// and read in the invariant format ("." as decimal point, no grouping), whatever the language.
//
// A stored value that cannot be decoded or deciphered is logged and reads as the caller's
// default, so one damaged value cannot stop the game. Writes only touch the store's memory;
// the engine persists it on its own schedule. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace QPlugin::Security {

class PlayerPrefsAES {
 public:
  // The store the operations work on: the one bound with UseStore (tools, tests), else the
  // settings store of the current world. Neither is a programming error (std::logic_error).
  static void UseStore(engine::SettingsStore* store);
  static engine::SettingsStore& Store();

  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view opt = {});

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetLong(std::string_view key, std::int64_t value);
  static void SetBool(std::string_view key, bool value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);

  static std::int32_t GetInt(std::string_view key, std::int32_t opt = 0);
  static std::int64_t GetLong(std::string_view key, std::int64_t opt = 0);
  static bool GetBool(std::string_view key, bool opt = false);
  static float GetFloat(std::string_view key, float opt = 0);
  static double GetDouble(std::string_view key, double opt = 0);

  // The store key of a caller's key (exposed for tests and tools).
  static std::string StoreKey(std::string_view key);

  // The text forms and their parsers (none when the text does not parse).
  static std::string FloatText(float value);
  static std::string DoubleText(double value);
  static std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min,
                                                  std::int64_t max);
  static std::optional<bool> ParseBool(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace QPlugin::Security
