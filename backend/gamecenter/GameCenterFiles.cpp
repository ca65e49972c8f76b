#include "backend/gamecenter/GameCenterFiles.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace QPlugin::QGameCenter {

namespace fs = std::filesystem;

bool GameCenterFiles::Exists(const fs::path& file) const {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

std::optional<std::string> GameCenterFiles::Read(const fs::path& file) const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool GameCenterFiles::Write(const fs::path& file, std::string_view text) const {
  fs::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      engine::LogError("[QGameCenter] cannot write " + file.string());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    engine::LogError("[QGameCenter] cannot write " + file.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

void GameCenterFiles::Remove(const fs::path& file) const {
  std::error_code ec;
  fs::remove(file, ec);
}

void GameCenterFiles::CreateFolder(std::string_view relative) const {
  std::error_code ec;
  fs::create_directories(Path(relative), ec);
}

std::optional<std::int64_t> GameCenterFiles::LogNumber(const fs::path& file) {
  std::string name = file.filename().string();
  std::int64_t n = 0;
  const char* end = name.data() + name.size();
  const char* begin = name.data();
  if (begin != end && *begin == '+') return std::nullopt;
  auto [p, ec] = std::from_chars(begin, end, n);
  if (name.empty() || ec != std::errc() || p != end) return std::nullopt;
  return n;
}

std::vector<std::int64_t> GameCenterFiles::LogFileNumbers() const {
  std::vector<std::int64_t> numbers;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Path("qgame/event"), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (auto n = LogNumber(entry.path())) numbers.push_back(*n);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

fs::path GameCenterFiles::LogFile(std::int64_t number) const {
  return Path("qgame/event") / std::to_string(number);
}

}  // namespace QPlugin::QGameCenter
