// Asset bundles: opening zips from files and memory, lookups by name and kind, scenes,
// unloading with and without the loaded assets, asynchronous opens and malformed archives.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/AssetBundles.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/engine/io/ZipMaker.h"

namespace engine {
namespace {

using testing::MakeZip;
using testing::TempFolder;
using testing::ZipEntries;

// Builds small zips and opens them through AssetBundles, which lists the opened bundles until they
// are unloaded. A bundle finds an entry by name and ResourceKind and hands out a shared asset
// whose bytes outlive the bundle. Asynchronous opens and loads wait until Tick completes them.
// Archives that cannot be opened and damaged entries give null and a logged error, while a name
// that is not found gives null silently. The entry order here matters, since the asset listing
// follows it.
const ZipEntries kPatch = {
    {"MainBoard.tmpl.json", R"({"name":"MainBoard"})"},
    {"MainBoard.png", "\x89PNG board"},
    {"UI/", ""},
    {"UI/Shop.tmpl.json", R"({"name":"Shop"})"},
    {"Audio/click.wav", std::string(5000, 'w')},
    {"Level2.scene.json", R"({"scene":"Level2"})"},
    {"Data.json", R"({"levels":[1]})"},
};

// Members are built in declaration order, and this class relies on it: dir must exist before
// MakeZip writes the archive into it. MakeZip also returns the archive's bytes, so the file and
// memory tests open the same content.
class AssetBundleTest : public ::testing::Test {
 protected:
  TempFolder dir;
  std::string bytes = MakeZip(dir / "UI_!_MainBoard", kPatch);
  AssetBundles bundles;
};

TEST_F(AssetBundleTest, OpensFromAFileAndListsItsAssets) {
  AssetBundlePtr bundle = bundles.LoadFromFile(dir / "UI_!_MainBoard");
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->IsLoaded());
  // The archive has seven entries but six assets: "UI/" is a folder entry and is left out.
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"MainBoard.tmpl.json", "MainBoard.png", "UI/Shop.tmpl.json",
                                      "Audio/click.wav", "Level2.scene.json", "Data.json"}));
  EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"Level2.scene.json"}));
  ASSERT_EQ(bundles.All().size(), 1u);
  // The list holds the same shared bundle the caller received, not a second one.
  EXPECT_EQ(bundles.All()[0], bundle);
}

TEST_F(AssetBundleTest, LoadsAssetsByNameAndKind) {
  AssetBundlePtr bundle = bundles.LoadFromMemory(bytes);
  ASSERT_NE(bundle, nullptr);
  // The kind comes from the whole ending: .tmpl.json is a Template, .scene.json a Scene and other
  // .json Text. That is why MainBoard as Text finds nothing although its template also ends in
  // .json. The kind limits even a full listed path, as Audio/click.wav as Text shows.
  const struct {
    const char* name;
    ResourceKind kind;
    const char* entry;  // nullptr: none
  } cases[] = {
      {"MainBoard", ResourceKind::Template, "MainBoard.tmpl.json"},
      {"MainBoard", ResourceKind::Picture, "MainBoard.png"},
      {"MainBoard", ResourceKind::Any, "MainBoard.tmpl.json"},
      {"MainBoard", ResourceKind::Text, nullptr},
      {"Shop", ResourceKind::Template, "UI/Shop.tmpl.json"},     // by file name
      {"UI/Shop", ResourceKind::Template, "UI/Shop.tmpl.json"},  // by path
      {"click", ResourceKind::Sound, "Audio/click.wav"},
      {"Audio/click.wav", ResourceKind::Any, "Audio/click.wav"},  // as listed
      {"Audio/click.wav", ResourceKind::Text, nullptr},
      {"Data", ResourceKind::Text, "Data.json"},
      {"Level2", ResourceKind::Scene, "Level2.scene.json"},
      {"Nothing", ResourceKind::Any, nullptr},
      {"", ResourceKind::Any, nullptr},
  };
  // Captures the log over the whole table so that the check after the loop can prove that misses
  // are silent.
  LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " as " + std::string(KindName(c.kind)));
    AssetPtr asset = bundle->LoadAsset(c.name, c.kind);
    if (!c.entry) {
      EXPECT_EQ(asset, nullptr);
      continue;
    }
    ASSERT_NE(asset, nullptr);
    // The location is the bundle's source, an exclamation mark and the entry path. A bundle opened
    // from bytes has "memory" as its source.
    EXPECT_EQ(asset->Location(), std::string("memory!") + c.entry);
    EXPECT_EQ(asset->Name(), c.entry);
  }
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(bundle->LoadAsset("click", ResourceKind::Sound)->Text(), std::string(5000, 'w'));
  // Loading again gives the same loaded asset.
  EXPECT_EQ(bundle->LoadAsset("Data", ResourceKind::Text),
            bundle->LoadAsset("Data", ResourceKind::Text));
}

