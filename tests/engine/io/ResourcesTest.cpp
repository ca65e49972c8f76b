// Built-in resources by logical path and kind: extensions, case-insensitive matches, unsafe
// paths, silence on misses and asynchronous loads.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// Looks up resources in a temporary folder that SetUp fills anew for each fixture test. Load joins
// a logical path without extension to a kind and gives an asset or null; the tests check which
// file was picked and what was logged on the way. LoadAsync only queues, and Tick delivers the
// results, so those tests call Tick by hand. The last test needs no folder and checks how file
// names map to kinds.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "Data.json", R"({"levels":[]})");
    WriteFile(dir / "Notes.txt", "plain");
    WriteFile(dir / "UI/AlphaBg.tmpl.json", R"({"name":"AlphaBg"})");
    WriteFile(dir / "UI/WinDialog.tmpl.json", R"({"name":"WinDialog"})");
    WriteFile(dir / "UI/WinDialog.png", "\x89PNG");
    WriteFile(dir / "UI/Common.atlas.json", "{}");
    WriteFile(dir / "AESKey.asset.json", R"({"key":"k"})");
    WriteFile(dir / "Main.scene.json", "{}");
    WriteFile(dir / "Audio/click.wav", "RIFF");
    WriteFile(dir / "Audio/music.ogg", "OggS");
    WriteFile(dir / "Fonts/Main.ttf", "ttf");
    WriteFile(dir / "Empty.txt", "");
  }
  TempFolder dir;
  // Declared after the folder, whose path it needs, and so also destroyed before the folder is.
  Resources res{dir.Path()};
};

TEST_F(ResourcesTest, KindsDecideTheFile) {
  // UI/WinDialog exists both as a template and as a picture, so the kind alone decides between
  // them; Any gives the template. For a miss the last column is a filler that is not checked.
  const struct {
    const char* path;
    ResourceKind kind;
    const char* file;  // relative, or nullptr for none
    ResourceKind found;
  } cases[] = {
      {"Data", ResourceKind::Text, "Data.json", ResourceKind::Text},
      {"Notes", ResourceKind::Text, "Notes.txt", ResourceKind::Text},
      {"UI/WinDialog", ResourceKind::Template, "UI/WinDialog.tmpl.json", ResourceKind::Template},
      {"UI/WinDialog", ResourceKind::Picture, "UI/WinDialog.png", ResourceKind::Picture},
      {"UI/WinDialog", ResourceKind::Text, nullptr, ResourceKind::Any},  // not a plain .json
      {"UI/WinDialog", ResourceKind::Any, "UI/WinDialog.tmpl.json", ResourceKind::Template},
      {"UI/Common", ResourceKind::Atlas, "UI/Common.atlas.json", ResourceKind::Atlas},
      {"AESKey", ResourceKind::DataAsset, "AESKey.asset.json", ResourceKind::DataAsset},
      {"Main", ResourceKind::Scene, "Main.scene.json", ResourceKind::Scene},
      {"Audio/click", ResourceKind::Sound, "Audio/click.wav", ResourceKind::Sound},
      {"Audio/music", ResourceKind::Sound, "Audio/music.ogg", ResourceKind::Sound},
      {"Fonts/Main", ResourceKind::Font, "Fonts/Main.ttf", ResourceKind::Font},
      {"Audio/click", ResourceKind::Text, nullptr, ResourceKind::Any},
      {"Data.json", ResourceKind::Text, nullptr, ResourceKind::Any},  // paths have no extension
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " as " + std::string(KindName(c.kind)));
    AssetPtr asset = res.Load(c.path, c.kind);
    if (!c.file) {
      EXPECT_EQ(asset, nullptr);
      continue;
    }
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Location(), (dir / c.file).string());
    EXPECT_EQ(asset->Kind(), c.found);
    EXPECT_EQ(asset->Name(), c.path);
  }
  EXPECT_EQ(res.Load("Data", ResourceKind::Text)->Text(), R"({"levels":[]})");
  AssetPtr empty = res.Load("Empty", ResourceKind::Text);
  // An empty file is a resource of size 0 and not a miss.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Size(), 0u);
}

TEST_F(ResourcesTest, AMissingResourceIsNoneWithoutALogLine) {
  LogCapture log;
  EXPECT_EQ(res.Load("UI/NoSuchPage", ResourceKind::Template), nullptr);
  EXPECT_EQ(res.Load("Nothing"), nullptr);
  EXPECT_FALSE(res.Exists("Audio/none", ResourceKind::Sound));
  EXPECT_TRUE(log.Entries().empty());
  // A root folder that does not exist acts like a missing file: null, and nothing logged.
  Resources nowhere(dir / "no/such/folder");
  EXPECT_EQ(nowhere.Load("Data", ResourceKind::Text), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, ACaseInsensitiveMatchIsFoundWithOneWarning) {
  LogCapture log;
  AssetPtr asset = res.Load("UI/AlphaBG", ResourceKind::Template);
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->Location(), (dir / "UI/AlphaBg.tmpl.json").string());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "[Resources] \"UI/AlphaBG\" matched \"UI/AlphaBg.tmpl.json\""));
  res.Load("UI/AlphaBG", ResourceKind::Template);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);  // once per path
  // The exact spelling stays silent.
  res.Load("UI/AlphaBg", ResourceKind::Template);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  // The folder part may differ in case too: this finds UI/WinDialog.png.
  EXPECT_NE(res.Load("ui/windialog", ResourceKind::Picture), nullptr);
}

