// The plain settings store: its file format, atomic replacement and damage handling.
//
// File format (text, one entry a line, every byte of keys and texts outside 0x21..0x7e and
// '%' written as %XX behind a leading '='):
//   tristack-settings 1
//   s =key =text
//   i =key 42
//   f =key 0.5
//   end <entries> <crc32 of all bytes before this line, 8 hex digits>
#include "engine/io/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/AsciiText.h"

namespace engine {
namespace {

// Parse compares this whole line, newline included, so a file with another format number is
// treated as damaged.
constexpr std::string_view kHeader = "tristack-settings 1\n";

// The table is built once, on first use; each entry is the result of eight shift steps on one byte
// value. This is the common CRC-32: "123456789" gives cbf43926.
std::uint32_t Crc32(std::string_view data) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : data) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// The leading '=' keeps an empty text from becoming an empty token. Since spaces and newlines are
// escaped, the only ones in a line are the format's own separators: "a b" becomes "=a%20b".
void AppendEscaped(std::string& out, std::string_view text) {
  out += '=';
  for (unsigned char c : text) {
    if (c > 0x20 && c < 0x7F && c != '%')
      out += static_cast<char>(c);
    else
      AppendPercentEscaped(out, c);
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is never written, so it marks damage
}

// Accepts only what AppendEscaped could have written; a raw space, control or non-ASCII byte makes
// the whole token invalid.
std::optional<std::string> Unescape(std::string_view token) {
  if (token.empty() || token[0] != '=') return std::nullopt;
  std::string out;
  out.reserve(token.size());
  for (size_t i = 1; i < token.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c == '%') {
      // Both digits must be inside the token: "=%4" has size 3, and 1 + 2 reaches it, so it is
      // refused, while "=%41" gives "A".
      if (i + 2 >= token.size()) return std::nullopt;
      int hi = HexDigit(token[i + 1]), lo = HexDigit(token[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (c > 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// The whole token must be the number: "42x", " 42", an empty text and a value out of T's range all
// give none. from_chars ignores the locale, so the decimal point is '.' everywhere.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Empty parts are kept: "a  b" gives "a", "" and "b". A stray space therefore changes the count,
// and the checks for exactly three parts catch it.
std::vector<std::string_view> SplitSpaces(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t space = line.find(' ', start);
    parts.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return parts;
}

// write() may take fewer bytes than asked, so the loop goes on with the rest; a call interrupted
// by a signal is repeated.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Has to be called before another system call can change errno.
std::string ErrnoText() {
  return std::strerror(errno);
}

}  // namespace

SettingsStore SettingsStore::InFolder(const std::filesystem::path& dataFolder) {
  return SettingsStore(dataFolder / kFileName);
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

// ---------------------------------------------------------------------------------------------
// Values

namespace {
template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
// Bitwise: NaN and -0 are values a caller may mean to store.
bool SameValue(float a, float b) {
  // With ==, NaN would differ from itself and mark the store dirty on each set, and -0 would equal
  // 0, so that change would be lost.
  return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

// Setting an equal value of the same type returns without Touch(), so it causes no write. A change
// of type counts as a change: an int 1 replaced by a float 1 is stored and written.
template <class T>
void SettingsStore::Put(std::string_view key, T value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    if (auto* old = std::get_if<T>(&it->second); old && SameValue(*old, value)) return;
    it->second = std::move(value);
  }
  Touch();
}

// Types are not converted: a key set with SetInt gives GetFloat its fallback.
template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* value = std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}
void SettingsStore::SetInt(std::string_view key, int value) {
  Put(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
  Put(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}
int SettingsStore::GetInt(std::string_view key, int fallback) const {
  return Get(key, fallback);
}
float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an absent key leaves the store as it was, so no write follows.
  if (it == values_.end()) return;
  values_.erase(it);
  Touch();
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  Touch();
}

// ---------------------------------------------------------------------------------------------
// File format

std::string SettingsStore::Serialize(const std::map<std::string, Value, std::less<>>& values) {
  // The map is sorted by key, so equal contents give the same bytes whatever order they were set
  // in.
  std::string out(kHeader);
  // The order must follow the alternatives of Value, since index() picks the letter; reordering
  // the variant alone would mislabel entries.
  static constexpr char kTags[] = {'s', 'i', 'f'};  // by the Value alternative held
  for (const auto& [key, value] : values) {
    out += kTags[value.index()];
    out += ' ';
    AppendEscaped(out, key);
    out += ' ';
    if (auto* s = std::get_if<std::string>(&value)) {
      AppendEscaped(out, *s);
    } else if (auto* i = std::get_if<int>(&value)) {
      out += std::to_string(*i);
    } else {
      std::array<char, 64> buf{};
      // Without a precision, to_chars writes the shortest text that reads back as the same finite
      // float, such as 0.1 rather than a long expansion.
      auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::get<float>(value));
      out.append(buf.data(), ec == std::errc() ? ptr : buf.data());
    }
    out += '\n';
  }
  std::array<char, 16> crc{};
  // Taken before the trailer is appended, so it covers the header and all entries but not itself.
  std::snprintf(crc.data(), crc.size(), "%08x", Crc32(out));
  out += "end " + std::to_string(values.size()) + " " + crc.data() + "\n";
  return out;
}

std::optional<std::map<std::string, SettingsStore::Value, std::less<>>> SettingsStore::Parse(
    std::string_view text) {
  // Parse gives the full map or none, never a part of it. The frame is checked first (header,
  // final newline, trailer, checksum), and the entries are read only once the checksum agrees.
  if (text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  if (text.empty() || text.back() != '\n') return std::nullopt;
  // The last line is the trailer; the checksum covers everything before it.
  size_t trailerStart = text.rfind('\n', text.size() - 2);
  // In an empty store the newline found is the header's own, and the trailer follows directly. A
  // text that is only the header has no earlier newline and is refused.
  if (trailerStart == std::string_view::npos || trailerStart + 1 < kHeader.size()) {
    return std::nullopt;
  }
  ++trailerStart;
  std::string_view body = text.substr(0, trailerStart);
  std::vector<std::string_view> trailer =
      SplitSpaces(text.substr(trailerStart, text.size() - trailerStart - 1));
  // Serialize writes exactly eight lower-case digits, zero-padded; other spellings of the same
  // number are refused.
  if (trailer.size() != 3 || trailer[0] != "end" || trailer[2].size() != 8 ||
      trailer[2].find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    return std::nullopt;
  }
  auto count = ParseNumber<size_t>(trailer[1]);
  std::uint32_t crc = 0;
  {
    const char* end = trailer[2].data() + trailer[2].size();
    auto [ptr, ec] = std::from_chars(trailer[2].data(), end, crc, 16);
    if (ec != std::errc() || ptr != end) return std::nullopt;
  }
  if (!count || crc != Crc32(body)) return std::nullopt;

  std::map<std::string, Value, std::less<>> values;
  std::string_view rest = body.substr(kHeader.size());
  while (!rest.empty()) {
    size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    // The body ends with a newline, so one is always found while `rest` is not empty.
    rest.remove_prefix(nl + 1);
    std::vector<std::string_view> parts = SplitSpaces(line);
    if (parts.size() != 3) return std::nullopt;
    auto key = Unescape(parts[1]);
    // Serialize writes from a map and can't repeat a key, so a duplicate marks the file as
    // damaged.
    if (!key || values.count(*key)) return std::nullopt;
    if (parts[0] == "s") {
      auto value = Unescape(parts[2]);
      if (!value) return std::nullopt;
      values.emplace(std::move(*key), std::move(*value));
    } else if (parts[0] == "i") {
      auto value = ParseNumber<int>(parts[2]);
      if (!value) return std::nullopt;
      values.emplace(std::move(*key), *value);
    } else if (parts[0] == "f") {
      auto value = ParseNumber<float>(parts[2]);
      if (!value) return std::nullopt;
      values.emplace(std::move(*key), *value);
    } else {
      return std::nullopt;
    }
  }
  // The trailer's count must agree with the entries actually read.
  if (values.size() != *count) return std::nullopt;
  return values;
}

// ---------------------------------------------------------------------------------------------
// Disk

namespace {

// What stands at the settings path when it is not a regular file, for the log line.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

// `bytes` counts only when the result is Read; a failure midway can leave a part in it, which Load
// ignores. For NotRegular and Unreadable, readError_ holds the reason for the log line.
SettingsStore::ReadResult SettingsStore::ReadStoreFile(std::string& bytes) {
  // Non-blocking, so a FIFO in the file's place can't hang the start; the type is checked on
  // the opened file itself, so what is read is what was checked.
  int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that something on the way to the file is not a folder; the file can't exist
    // then, so it counts as missing.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;  // nothing there yet
    readError_ = ErrnoText();
    return ReadResult::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    readError_ = ErrnoText();
    ::close(fd);
    return ReadResult::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    readError_ = std::string("it is ") + KindOf(st.st_mode) + ", not a regular file";
    ::close(fd);
    return ReadResult::NotRegular;
  }
  std::array<char, 65536> buffer{};
  while (true) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      readError_ = ErrnoText();
      ::close(fd);
      return ReadResult::Unreadable;
    }
    // Appended by length, so zero bytes in a damaged file reach Parse too.
    bytes.append(buffer.data(), static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadResult::Read;
}

// Loading leaves dirty_ false, so the file is not rewritten until a value really changes.
void SettingsStore::Load() {
  std::string text;
  switch (ReadStoreFile(text)) {
    case ReadResult::Missing:
      return;
    case ReadResult::NotRegular:
      savesBlocked_ = true;
      LogError("[Settings] refusing the settings file " + file_.string() + ": " + readError_ +
               "; it is left untouched, the store starts empty and nothing is saved");
      return;
    case ReadResult::Unreadable:
      // Not damage: the bytes may be fine. Keep the file where it is and never write over it.
      savesBlocked_ = true;
      LogError("[Settings] cannot read the settings file " + file_.string() + ": " + readError_ +
               "; it is kept as it is, the store starts empty and nothing is saved");
      return;
    case ReadResult::Read:
      break;
  }
  if (auto parsed = Parse(text)) {
    values_ = std::move(*parsed);
    return;
  }

  // Keep the damaged bytes for a post-mortem and start empty rather than refuse to start.
  std::error_code ec;
  std::filesystem::path aside = file_;
  aside += ".damaged";
  // Looks for a free name, so earlier damaged files are kept: "settings.txt.damaged", then
  // ".damaged.1", ".damaged.2" and so on. The search ends at ".damaged.99", which is used even if
  // it is taken.
  for (int n = 1; std::filesystem::exists(aside, ec) && n < 100; ++n) {
    aside = file_;
    aside += ".damaged." + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    LogError("[Settings] damaged settings file " + file_.string() +
             " could not be moved aside: " + ec.message() + "; starting empty");
  } else {
    movedAside_ = aside;
    LogError("[Settings] damaged settings file moved to " + aside.string() + "; starting empty");
  }
}

bool SettingsStore::Save() {
  // Comes before the blocked check, so a blocked store without changes still answers true.
  if (!dirty_) return true;
  if (savesBlocked_) return false;  // the file could not be read: it is not ours to replace
  std::error_code ec;
  std::filesystem::path folder = file_.parent_path();
  // The error is not looked at here: if the folder is missing after this, creating the temporary
  // file fails and is logged.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);

  std::string text = Serialize(values_);
  // The temporary file sits beside the real one, because rename() replaces atomically only within
  // one file system.
  std::filesystem::path temp = file_;
  temp += ".tmp";
  // O_TRUNC clears what a killed run may have left under this name; 0600 keeps the settings
  // readable by their owner only.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogError("[Settings] save failed: cannot create " + temp.string() + ": " + ErrnoText());
    return false;
  }
  // The data has to be on disk before the rename; otherwise a power cut could leave the new name
  // on a file with missing contents.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // The text is taken now because close() below may change errno.
  std::string why = ok ? "" : ErrnoText();
  // close() can report a late write error. It counts as a failure, but does not replace an earlier
  // reason.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = ErrnoText();
  }
  if (!ok) {
    LogError("[Settings] save failed: cannot write " + temp.string() + ": " + why);
    ::unlink(temp.c_str());
    return false;
  }
  // Until this succeeds the old file is untouched. On failure dirty_ stays set, so a later save
  // tries again.
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    LogError("[Settings] save failed: cannot replace " + file_.string() + ": " + ErrnoText());
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable across a power cut.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failing to open or sync the folder does not fail the save, as the new file is already in
  // place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // Cleared before the callback, so afterWrite sees a clean store, and a value it changes is
  // marked for the next write.
  dirty_ = false;
  if (afterWrite) afterWrite();
  return true;
}

void SettingsStore::EndOfFrame(double realTime) {
  if (!dirty_) return;
  // With the interval at 1.0 and an attempt at 10.0, a change at 10.4 waits for the first frame at
  // 11.0 or later. Saves made directly, such as on pause, do not move this clock.
  if (lastAttempt_ && realTime - *lastAttempt_ < throttle_) return;
  // Recorded before the outcome is known, so a failing disk is tried once per interval, not on
  // each frame.
  lastAttempt_ = realTime;
  Save();
}

}  // namespace engine
