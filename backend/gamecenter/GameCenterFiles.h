// The game-centre client's files under the persistent data folder ("qgame/..."): JSON texts
// read whole and replaced atomically (temporary file, then rename), so a crash mid-write
// leaves the old text rather than half of the new one; and the numbered event-log files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QPlugin::QGameCenter {

class GameCenterFiles {
 public:
  explicit GameCenterFiles(std::filesystem::path dataFolder) : root_(std::move(dataFolder)) {}

  // `relative` is joined to the data folder ("qgame/config").
  std::filesystem::path Path(std::string_view relative) const { return root_ / relative; }
  bool Exists(const std::filesystem::path& file) const;
  std::optional<std::string> Read(const std::filesystem::path& file) const;
  // False (logged) when the file can't be written.
  bool Write(const std::filesystem::path& file, std::string_view text) const;
  void Remove(const std::filesystem::path& file) const;
  void CreateFolder(std::string_view relative) const;

  // The numbers of the event-log files (names that read as 64-bit integers), ascending.
  std::vector<std::int64_t> LogFileNumbers() const;
  std::filesystem::path LogFile(std::int64_t number) const;
  // The number of a path inside the event folder, when it names a log file.
  static std::optional<std::int64_t> LogNumber(const std::filesystem::path& file);

 private:
  std::filesystem::path root_;
};

}  // namespace QPlugin::QGameCenter
