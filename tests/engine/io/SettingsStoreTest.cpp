// The plain settings store: values across a restart, types, deletion, throttled writes, damaged
// files moved aside, failed saves and the file format's strictness.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>

#include "engine/base/Log.h"
#include "engine/io/ReadFile.h"
#include "engine/io/SettingsStore.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// Writes settings through one SettingsStore and mostly checks them through another opened on the
// same file, so that the disk is tested and not the memory. Setters change memory and mark the
// store dirty; Save, EndOfFrame and the pause, focus and quit hooks write the file. Reading
// happens in the constructor, which loads the file, moves a damaged one aside or leaves an
// unreadable one alone. A LogCapture that is to see those messages must therefore exist before the
// store. Other tests work on the text alone through Serialize and Parse.
TEST(SettingsStore, ValuesSurviveARestart) {
  TempFolder dir;
  using namespace std::string_literals;
  // The s suffix makes std::string literals that keep the embedded nul; a plain literal would end
  // there. The blanks, equals signs, percent signs and line breaks have a meaning in the file
  // format and must come back as data.
  const std::string oddKey = "a key =%\n\t\x01 with \xE4\xB8\xAD and\0nul"s;
  const std::string oddValue = "line1\nline2 %41 =\r\x7f\0end"s;
  {
    SettingsStore store = SettingsStore::InFolder(dir.Path() / "data");
    store.SetString("skin_key", R"([{"dict_key":1,"dict_value":true}])");
    store.SetString(oddKey, oddValue);
    store.SetString("", "empty key");
    store.SetString("empty", "");
    // The smallest int is written as a difference because 2147483648 does not fit an int and so
    // can't simply be negated.
    store.SetInt("guide_2", -2147483647 - 1);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.Dirty());
  }
  LogCapture log;
  SettingsStore store = SettingsStore::InFolder(dir.Path() / "data");
  EXPECT_EQ(store.Count(), 8u);
  EXPECT_EQ(store.GetString("skin_key"), R"([{"dict_key":1,"dict_value":true}])");
  EXPECT_EQ(store.GetString(oddKey), oddValue);
  EXPECT_EQ(store.GetString(""), "empty key");
  EXPECT_TRUE(store.HasKey("empty"));
  // The key exists with an empty value, so the fallback must not be used.
  EXPECT_EQ(store.GetString("empty", "x"), "");
  EXPECT_EQ(store.GetInt("guide_2"), -2147483647 - 1);
  // Compared exactly: the text form of a float must hold enough digits to give back the same bits,
  // down to the smallest denormal below.
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  // NaN is not equal to itself, so an equality check would fail even on a correct value.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(store.Dirty());
}

TEST(SettingsStore, TypesAreKeptApartAndFallbacksApply) {
  TempFolder dir;
  SettingsStore store(dir / "s.txt");
  store.SetInt("n", 5);
  store.SetString("t", "5");
  store.SetFloat("f", 1.5f);
  // Getters do not convert. The int 5 is not turned into text, the text "5" is not parsed, and
  // GetFloat on an int gives 2.5 and not 5; a value of another type counts as missing.
  EXPECT_EQ(store.GetString("n", "fb"), "fb");
  EXPECT_EQ(store.GetInt("t", -1), -1);
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetFloat("n", 2.5f), 2.5f);
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  // A setter of another type replaces the value.
  store.SetString("n", "now text");
  EXPECT_EQ(store.GetString("n"), "now text");
  EXPECT_EQ(store.GetInt("n", 9), 9);
}

TEST(SettingsStore, DeleteKeyAndDeleteAllPersist) {
  TempFolder dir;
  {
    SettingsStore store(dir / "s.txt");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    // This save puts "b" into the file, so the later one has to take it out again and not merely
    // leave it unwritten.
    store.Save();
    store.DeleteKey("b");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("b"));
    store.Save();
  }
  {
    SettingsStore store(dir / "s.txt");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    store.DeleteAll();
    store.Save();
  }
  SettingsStore store(dir / "s.txt");
  EXPECT_EQ(store.Count(), 0u);
}

TEST(SettingsStore, UnchangedValuesDoNotMarkTheStoreDirty) {
  TempFolder dir;
  SettingsStore store(dir / "s.txt");
  store.SetInt("a", 1);
  store.SetString("b", "x");
  store.SetFloat("c", 0.5f);
  store.Save();
  // Setting an equal value and deleting an absent key are no changes, so they cause no write at
  // the next frame end.
  store.SetInt("a", 1);
  store.SetString("b", "x");
  store.SetFloat("c", 0.5f);
  store.DeleteKey("zzz");
  EXPECT_FALSE(store.Dirty());
}

