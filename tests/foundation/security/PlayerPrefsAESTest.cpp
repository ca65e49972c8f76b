/*
 * Checks enciphered settings on their way into the store and back. A value is turned into text,
 * enciphered with the default AES key and stored as Base64 under the MD5 of its name; a getter
 * reverses this and returns the caller's default if the entry is missing, empty, damaged or of the
 * wrong form. The store is bound through static state, so it must be unbound before it dies. With
 * none bound, the current world's settings store serves, and without a world access throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/CommaLocale.h"

using QPlugin::Security::PlayerPrefsAES;

namespace {

// A store in a fresh folder, bound for the test and unbound afterwards.
class PlayerPrefsAESTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store must sit in its final place before its address is handed out.
    store.emplace(engine::SettingsStore::InFolder(dir.Path()));
    PlayerPrefsAES::UseStore(&*store);
  }
  // Runs before the fixture's members are destroyed, so the binding never outlives the store.
  void TearDown() override { PlayerPrefsAES::UseStore(nullptr); }
  // Returns the raw entry, still enciphered, for checks on the stored form.
  std::string Stored(std::string_view key) {
    return store->GetString(PlayerPrefsAES::StoreKey(key));
  }

  // Declared before the store and so destroyed after it.
  testing_support::TempFolder dir;
  std::optional<engine::SettingsStore> store;
};

}  // namespace

TEST_F(PlayerPrefsAESTest, NeitherKeyNorValueIsStoredInTheClear) {
  PlayerPrefsAES::SetString("CommonInfo", "{\"coin\":5}");
  EXPECT_FALSE(store->HasKey("CommonInfo"));
  const std::string storeKey = QPlugin::Security::MD5Util::GetMD5(std::string_view("CommonInfo"));
  EXPECT_EQ(PlayerPrefsAES::StoreKey("CommonInfo"), storeKey);
  EXPECT_EQ(storeKey.size(), 32u);
  // The default key and IV are fixed, so equal texts give equal cipher texts and can be compared
  // directly.
  EXPECT_EQ(store->GetString(storeKey), QPlugin::Security::AESUtil::DefaultEncrypt("{\"coin\":5}"));
  EXPECT_EQ(PlayerPrefsAES::GetString("CommonInfo", "x"), "{\"coin\":5}");
  // The hash covers the exact name, so names that differ only in case are separate entries.
  EXPECT_NE(PlayerPrefsAES::StoreKey("commoninfo"), storeKey);
  EXPECT_EQ(PlayerPrefsAES::StoreKey("CommonInfo"), storeKey);
}

TEST_F(PlayerPrefsAESTest, MissingAndEmptyValuesReadAsTheDefault) {
  EXPECT_EQ(PlayerPrefsAES::GetInt("never", 7), 7);
  EXPECT_EQ(PlayerPrefsAES::GetString("never", "d"), "d");
  // Empty text is stored as an empty entry with no padding block. The key then exists, but a
  // reader cannot tell the value from a missing one.
  PlayerPrefsAES::SetString("empty", "");
  EXPECT_TRUE(store->HasKey(PlayerPrefsAES::StoreKey("empty")));
  EXPECT_EQ(Stored("empty"), "");
  EXPECT_EQ(PlayerPrefsAES::GetString("empty", "d"), "d");
}

TEST_F(PlayerPrefsAESTest, StoredLengthsFollowWholeBlocks) {
  // Zero padding fills up the last block only where needed: 16 bytes stay one block, 24 Base64
  // characters, while 17 become two blocks, 32 bytes or 44 characters.
  PlayerPrefsAES::SetString("a", "0123456789abcdef");
  PlayerPrefsAES::SetString("b", "0123456789abcdefg");
  EXPECT_EQ(Stored("a").size(), 24u);
  EXPECT_EQ(Stored("b").size(), 44u);
  // Zeros at the end of a value look like padding and are dropped with it, so such text does not
  // survive the round trip.
  PlayerPrefsAES::SetString("z", std::string("ab\0\0", 4));
  EXPECT_EQ(PlayerPrefsAES::GetString("z"), "ab");
}

TEST_F(PlayerPrefsAESTest, TypedValuesShareOneKeySpaceOfTexts) {
  PlayerPrefsAES::SetBool("flag", true);
  EXPECT_EQ(PlayerPrefsAES::GetString("flag", "x"), "True");
  PlayerPrefsAES::SetBool("off", false);
  EXPECT_EQ(PlayerPrefsAES::GetString("off"), "False");
  // The default is the opposite of the stored value, so the result cannot come from the fallback.
  EXPECT_FALSE(PlayerPrefsAES::GetBool("off", true));
  PlayerPrefsAES::SetInt("n", -42);
  EXPECT_EQ(PlayerPrefsAES::GetString("n"), "-42");
  EXPECT_EQ(PlayerPrefsAES::GetInt("n", 0), -42);
  EXPECT_TRUE(PlayerPrefsAES::GetBool("n", true));  // not a bool: the default
  PlayerPrefsAES::SetLong("stamp", 1767052800123LL);
  EXPECT_EQ(PlayerPrefsAES::GetString("stamp"), "1767052800123");
  EXPECT_EQ(PlayerPrefsAES::GetLong("stamp", 0), 1767052800123LL);
  EXPECT_EQ(PlayerPrefsAES::GetInt("stamp", 3), 3);  // too big for 32 bits
  PlayerPrefsAES::SetFloat("vol", 0.1f);
  EXPECT_EQ(PlayerPrefsAES::GetString("vol"), "0.1");
  EXPECT_FLOAT_EQ(PlayerPrefsAES::GetFloat("vol", 0), 0.1f);
  PlayerPrefsAES::SetDouble("d", 1.0 / 3);
  // Fifteen significant digits are written, so the third does not come back bit for bit; the next
  // check expects the shortened value.
  EXPECT_EQ(PlayerPrefsAES::GetString("d"), "0.333333333333333");
  EXPECT_DOUBLE_EQ(PlayerPrefsAES::GetDouble("d", 0), 0.333333333333333);
  PlayerPrefsAES::SetString("word", "abc");
  EXPECT_EQ(PlayerPrefsAES::GetInt("word", 9), 9);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("word", 2.5), 2.5);
}

TEST(PlayerPrefsAESText, GeneralNumberFormat) {
  // Floats are rounded to seven significant digits without trailing zeros. Scientific form starts
  // when the decimal exponent reaches seven or drops below -4: 1234567 has exponent 6 and stays
  // plain, 123456789 has exponent 8 and becomes 1.234568E+08, and 0.0001 is the smallest power of
  // ten kept plain.
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"},    {1.0f / 3, "0.3333333"}, {100.0f, "100"},
      {-2.5f, "-2.5"},  {1e20f, "1E+20"},        {123456789.0f, "1.234568E+08"},
      {1e-5f, "1E-05"}, {0.0001f, "0.0001"},     {1234567.0f, "1234567"},
      {0.0f, "0"},
  };
  for (auto [v, text] : floats) EXPECT_EQ(PlayerPrefsAES::FloatText(v), text);
  EXPECT_EQ(PlayerPrefsAES::DoubleText(0.1), "0.1");
  // For doubles the limit is fifteen digits: exponent 15 turns scientific, while the next value,
  // with exponent 14, stays plain.
  EXPECT_EQ(PlayerPrefsAES::DoubleText(1e15), "1E+15");
  EXPECT_EQ(PlayerPrefsAES::DoubleText(123456789012345.0), "123456789012345");
  // The spelling matters for reading back: the parsers accept "NaN" and "Infinity" but refuse
  // "inf".
  EXPECT_EQ(PlayerPrefsAES::DoubleText(std::nan("")), "NaN");
  EXPECT_EQ(PlayerPrefsAES::DoubleText(-INFINITY), "-Infinity");
}

TEST(PlayerPrefsAESText, Parsers) {
  using P = PlayerPrefsAES;
  // One sign may precede the digits, and white space may stand only around the whole. An empty
  // optional means refusal, which keeps bad text apart from a real 0.
  const std::pair<const char*, std::optional<std::int64_t>> ints[] = {
      {"42", 42},
      {" 42 ", 42},
      {"+7", 7},
      {"-0", 0},
      {"\t-13\n", -13},
      {"", {}},
      {"-", {}},
      {"+-1", {}},
      {"1.0", {}},
      {"4 2", {}},
      {"2147483647", 2147483647},
      {"2147483648", {}},
      {"-2147483648", -2147483648LL},
      {"-2147483649", {}},
  };
  // Both bounds are inclusive, so 2147483647 passes and 2147483648 is refused instead of wrapping.
  for (auto [text, value] : ints)
    EXPECT_EQ(P::ParseInteger(text, INT32_MIN, INT32_MAX), value) << text;
  // The lowest 64-bit value has no positive counterpart, so reading the digits first and negating
  // afterwards would overflow.
  EXPECT_EQ(P::ParseInteger("-9223372036854775808", INT64_MIN, INT64_MAX), INT64_MIN);
  EXPECT_EQ(P::ParseInteger("9223372036854775808", INT64_MIN, INT64_MAX), std::nullopt);

  // Case and outer white space are ignored, but numbers are no substitute for the words.
  EXPECT_EQ(P::ParseBool("TRUE"), true);
  EXPECT_EQ(P::ParseBool(" false "), false);
  EXPECT_EQ(P::ParseBool("yes"), std::nullopt);
  EXPECT_EQ(P::ParseBool("1"), std::nullopt);

  // The decimal sign is a point; a comma is refused and not skipped as a digit separator.
  const std::pair<const char*, std::optional<double>> doubles[] = {
      {"0.5", 0.5}, {" -2.5 ", -2.5}, {"+1E+15", 1e15}, {"1e-05", 1e-5}, {".5", 0.5},
      {"1,5", {}},  {"abc", {}},      {"inf", {}},      {"0x10", {}},    {"", {}},
  };
  for (auto [text, value] : doubles) EXPECT_EQ(P::ParseDouble(text), value) << text;
  EXPECT_TRUE(std::isnan(*P::ParseDouble("NaN")));
  EXPECT_EQ(P::ParseFloat("Infinity"), INFINITY);
  EXPECT_EQ(P::ParseFloat("1E+39"), std::nullopt);  // out of a float's range
}

TEST_F(PlayerPrefsAESTest, ADamagedValueIsLoggedAndReadsAsTheDefault) {
  // Has to exist before the first damaged read, or the messages checked at the end would be
  // missed.
  engine::LogCapture log;
  // The first entry fails in Base64 decoding. The second decodes to 3 bytes, which is no whole AES
  // block, and fails in deciphering.
  const std::pair<const char*, std::string> damaged[] = {
      {"notBase64", "not base64!"},
      {"partialBlock", "AAAA"},
  };
  for (const auto& [key, value] : damaged) {
    store->SetString(PlayerPrefsAES::StoreKey(key), value);
    EXPECT_EQ(PlayerPrefsAES::GetString(key, "fallback"), "fallback") << key;
    EXPECT_EQ(PlayerPrefsAES::GetInt(key, 5), 5) << key;
  }
  // A cipher whose plain text is all zeros has nothing left after the padding is dropped.
  store->SetString(
      PlayerPrefsAES::StoreKey("allZero"),
      QPlugin::Security::Base64::Encode(QPlugin::Security::AESUtil::EncryptRaw(
          QPlugin::Security::Bytes(16, 0).data(), 16, QPlugin::Security::AESKey::DefaultKey(),
          QPlugin::Security::AESKey::DefaultIV())));
  // Empty text is stored as an empty entry, so a non-empty one that deciphers to nothing counts as
  // damage and is logged.
  EXPECT_EQ(PlayerPrefsAES::GetString("allZero", "fallback"), "fallback");
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "[PlayerPrefsAES] damaged value under \"notBase64\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"allZero\""));
}

TEST(PlayerPrefsAESPersistence, ValuesSavedByOneRunAreReadByTheNext) {
  testing_support::TempFolder dir;
  {
    auto store = engine::SettingsStore::InFolder(dir.Path());
    PlayerPrefsAES::UseStore(&store);
    PlayerPrefsAES::SetString("Corvel_Username", "\xE7\x8E\xA9\xE5\xAE\xB6 one");
    PlayerPrefsAES::SetInt("SignedCount", 3);
    PlayerPrefsAES::SetLong("RemoveAdsTime", 1767139200LL);
    PlayerPrefsAES::SetBool("SpinService_canSpin", true);
    PlayerPrefsAES::SetFloat("f", 0.75f);
    PlayerPrefsAES::SetDouble("d", -1.25);
    // The second store shares nothing with this one but the folder, so the values must be on disk
    // before the block ends.
    ASSERT_TRUE(store.Save());
    // The store dies at the closing brace, and a binding left in place would dangle.
    PlayerPrefsAES::UseStore(nullptr);
  }
  auto store = engine::SettingsStore::InFolder(dir.Path());
  PlayerPrefsAES::UseStore(&store);
  EXPECT_EQ(PlayerPrefsAES::GetString("Corvel_Username"), "\xE7\x8E\xA9\xE5\xAE\xB6 one");
  EXPECT_EQ(PlayerPrefsAES::GetInt("SignedCount", 0), 3);
  EXPECT_EQ(PlayerPrefsAES::GetLong("RemoveAdsTime", 0), 1767139200LL);
  EXPECT_TRUE(PlayerPrefsAES::GetBool("SpinService_canSpin", false));
  // 0.75 and -1.25 are exact in binary and short in decimal, so plain equality is enough.
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f", 0), 0.75f);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("d", 0), -1.25);
  PlayerPrefsAES::UseStore(nullptr);
}

// The game's own path: no store bound, the current world's settings store in its data folder.
TEST(PlayerPrefsAESPersistence, TheWorldsStoreKeepsValuesForTheNextRun) {
  testing_support::TempFolder dir;
  engine::WorldOptions options;
  options.dataDir = dir.Path().string();
  {
    // Depends on no store being bound, since a bound one would take the values in place of the
    // world's.
    engine::World run(options);
    PlayerPrefsAES::SetInt("SignedCount", 5);
    PlayerPrefsAES::SetString("UDID", "device-1");
    run.RunFrame(0.02);  // written at the end of the frame
    EXPECT_TRUE(std::filesystem::exists(dir / engine::SettingsStore::kFileName));
  }
  // Created after the first world is gone, so the values can only come from the data folder.
  engine::World next(options);
  EXPECT_EQ(PlayerPrefsAES::GetInt("SignedCount", 0), 5);
  EXPECT_EQ(PlayerPrefsAES::GetString("UDID"), "device-1");
}

TEST(PlayerPrefsAESStore, UsingItWithoutAStoreIsAProgrammingError) {
  // No world is alive in this test, so clearing the binding leaves nothing to fall back on.
  PlayerPrefsAES::UseStore(nullptr);
  EXPECT_THROW(PlayerPrefsAES::GetInt("x", 0), std::logic_error);
}

// Saved numbers are written in the invariant form whatever the process locale, so that the
// locale-free readers get them back: under a decimal-comma locale 1.5 stays "1.5".
TEST(PlayerPrefsAESText, NumbersAreWrittenLocaleFree) {
  testsupport::CommaLocale comma;
  // Without such a locale the checks would pass and prove nothing, so the test is skipped.
  if (!comma.ok()) GTEST_SKIP() << "no decimal-comma locale installed";
  EXPECT_EQ(PlayerPrefsAES::FloatText(1.5f), "1.5");
  EXPECT_EQ(PlayerPrefsAES::FloatText(123456789.0f), "1.234568E+08");
  EXPECT_EQ(PlayerPrefsAES::DoubleText(0.25), "0.25");
  EXPECT_EQ(PlayerPrefsAES::ParseFloat(PlayerPrefsAES::FloatText(1.5f)), 1.5f);
}