TEST_F(AssetBundleTest, MatchesIgnoringCaseOnlyWhenNothingMatchesExactly) {
  AssetBundlePtr bundle = bundles.LoadFromMemory(MakeZip(
      dir / "case.zip", {{"AlphaBg.tmpl.json", "lower"}, {"UI/AlphaBG.tmpl.json", "upper"}}));
  ASSERT_NE(bundle, nullptr);
  LogCapture log;
  // The entry spelled AlphaBg comes first in the archive, yet the exact match in UI/ wins. All
  // entries must be tried exactly before any is tried ignoring case; a single combined pass would
  // return "lower" here.
  EXPECT_EQ(bundle->LoadAsset("AlphaBG", ResourceKind::Template)->Text(), "upper");
  EXPECT_EQ(bundle->LoadAsset("AlphaBg", ResourceKind::Template)->Text(), "lower");
  EXPECT_TRUE(log.Entries().empty());
  // Both entries match when case is ignored. The first in the archive is returned, with a warning
  // because the name is misspelled.
  EXPECT_EQ(bundle->LoadAsset("alphabg", ResourceKind::Template)->Text(), "lower");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "only when ignoring case"));
}

TEST_F(AssetBundleTest, HoldsScenesTheEngineCanFind) {
  EXPECT_EQ(bundles.FindSceneBundle("Level2"), nullptr);
  AssetBundlePtr bundle = bundles.LoadFromMemory(bytes);
  EXPECT_TRUE(bundle->HasScene("Level2"));
  EXPECT_FALSE(bundle->HasScene("MainBoard"));
  // The search covers the bundles loaded at the moment of the call, so the answer changes with
  // loading above and unloading below.
  EXPECT_EQ(bundles.FindSceneBundle("Level2"), bundle);
  AssetPtr scene = bundle->LoadScene("Level2");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Kind(), ResourceKind::Scene);
  EXPECT_EQ(scene->Text(), R"({"scene":"Level2"})");
  bundle->Unload(true);
  EXPECT_EQ(bundles.FindSceneBundle("Level2"), nullptr);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysTheLoadedAssets) {
  // Two bundles are opened from the same archive so that the two unload modes can be compared;
  // their assets are separate objects.
  AssetBundlePtr kept = bundles.LoadFromMemory(bytes);
  AssetBundlePtr dropped = bundles.LoadFromFile(dir / "UI_!_MainBoard");
  AssetPtr a = kept->LoadAsset("MainBoard", ResourceKind::Template);
  AssetPtr b = dropped->LoadAsset("MainBoard", ResourceKind::Template);
  // The flag says whether loaded assets are kept: true leaves them alive, false marks them
  // destroyed.
  kept->Unload(true);
  dropped->Unload(false);
  EXPECT_FALSE(kept->IsLoaded());
  EXPECT_TRUE(bundles.All().empty());
  EXPECT_FALSE(a->Destroyed());
  EXPECT_TRUE(b->Destroyed());
  EXPECT_EQ(a->Text(), R"({"name":"MainBoard"})");  // bytes stay valid either way
  EXPECT_EQ(b->Text(), R"({"name":"MainBoard"})");
  // An unloaded bundle answers none and can be unloaded again.
  EXPECT_EQ(kept->LoadAsset("MainBoard", ResourceKind::Template), nullptr);
  // The second call passes false but has no effect on the asset, because the first unload already
  // settled that it is kept.
  kept->Unload(false);
  EXPECT_FALSE(a->Destroyed());
}

TEST_F(AssetBundleTest, UnloadAllReleasesEveryBundle) {
  AssetBundlePtr one = bundles.LoadFromMemory(bytes);
  // Opening the same bytes twice gives two separate bundles; nothing is shared or refused on
  // account of equal content.
  AssetBundlePtr two = bundles.LoadFromMemory(bytes);
  EXPECT_EQ(bundles.All().size(), 2u);
  bundles.UnloadAll(true);
  EXPECT_TRUE(bundles.All().empty());
  EXPECT_FALSE(one->IsLoaded());
  EXPECT_FALSE(two->IsLoaded());
}

TEST_F(AssetBundleTest, ABundleOnlyHeldByTheListSurvivesItsCaller) {
  bundles.LoadFromMemory(bytes);  // result dropped: the list keeps it loaded
  ASSERT_EQ(bundles.All().size(), 1u);
  EXPECT_NE(bundles.All()[0]->LoadAsset("Data", ResourceKind::Text), nullptr);
  // Unload takes the bundle out of the list while its own method is still running. Something must
  // hold a reference until the call returns, or the bundle would be destroyed in the middle of it.
  bundles.All()[0]->Unload(true);  // the list held the last reference
  EXPECT_TRUE(bundles.All().empty());
}