TEST(SettingsStore, EndOfFrameWritesChangesThrottled) {
  TempFolder dir;
  const auto file = dir / "s.txt";
  SettingsStore store(file);
  // The time is passed to EndOfFrame as an argument, so the throttle is tested without waiting.
  store.SetThrottle(1.0);
  store.EndOfFrame(0.0);  // nothing changed: no file
  EXPECT_FALSE(std::filesystem::exists(file));

  store.SetInt("a", 1);
  store.EndOfFrame(0.1);  // first change: written at once
  // A second store on the same file shows what is on disk, whatever the first one holds in memory.
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);

  store.SetInt("a", 2);
  // Only 0.4 has passed since the write at 0.1, less than the interval of 1.0. The change stays
  // pending and is not lost.
  store.EndOfFrame(0.5);  // within the throttle interval: held back
  EXPECT_TRUE(store.Dirty());
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);
  // One full interval after the write at 0.1, the held value goes out without another setter call.
  store.EndOfFrame(1.1);
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 2);

  // Pause, focus loss and quit write at once, whatever the throttle.
  store.SetInt("a", 3);
  store.OnPause();
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 3);
  store.SetInt("a", 4);
  store.OnFocusLost();
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 4);
  store.SetInt("a", 5);
  store.OnQuit();
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 5);
}

TEST(SettingsStore, AMissingFileIsAnEmptyStoreWithoutALogLine) {
  TempFolder dir;
  LogCapture log;
  SettingsStore store = SettingsStore::InFolder(dir / "not/yet/there");
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_TRUE(log.Entries().empty());
  store.SetString("k", "v");
  EXPECT_TRUE(store.Save());  // creates the folders
  EXPECT_TRUE(std::filesystem::exists(dir / "not/yet/there/settings.txt"));
}

// Two entries make a trailer that begins with "end 2", and the text "100" is in there to be
// altered; the damage cases below search for both.
std::string ValidText() {
  std::map<std::string, SettingsStore::Value, std::less<>> values;
  values.emplace("coins", std::string("100"));
  values.emplace("level", 12);
  return SettingsStore::Serialize(values);
}

TEST(SettingsStore, ADamagedFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
  const std::string valid = ValidText();
  std::string flipped = valid;
  // "100" becomes "200": same length and still well formed, so only the checksum can tell.
  flipped[flipped.find("100")] = '2';  // content changed, checksum not
  std::string badCount = valid;
  // The checksum covers the text before the trailer, so it still matches here and the count alone
  // is wrong.
  badCount.replace(badCount.find("end 2"), 5, "end 3");
  // Cutting a single byte off the end is already damage. The garbage bytes contain nuls, so their
  // length of 11 is given explicitly.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"trailer cut", valid.substr(0, valid.size() - 1)},
      {"checksum mismatch", flipped},
      {"count mismatch", badCount},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
      {"wrong header", "tristack-settings 2\n" + valid.substr(valid.find('\n') + 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that a file moved aside earlier can't affect the name or the
    // checks of the next.
    TempFolder dir;
    const auto file = dir / "settings.txt";
    WriteFile(file, c.bytes);
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] damaged settings file moved to"));
    ASSERT_FALSE(store.MovedAside().empty());
    EXPECT_EQ(ReadFile(store.MovedAside()).value_or("?"), c.bytes);  // kept for a post-mortem
    EXPECT_FALSE(std::filesystem::exists(file));
    // The game goes on: new values are saved and read back.
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetInt("fresh"), 1);
  }
}

// A file over the size limit is damage, however valid its text: it is moved aside unread with
// its size in the log line, and the game starts from an empty store. One at the limit loads.
TEST(SettingsStore, AFileOverTheSizeLimitIsMovedAsideUnread) {
  // The letter 'a' needs no escape, so one more byte in the value is one more byte in the file.
  auto fileOf = [](size_t valueBytes) {
    std::map<std::string, SettingsStore::Value, std::less<>> values;
    values["big"] = std::string(valueBytes, 'a');
    return SettingsStore::Serialize(values);
  };
  const std::string probe = fileOf(0);
  // The file with an empty value measures the fixed cost of header, key and trailer. What remains
  // up to the limit is the longest value that fits, and one byte more is too much.
  const size_t fits = SettingsStore::kMaxFileBytes - probe.size();
  {
    TempFolder dir;
    WriteFile(dir / "settings.txt", fileOf(fits));
    // Guards the arithmetic above: if the file were not exactly at the limit, the test would not
    // touch the boundary.
    ASSERT_EQ(std::filesystem::file_size(dir / "settings.txt"), SettingsStore::kMaxFileBytes);
    SettingsStore store(dir / "settings.txt");
    EXPECT_EQ(store.GetString("big").size(), fits);
  }
  TempFolder dir;
  const std::string over = fileOf(fits + 1);
  WriteFile(dir / "settings.txt", over);
  LogCapture log;
  SettingsStore store(dir / "settings.txt");
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] damaged settings file moved to"));
  EXPECT_TRUE(log.Contains(std::to_string(over.size()) + " bytes, over the limit"));
  ASSERT_FALSE(store.MovedAside().empty());
  EXPECT_EQ(std::filesystem::file_size(store.MovedAside()), over.size());
  store.SetInt("fresh", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(SettingsStore(dir / "settings.txt").GetInt("fresh"), 1);
}