TEST_F(ResourcesTest, TheExactSpellingWinsOverAnotherCase) {
  // The two names differ only in case, so this test needs a file system that tells them apart;
  // otherwise this write would replace the file from SetUp.
  WriteFile(dir / "UI/AlphaBG.tmpl.json", R"({"name":"upper"})");
  LogCapture log;
  EXPECT_EQ(res.Load("UI/AlphaBG", ResourceKind::Template)->Text(), R"({"name":"upper"})");
  EXPECT_EQ(res.Load("UI/AlphaBg", ResourceKind::Template)->Text(), R"({"name":"AlphaBg"})");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, TheListingIsCachedUntilRefresh) {
  LogCapture log;
  // This miss has to come before the file is written, because it caches a listing without
  // Late.txt.
  EXPECT_EQ(res.Load("late", ResourceKind::Text), nullptr);  // builds the listing
  WriteFile(dir / "Late.txt", "late");
  // Exact lookups see new files at once; case-insensitive ones after Refresh.
  EXPECT_NE(res.Load("Late", ResourceKind::Text), nullptr);
  // The exact load above did not add the file to the cached listing, so the other spelling still
  // misses.
  EXPECT_EQ(res.Load("late", ResourceKind::Text), nullptr);
  res.Refresh();
  EXPECT_NE(res.Load("late", ResourceKind::Text), nullptr);
}

TEST_F(ResourcesTest, UnsafePathsAreRefusedAndLogged) {
  // The file really exists beside the folder, so a null result comes from the refusal and not from
  // a missing file. For a folder t1 it is t1-outside.txt, asked for as "../t1-outside".
  WriteFile(dir.Path().parent_path() / (dir.Path().filename().string() + "-outside.txt"), "x");
  for (const std::string& path :
       {"../" + dir.Path().filename().string() + "-outside", std::string("/etc/passwd"),
        std::string("UI/../../x"), std::string("UI\\WinDialog"), std::string()}) {
    SCOPED_TRACE(path);
    // A new capture for each path, so that the warning for one path can't satisfy the check for
    // the next.
    LogCapture log;
    EXPECT_EQ(res.Load(path, ResourceKind::Text), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Resources] refused unsafe resource path"));
  }
  // This file lies outside the temporary folder and has to be removed by hand.
  std::filesystem::remove(dir.Path().parent_path() /
                          (dir.Path().filename().string() + "-outside.txt"));
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnALaterTick) {
  std::vector<std::string> order;
  auto first = res.LoadAsync("Data", ResourceKind::Text,
                             [&](const AssetPtr& a) { order.push_back(a ? "Data" : "none"); });
  auto missing = res.LoadAsync("Missing", ResourceKind::Text,
                               [&](const AssetPtr& a) { order.push_back(a ? "?" : "none"); });
  // Nothing is delivered inside LoadAsync, not even a miss, which counts among the two pending
  // loads like a hit.
  EXPECT_FALSE(first->IsDone());
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(res.PendingLoads(), 2u);

  // Lives outside the callback, so that the load started within it can be examined after the Tick.
  std::shared_ptr<ResourceLoad> chained;
  auto third = res.LoadAsync("UI/WinDialog", ResourceKind::Template, [&](const AssetPtr&) {
    // Asked for inside a Tick: done in the next one, not this one.
    chained = res.LoadAsync("Notes", ResourceKind::Text,
                            [&](const AssetPtr&) { order.push_back("Notes"); });
    order.push_back("WinDialog");
  });
  res.Tick();
  // Callbacks run in the order of the requests, and a miss gets its callback too, with null.
  // "Notes" is absent because it was asked for during this Tick.
  EXPECT_EQ(order, (std::vector<std::string>{"Data", "none", "WinDialog"}));
  ASSERT_TRUE(first->IsDone());
  EXPECT_EQ(first->Result()->Text(), R"({"levels":[]})");
  EXPECT_TRUE(missing->IsDone());
  EXPECT_EQ(missing->Result(), nullptr);
  ASSERT_NE(chained, nullptr);
  EXPECT_FALSE(chained->IsDone());
  res.Tick();
  EXPECT_TRUE(chained->IsDone());
  EXPECT_EQ(order.back(), "Notes");
  // No callback at all is fine.
  auto quiet = res.LoadAsync("Data", ResourceKind::Text);
  res.Tick();
  EXPECT_NE(quiet->Result(), nullptr);
}

// "a.tmpl.json" also ends in ".json", so a check for the short extension first would make it Text.
// Case does not matter. A name that is nothing but an extension has no kind of its own and gives
// Any.
TEST(ResourceKind, FilesAreClassifiedByTheLongestExtension) {
  EXPECT_EQ(KindOfFile("a.tmpl.json"), ResourceKind::Template);
  EXPECT_EQ(KindOfFile("a.TMPL.JSON"), ResourceKind::Template);
  EXPECT_EQ(KindOfFile("a.atlas.json"), ResourceKind::Atlas);
  EXPECT_EQ(KindOfFile("a.asset.json"), ResourceKind::DataAsset);
  EXPECT_EQ(KindOfFile("a.scene.json"), ResourceKind::Scene);
  EXPECT_EQ(KindOfFile("a.json"), ResourceKind::Text);
  EXPECT_EQ(KindOfFile("a.ttc"), ResourceKind::Font);
  EXPECT_EQ(KindOfFile("a.bin"), ResourceKind::Any);
  EXPECT_EQ(KindOfFile(".json"), ResourceKind::Any);
}

}  // namespace
}  // namespace engine