TEST_F(AssetBundleTest, AsyncOpensAndLoadsCompleteOnLaterTicks) {
  AssetBundlePtr opened;
  // The callback writes to a local by reference, so that local has to live until the Tick that
  // runs the callback.
  auto fromFile = bundles.LoadFromFileAsync(dir / "UI_!_MainBoard",
                                            [&](const AssetBundlePtr& b) { opened = b; });
  auto fromMemory = bundles.LoadFromMemoryAsync(bytes);
  // Nothing is opened during the call itself: both requests count as pending and the list stays
  // empty until Tick. One Tick then completes both.
  EXPECT_FALSE(fromFile->IsDone());
  EXPECT_EQ(bundles.PendingLoads(), 2u);
  EXPECT_TRUE(bundles.All().empty());
  bundles.Tick();
  ASSERT_TRUE(fromFile->IsDone());
  EXPECT_EQ(fromFile->Result(), opened);
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(fromMemory->Result(), nullptr);
  EXPECT_EQ(bundles.All().size(), 2u);

  int calls = 0;
  auto asset = opened->LoadAssetAsync("Shop", ResourceKind::Template, [&](const AssetPtr& a) {
    ++calls;
    EXPECT_NE(a, nullptr);
  });
  EXPECT_FALSE(asset->IsDone());
  // Asset loads started on a bundle are completed by the owning AssetBundles as well, so the same
  // Tick drives them.
  bundles.Tick();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(asset->Result()->Text(), R"({"name":"Shop"})");

  // Unloaded before the tick: the load answers none.
  auto late = opened->LoadAssetAsync("Shop", ResourceKind::Template);
  // Unloading does not drop the pending request. It still finishes on the next Tick, with null, so
  // a caller polling IsDone does not wait forever.
  opened->Unload(true);
  bundles.Tick();
  EXPECT_TRUE(late->IsDone());
  EXPECT_EQ(late->Result(), nullptr);
}

TEST_F(AssetBundleTest, MalformedArchivesAreLoggedAndGiveNone) {
  // A zip is read from its end record, which sits last and takes at least 22 bytes. With no
  // archive comment, cutting 30 bytes removes all of it and part of the directory before it.
  std::string truncated = bytes.substr(0, bytes.size() - 30);
  std::string noDirectory = bytes.substr(0, bytes.size() / 2);
  // The last case is a signature of 4 bytes plus 18 zeros, which makes the minimum 22-byte end
  // record, followed by bytes that belong to nothing. Finding an end record is therefore not
  // enough to accept an archive.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a zip", "this is plain text, not an archive at all"},
      {"truncated end record", truncated},
      {"half an archive", noDirectory},
      {"a lone end record", std::string("PK\x05\x06", 4) + std::string(18, '\0') + "junk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case keeps an error logged by an earlier one from satisfying the
    // check.
    LogCapture log;
    EXPECT_EQ(bundles.LoadFromMemory(c.bytes), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[AssetBundle] cannot open memory"));
  }
  LogCapture log;
  EXPECT_EQ(bundles.LoadFromFile(dir / "missing.zip"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[AssetBundle] cannot read"));
  auto async = bundles.LoadFromMemoryAsync("junk");
  bundles.Tick();
  EXPECT_TRUE(async->IsDone());
  EXPECT_EQ(async->Result(), nullptr);
  // None of the failed opens, direct or asynchronous, may leave an entry in the list.
  EXPECT_TRUE(bundles.All().empty());
}

TEST_F(AssetBundleTest, ADamagedEntryIsLoggedAndGivesNone) {
  const std::string payload(4000, 'p');
  // The entries are stored without compression, so the payload appears in the zip byte for byte
  // and can be found and changed in place.
  std::string zip = MakeZip(dir / "stored.zip", {{"Data.json", payload}, {"Other.txt", "fine"}},
                            /*stored=*/true);
  // Flip one byte of the stored data: the directory still reads, the CRC does not match.
  size_t at = zip.find(payload);
  ASSERT_NE(at, std::string::npos);
  // The payload is all 'p', so writing 'X' is sure to change the content while its length and the
  // directory stay as they were.
  zip[at + 100] = 'X';
  AssetBundlePtr bundle = bundles.LoadFromMemory(zip);
  // The bundle still opens because the checksum is compared when an entry is loaded, not when the
  // archive is opened.
  ASSERT_NE(bundle, nullptr);
  LogCapture log;
  EXPECT_EQ(bundle->LoadAsset("Data", ResourceKind::Text), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[AssetBundle] damaged entry Data.json"));
  // The damage is confined to its own entry; the others in the same bundle still load.
  EXPECT_EQ(bundle->LoadAsset("Other", ResourceKind::Text)->Text(), "fine");
}

}  // namespace
}  // namespace engine