// Whatever stands in the file's place that is not a regular file is refused at once: no
// crash, no endless read, no blocking open, and it is left where it is.
TEST(SettingsStore, AnythingButARegularFileIsRefusedAndLeftInPlace) {
  namespace fs = std::filesystem;
  // Reading /dev/zero would never reach an end, and a plain open of a FIFO without a writer would
  // block, so the type has to be known before any ordinary read.
  const struct {
    const char* name;
    void (*make)(const fs::path&);
  } cases[] = {
      {"directory", [](const fs::path& p) { fs::create_directory(p); }},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const auto file = dir / "settings.txt";
    c.make(file);
    // symlink_status looks at the link itself, where status would follow it to the device. This
    // way a link replaced by a regular file is noticed.
    const auto before = fs::symlink_status(file).type();
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] refusing the settings file"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
    EXPECT_TRUE(store.MovedAside().empty());
    EXPECT_TRUE(store.SavesBlocked());
    store.SetInt("a", 1);
    // The save has to fail, because writing would put a file in the place of what stands there. No
    // temporary file may be left behind either.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    EXPECT_FALSE(fs::exists(dir / "settings.txt.tmp"));
  }
}

// A good file that can't be read is not damage: it stays where it is, untouched, and the
// store says so. Two ways to fail a read: no permission (not for root, which reads anyway),
// and an open that works followed by a read that fails (a link to /proc/self/mem: a regular
// file whose first page is unmapped, so read() answers EIO).
TEST(SettingsStore, AnUnreadableFileIsKeptAndNeverOverwritten) {
  namespace fs = std::filesystem;
  const std::string valid = ValidText();
  const struct {
    const char* name;
    // Tells whether this way to fail a read works for the current user and system; other cases are
    // skipped.
    bool usable;
    void (*make)(const fs::path&, const std::string&);
  } cases[] = {
      {"no permission", ::geteuid() != 0,
       [](const fs::path& p, const std::string& bytes) {
         WriteFile(p, bytes);
         fs::permissions(p, fs::perms::none);
       }},
      {"read error", fs::exists("/proc/self/mem"),
       [](const fs::path& p, const std::string&) { fs::create_symlink("/proc/self/mem", p); }},
  };
  int ran = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.usable) continue;
    ++ran;
    TempFolder dir;
    const auto file = dir / "settings.txt";
    c.make(file, valid);
    const auto before = fs::symlink_status(file);
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] cannot read the settings file"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it is kept as it is"));
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_TRUE(store.MovedAside().empty());
    // The store still takes values in memory, but neither Save nor the end of a frame may write
    // them over a file whose content it never saw.
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    store.EndOfFrame(100.0);
    EXPECT_EQ(fs::symlink_status(file).type(), before.type());
    EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions());
    EXPECT_FALSE(fs::exists(dir / "settings.txt.damaged"));
    // The permissions are given back so that the bytes can be compared. The symlink case does not
    // get here, since symlink_status reports the link.
    if (before.type() == fs::file_type::regular) {
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(ReadFile(file).value_or(""), valid);
    }
  }
  // With no usable case the loop has checked nothing, so the test reports a skip and not a pass.
  if (ran == 0) GTEST_SKIP() << "no way to make a read fail here";
}

TEST(SettingsStore, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempFolder dir;
  const auto file = dir / "settings.txt";
  LogCapture log;
  WriteFile(file, "first");
  SettingsStore first(file);
  // The first store has moved its file away, so the path is free for a second damaged one. That
  // one must find another name, or the first copy would be lost.
  WriteFile(file, "second");
  SettingsStore second(file);
  EXPECT_NE(first.MovedAside(), second.MovedAside());
  EXPECT_EQ(ReadFile(first.MovedAside()).value_or(""), "first");
  EXPECT_EQ(ReadFile(second.MovedAside()).value_or(""), "second");
}

