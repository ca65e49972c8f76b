// The engine's plain settings store: string, int and float values by key, kept in one file in
// the data folder. The file is replaced atomically (temporary file, fsync, rename, fsync of the
// folder) and carries a checksum, so a crash or a kill at any moment leaves either the old or
// the new contents. A damaged file is moved aside (renamed with a ".damaged" suffix), logged,
// and the store starts empty. A file that can't be read (permissions, an I/O error) or is not
// a regular file (a directory, a device, a FIFO) is not damage: it is logged and left where it
// is, the store starts empty and never writes over it in this run. Writes happen on Save(), at the
// end of a frame in which something changed (throttled), and on pause, focus loss and quit; setters
// only touch memory. Not enciphered (the foundation's enciphered settings sit on top) and main
// thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.txt";
  static constexpr double kDefaultThrottleSeconds = 1.0;

  // Opens the store kept at `dataFolder`/settings.txt (the folder is created on first write).
  static SettingsStore InFolder(const std::filesystem::path& dataFolder);
  // Opens the store kept in `file`, loading it now. A missing file is an empty store.
  explicit SettingsStore(std::filesystem::path file);

  SettingsStore(SettingsStore&&) = default;
  SettingsStore& operator=(SettingsStore&&) = default;

  // Each setter replaces any earlier value of the key, whatever its type.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  // The stored value, or `fallback` when the key is absent or holds another type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  size_t Count() const { return values_.size(); }

  // Writes the file now when anything changed since the last write. False (and a logged
  // error) when the write failed; the changes stay pending and are tried again later.
  bool Save();
  // End-of-frame hook: writes when something changed and at least the throttle interval of
  // real time has passed since the last attempt (the first change is written at once).
  void EndOfFrame(double realTime);
  void OnPause() { Save(); }
  void OnFocusLost() { Save(); }
  void OnQuit() { Save(); }

  bool Dirty() const { return dirty_; }
  // Called after each write of the file has landed: what a process killed right then would
  // find (the crash-consistency tests copy the file here).
  std::function<void()> afterWrite;
  void SetThrottle(double seconds) { throttle_ = seconds; }
  const std::filesystem::path& File() const { return file_; }
  // Where the last damaged file was moved, empty when none was.
  const std::filesystem::path& MovedAside() const { return movedAside_; }
  // True when the file could not be read or was not a regular file: Save() then writes
  // nothing (and answers false) so that the file is kept as it was.
  bool SavesBlocked() const { return savesBlocked_; }

  using Value = std::variant<std::string, int, float>;
  // The file's text for `values` (exposed for the fuzz target and the tests).
  static std::string Serialize(const std::map<std::string, Value, std::less<>>& values);
  // Parses a file's text; none when it is damaged in any way.
  static std::optional<std::map<std::string, Value, std::less<>>> Parse(std::string_view text);

 private:
  enum class ReadResult { Read, Missing, NotRegular, Unreadable };
  ReadResult ReadStoreFile(std::string& bytes);
  void Load();
  void Touch() { dirty_ = true; }
  template <class T>
  void Put(std::string_view key, T value);  // marks dirty only when the value changes
  template <class T>
  T Get(std::string_view key, T fallback) const;

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool savesBlocked_ = false;
  std::string readError_;
  double throttle_ = kDefaultThrottleSeconds;
  std::optional<double> lastAttempt_;
};

}  // namespace engine
