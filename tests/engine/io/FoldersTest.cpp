// Default folders and file URLs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/Folders.h"

namespace engine {
namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
 public:
  // The old value is copied into a string because the pointer from getenv may not survive the
  // setenv below. An empty optional means the variable was not set, which is different from set
  // but empty.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Folders, TheDataFolderFollowsTheUsersDataDirectory) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Folders::DefaultDataFolder(), "/xdg/data/tristack");
  }
  {
    // A relative XDG_DATA_HOME is passed over, and the folder is built from HOME instead.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Folders::DefaultDataFolder(), "/home/player/.local/share/tristack");
  }
  {
    // A null value removes the variable. With neither one set, the result is a plain relative
    // folder name.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(Folders::DefaultDataFolder(), "tristack-data");
  }
}

TEST(Folders, DefaultsPointAtTheBuiltInResources) {
  Folders f = Folders::Defaults();
  EXPECT_EQ(f.resources, std::filesystem::path(TRISTACK_RESOURCES_DIR));
  EXPECT_EQ(f.streamingAssets, f.resources / "StreamingAssets");
  EXPECT_FALSE(f.data.empty());
}

TEST(Folders, FileUrlsAreAbsolute) {
  // Slashes stay, while a raw # or ? would begin a fragment or a query and cut the path short. The
  // percent sign becomes %25, so it can't be read as the start of an escape.
  EXPECT_EQ(FileUrl("/tmp/a b/#1?%.txt"), "file:///tmp/a%20b/%231%3F%25.txt");
  EXPECT_EQ(FileUrl("/data/\xE4\xB8\xAD.txt"), "file:///data/%E4%B8%AD.txt");
  std::string relative = FileUrl("x.txt");
  EXPECT_EQ(relative.rfind("file:///", 0), 0u);
  EXPECT_EQ(relative, "file://" + (std::filesystem::current_path() / "x.txt").string());
}

}  // namespace
}  // namespace engine