TEST(SettingsStore, AFailedSaveIsLoggedAndKeepsTheChangesPending) {
  TempFolder dir;
  // A regular file where the folder should be makes the save fail for root as well, which missing
  // permissions would not.
  WriteFile(dir / "blocker", "a file where the data folder should be");
  SettingsStore store = SettingsStore::InFolder(dir / "blocker");
  store.SetInt("a", 1);
  LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Settings] save failed"));
  // Still dirty after the failure, so a later save can try again with the same values.
  EXPECT_TRUE(store.Dirty());
  EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(SettingsStore, SavingLeavesNoTemporaryFileAndKeepsTheFilePrivate) {
  TempFolder dir;
  SettingsStore store(dir / "s.txt");
  store.SetString("k", "v");
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(dir / "s.txt.tmp"));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "s.txt").c_str(), &st), 0);
  // 0077 masks the bits for group and others: mode 0600 gives 0, while 0644 would give 044 and
  // fail.
  EXPECT_EQ(st.st_mode & 0077, 0u);
}

TEST(SettingsStore, RandomStoresRoundTripAndEveryFlippedByteIsCaught) {
  // The fixed seed gives the same stores in every run, so a failure can be repeated.
  std::mt19937 random(7);
  auto text = [&](size_t maxLen) {
    // Lengths run from 0 to maxLen, and the bytes take any value, nul and invalid UTF-8 included.
    // Two equal keys simply overwrite each other, so a store may hold fewer than n values.
    std::string t(random() % (maxLen + 1), '\0');
    for (char& c : t) c = static_cast<char>(random() % 256);
    return t;
  };
  for (int round = 0; round < 50; ++round) {
    std::map<std::string, SettingsStore::Value, std::less<>> values;
    for (int i = 0, n = static_cast<int>(random() % 6); i < n; ++i) {
      switch (random() % 3) {
        case 0:
          values[text(12)] = text(40);
          break;
        case 1:
          values[text(12)] = static_cast<int>(random());
          break;
        default:
          values[text(12)] = std::uniform_real_distribution<float>(-1e6f, 1e6f)(random);
      }
    }
    const std::string file = SettingsStore::Serialize(values);
    auto back = SettingsStore::Parse(file);
    ASSERT_TRUE(back.has_value());
    // Exact equality works for the floats because the range they are drawn from holds no NaN.
    EXPECT_EQ(*back, values);
    for (size_t at = 0; at < file.size(); ++at) {
      // Each mask flips one bit. 0x20 changes the case of a letter, so an 'a' in the hex checksum
      // becomes 'A'; the checksum does not cover itself, and only a strict reading of the trailer
      // catches that.
      for (unsigned char flip : {0x01, 0x20, 0x80}) {
        std::string damaged = file;
        damaged[at] = static_cast<char>(damaged[at] ^ flip);
        ASSERT_FALSE(SettingsStore::Parse(damaged).has_value())
            << "byte " << at << " ^ " << int(flip) << " of:\n"
            << file;
      }
    }
  }
}

// Gives `body` the header and a correct trailer, so only the body itself can be at fault.
std::string Seal(std::string_view body, size_t count) {
  std::string text = "tristack-settings 1\n" + std::string(body);
  // CRC-32 bit by bit, over header and body but not the trailer. It is computed here apart from
  // the store, so a change of the store's checksum shows up as a failure of the valid body below.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : text) {
    crc ^= ch;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  char hex[16];
  // Eight digits with leading zeros: 0x1f is written as 0000001f.
  std::snprintf(hex, sizeof hex, "%08x", crc ^ 0xFFFFFFFFu);
  return text + "end " + std::to_string(count) + " " + hex + "\n";
}

TEST(SettingsStore, ParseRejectsBodiesSerializeNeverWrites) {
  // A valid body with one value of each type has to pass first. Otherwise a mistake in Seal would
  // make every rejection below succeed for the wrong reason.
  ASSERT_TRUE(SettingsStore::Parse(Seal("s =a =b\ni =n -3\nf =f 0.5\n", 3)).has_value());
  // The count is that of the lines in the body, except in the mismatch case and for the empty
  // line, so the trailer does not hide the fault under test. The number out of range is well
  // formed but larger than 2147483647.
  const struct {
    const char* body;
    size_t count;
  } cases[] = {
      {"s =a\n", 1},                // missing value
      {"s a =b\n", 1},              // key without marker
      {"s =a =b c\n", 1},           // stray field
      {"i =a 1.5\n", 1},            // not an int
      {"i =a 99999999999\n", 1},    // out of range
      {"i =a \n", 1},               // empty number
      {"f =a x\n", 1},              // not a float
      {"s =a =%4\n", 1},            // short escape
      {"s =a =%zz\n", 1},           // bad escape
      {"s =a =%4a\n", 1},           // lower-case escape
      {"s =a =%41\ns =a =b\n", 2},  // duplicate key
      {"x =a =b\n", 1},             // unknown type
      {"s =a =b\n", 2},             // count mismatch
      {"\n", 0},                    // empty line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_FALSE(SettingsStore::Parse(Seal(c.body, c.count)).has_value());
  }
}

}  // namespace
}  // namespace engine
