/*
 * Checks how the manager and the UResources functions choose between files downloaded into
 * data/Update and the built-in ones, for assets, scenes, streaming files and cached web pictures.
 * The manager tests each make a Sandbox first, which gives them a World over their own temp
 * folders, then put files there and call the manager. The manager works from a listing of the
 * download folder, taken when it is made and again by ReadDownloadDir, so tests that add or remove
 * a bundle later rescan before asking again. Async answers come while the World is run, or inside
 * the call when the result is already at hand.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/AssetBundles.h"
#include "foundation/resources/ResManager.h"
#include "foundation/resources/UResources.h"
#include "foundation/resources/UrlHash.h"
#include "tests/foundation/resources/ResTestKit.h"

using engine::ResourceKind;
using QPlugin::Update::ResManager;
using QPlugin::Update::UResources;
using restest::Sandbox;

namespace {

std::string TextOf(const engine::AssetPtr& a) {
  return a ? std::string(a->Text()) : std::string("<none>");
}

}  // namespace

TEST(ResManager, InsMakesOnePersistentObjectAndCreatesTheDownloadFolder) {
  Sandbox box;
  // Sandbox makes only the resources folder itself, so the folder found further down must come
  // from Ins().
  ASSERT_FALSE(std::filesystem::exists(box.download));
  ResManager* m = ResManager::Ins();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->object().name(), "ResManager(AUTO)");
  EXPECT_EQ(ResManager::Ins(), m);
  EXPECT_TRUE(std::filesystem::is_directory(box.download));
  EXPECT_TRUE(m->DownloadedFiles().empty());
  // The trailing slash belongs to the result, so a file name can be appended to it directly.
  EXPECT_EQ(ResManager::FullDownloadDir(), box.data.string() + "/Update/");
}

TEST(ResManager, DownloadedBundleComesBeforeTheBuiltInResource) {
  Sandbox box;
  box.Builtin("UI/MainBoard.json", "builtin");
  EXPECT_EQ(TextOf(UResources::Load("UI/MainBoard", ResourceKind::Text)), "builtin");

  // A bundle's file name is the resource path with "/" written as "_!_", and the entry inside has
  // just the last part plus an extension: "UI/MainBoard" is found in the bundle "UI_!_MainBoard"
  // as "MainBoard.json".
  box.DownloadedBundle("UI_!_MainBoard", {{"MainBoard.json", "downloaded"}});
  // The load above ran while no bundle existed; the rescan brings the file just written into the
  // listing.
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_EQ(ResManager::Ins()->DownloadedFiles().count("UI_!_MainBoard"), 1u);
  EXPECT_EQ(TextOf(UResources::Load("UI/MainBoard", ResourceKind::Text)), "downloaded");
  // ReqFile goes by the file name in the download folder, not by the resource path, so the form
  // with "/" finds nothing.
  EXPECT_EQ(*UResources::ReqFile("UI_!_MainBoard"), (box.download / "UI_!_MainBoard").string());
  EXPECT_FALSE(UResources::ReqFile("UI/MainBoard"));
}

TEST(ResManager, BrokenOrIncompleteDownloadFallsBackToBuiltInWithALogLine) {
  // Two ways a downloaded file can be useless: it cannot be opened as a bundle at all, or it opens
  // but lacks the wanted entry. Each has its own warning, matched by a fragment of its text.
  struct Case {
    const char* what;
    bool isZip;
    const char* logFragment;
  } cases[] = {{"not a bundle", false, "is not a bundle"}, {"asset missing", true, "has no"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sandbox box;
    box.Builtin("UI/Shop.json", "builtin");
    if (c.isZip)
      box.DownloadedBundle("UI_!_Shop", {{"Other.json", "x"}});
    else
      box.Downloaded("UI_!_Shop", "this is no zip archive");
    // Cleared so that the warning found below can only come from the load that follows.
    box.world.log().Clear();
    EXPECT_EQ(TextOf(UResources::Load("UI/Shop", ResourceKind::Text)), "builtin");
    EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Warning, c.logFragment));
    // The built-in fallback is not entered in the cache, so the async load below meets the bad
    // bundle again and logs a second time.
    EXPECT_FALSE(ResManager::Ins()->IsCached("UI/Shop"));

    // The same holds for the asynchronous form.
    box.world.log().Clear();
    std::string got;
    UResources::LoadAsync("UI/Shop", ResourceKind::Text,
                          [&](const engine::AssetPtr& a) { got = TextOf(a); });
    ASSERT_TRUE(box.world.RunUntilIdle());
    EXPECT_EQ(got, "builtin");
    EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Warning, c.logFragment));
  }
}

TEST(ResManager, DownloadedAssetIsCachedUntilASceneLoad) {
  Sandbox box;
  box.Builtin("Level.scene.json", R"({"name": "Level", "roots": []})");
  box.DownloadedBundle("Data", {{"Data.json", "[1]"}});
  ResManager* m = ResManager::Ins();
  // Holding this pointer to the end keeps the first asset alive, so the asset loaded after the
  // scene change cannot reuse its address and the inequality below means a real reload.
  engine::AssetPtr first = m->Load("Data", ResourceKind::Text);
  ASSERT_TRUE(first);
  // Comparing pointers, not texts, shows that the very same object is handed out again.
  EXPECT_EQ(m->Load("Data", ResourceKind::Text), first);
  // The cache is by path alone, whatever kind is asked.
  EXPECT_EQ(m->Load("Data", ResourceKind::Picture), first);

  ASSERT_TRUE(box.world.LoadScene("Level"));
  EXPECT_TRUE(m->IsCached("Data"));  // emptied one frame later
  box.world.Step();
  EXPECT_FALSE(m->IsCached("Data"));
  engine::AssetPtr again = m->Load("Data", ResourceKind::Text);
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  EXPECT_EQ(TextOf(again), "[1]");
}

// The untyped Load gives whatever is cached under the path, but the typed form also checks the
// kind. The text asset cached by the first call therefore makes the Picture request throw, while a
// path with no asset gives null and no exception.
TEST(ResManager, TypedLoadOfACachedAssetOfAnotherKindFailsWithACastError) {
  Sandbox box;
  box.DownloadedBundle("Data", {{"Data.json", "[1]"}});
  ASSERT_TRUE(UResources::Load<ResourceKind::Text>("Data"));
  EXPECT_THROW((void)UResources::Load<ResourceKind::Picture>("Data"), std::bad_cast);
  EXPECT_EQ(UResources::Load<ResourceKind::Text>("Missing"), nullptr);
}

TEST(ResManager, OverlappingAsyncLoadsShareOneLoadAndAnswerInOrder) {
  // Both sources share the queueing rules; they differ in what a later request finds, which is
  // checked at the end of the loop body.
  for (bool downloaded : {false, true}) {
    SCOPED_TRACE(downloaded ? "downloaded" : "built-in");
    Sandbox box;
    box.Builtin("UI/MainBoard.json", "builtin");
    if (downloaded) box.DownloadedBundle("UI_!_MainBoard", {{"MainBoard.json", "downloaded"}});
    ResManager* m = ResManager::Ins();
    std::vector<std::pair<int, engine::AssetPtr>> answers;
    m->LoadAsync("UI/MainBoard", ResourceKind::Text,
                 [&](const engine::AssetPtr& a) { answers.emplace_back(1, a); });
    m->LoadAsync("UI/MainBoard", ResourceKind::Text,
                 [&](const engine::AssetPtr& a) { answers.emplace_back(2, a); });
    m->LoadAsync("UI/MainBoard", ResourceKind::Text, nullptr);  // an absent callback is skipped
    // Not even the downloaded bundle is answered inside the first call; the callbacks wait until
    // the World runs.
    EXPECT_TRUE(answers.empty());
    // Three requests for the same path count as one pending load.
    EXPECT_EQ(m->PendingAsyncLoads(), 1u);
    ASSERT_TRUE(box.world.RunUntilIdle());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, 1);
    EXPECT_EQ(answers[1].first, 2);
    ASSERT_TRUE(answers[0].second);
    EXPECT_EQ(answers[0].second, answers[1].second);
    EXPECT_EQ(TextOf(answers[0].second), downloaded ? "downloaded" : "builtin");
    // Afterwards: downloaded assets come from the cache at once; built-in ones load anew.
    bool atOnce = false;
    m->LoadAsync("UI/MainBoard", ResourceKind::Text,
                 [&](const engine::AssetPtr&) { atOnce = true; });
    // The expected value is `downloaded` itself: true inside the call for the cached asset, still
    // false for the built-in one until the World has run.
    EXPECT_EQ(atOnce, downloaded);
    ASSERT_TRUE(box.world.RunUntilIdle());
    EXPECT_TRUE(atOnce);
  }
}

TEST(ResManager, RescanDuringAsyncLoadsAnswersEveryPendingCallback) {
  Sandbox box;
  box.Builtin("A.json", "a");
  box.DownloadedBundle("B", {{"B.json", "b"}});
  box.DownloadedBundle("S", {{"S.scene.json", R"({"roots": []})"}});
  ResManager* m = ResManager::Ins();
  // Counts the answers for both A requests and the one for B, hence the 3 expected at the end.
  int answered = 0;
  std::vector<std::string> texts;
  auto record = [&](const engine::AssetPtr& a) {
    ++answered;
    texts.push_back(TextOf(a));
  };
  m->LoadAsync("A", ResourceKind::Text, record);
  m->LoadAsync("B", ResourceKind::Text, record);
  bool sceneAnswer = false;
  int sceneCalls = 0;
  m->ReqSceneAsync("S", [&](bool ok) {
    ++sceneCalls;
    sceneAnswer = ok;
  });
  // The rescan comes while the loads of A, B and the scene S are still open; none of them may lose
  // its callback.
  m->ReadDownloadDir();
  // Requests after the rescan start their own load; the earlier ones still finish.
  m->LoadAsync("A", ResourceKind::Text, record);
  ASSERT_TRUE(box.world.RunUntilIdle());
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(sceneCalls, 1);
  EXPECT_TRUE(sceneAnswer);
  // The A request before the rescan and the one after it are both answered with the built-in text.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "a"), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "b"), 1);
  EXPECT_EQ(m->PendingAsyncLoads(), 0u);
  // A load begun before the rescan does not fill the new scan's cache.
  EXPECT_FALSE(m->IsCached("B"));
}

TEST(ResManager, DestroyedManagerAnswersPendingLoadsWithNone) {
  Sandbox box;
  box.Builtin("A.json", "a");
  ResManager* m = ResManager::Ins();
  int calls = 0;
  // Starts as a real asset, so the null found later proves that the callback was handed null and
  // did not merely leave the variable untouched.
  engine::AssetPtr got = std::make_shared<engine::Asset>("x", ResourceKind::Text, "", "");
  m->LoadAsync("A", ResourceKind::Text, [&](const engine::AssetPtr& a) {
    ++calls;
    got = a;
  });
  // The pending load is answered inside Destroy: the count is already 1 before the World runs
  // again.
  box.world.Destroy(&m->object());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  // Existing() only reports the manager and makes no new one.
  EXPECT_EQ(ResManager::Existing(), nullptr);
  // Running on shows that the load begun earlier does not call back a second time.
  box.world.RunUntilIdle();
  EXPECT_EQ(calls, 1);
}

TEST(ResManager, OnlyRegularFilesDirectlyInTheFolderAreListed) {
  Sandbox box;
  box.Builtin("secret.json", "outside");
  box.Downloaded("plain", "x");
  box.Downloaded("sub/inner", "y");
  // The link lies in the download folder but leads to a file outside it, so listing it would pass
  // off a foreign file as a download.
  std::filesystem::create_symlink(box.resources / "secret.json", box.download / "UI_!_secret");
  ResManager* m = ResManager::Ins();
  // The folder holds three entries, "plain", the folder "sub" and the link, and only the first is
  // a regular file directly inside.
  ASSERT_EQ(m->DownloadedFiles().size(), 1u);
  EXPECT_EQ(m->DownloadedFiles().begin()->first, "plain");
  EXPECT_FALSE(m->ReqFile("sub/inner"));
  EXPECT_FALSE(m->ReqFile("../resources/secret.json"));
  EXPECT_FALSE(m->ReqFile("UI_!_secret"));
}

TEST(ResManager, DownloadedSceneBecomesLoadable) {
  Sandbox box;
  // The scene entry may lie in a folder within the bundle; it is still found by the scene's name.
  box.DownloadedBundle("Level9", {{"Scenes/Level9.scene.json",
                                   R"({"name": "Level9", "roots": [{"name": "Board"}]})"}});
  box.DownloadedBundle("Wrong", {{"Other.scene.json", "{}"}});
  ResManager* m = ResManager::Ins();
  // Having the bundle in the folder is not enough. ReqScene has to run first; it leaves one cached
  // scene bundle, from which SceneText can then give the text.
  EXPECT_FALSE(m->CanLoadScene("Level9"));
  EXPECT_TRUE(UResources::ReqScene("Level9"));
  EXPECT_EQ(m->CachedSceneBundleCount(), 1u);
  ASSERT_TRUE(m->SceneText("Level9"));
  EXPECT_NE(m->SceneText("Level9")->find("Board"), std::string::npos);
  // "Wrong" has a bundle but no scene entry of its own name, and "Nothing" has no bundle; both
  // answer false.
  EXPECT_FALSE(UResources::ReqScene("Wrong"));
  EXPECT_FALSE(UResources::ReqScene("Nothing"));
  EXPECT_FALSE(m->SceneText("Nothing"));
}

TEST(ResManager, AsyncSceneRequestsQueueAndAnswerInOrder) {
  Sandbox box;
  box.DownloadedBundle("Level9", {{"Level9.scene.json", R"({"roots": []})"}});
  ResManager* m = ResManager::Ins();
  // The number tells which callback ran and its sign whether the scene was found, so one
  // comparison with {1, 2} checks order and success together.
  std::vector<int> order;
  m->ReqSceneAsync("Level9", [&](bool ok) { order.push_back(ok ? 1 : -1); });
  m->ReqSceneAsync("Level9", [&](bool ok) { order.push_back(ok ? 2 : -2); });
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(box.world.RunUntilIdle());
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // Cached now: answered at once. No download and no built-in: at once, no.
  bool now = false;
  m->ReqSceneAsync("Level9", [&](bool ok) { now = ok; });
  EXPECT_TRUE(now);
  // Starts true, so the false below shows that the callback really ran inside the call.
  bool missing = true;
  m->ReqSceneAsync("Missing", [&](bool ok) { missing = ok; });
  EXPECT_FALSE(missing);
}

TEST(ResManager, StreamingAssetsWithDownloadedReplacement) {
  Sandbox box;
  restest::WriteFile(box.streaming / "language.txt", "en");
  ResManager* m = ResManager::Ins();
  EXPECT_EQ(m->GetUpdatedStreamingAssetPath("language.txt"),
            "file://" + (box.streaming / "language.txt").string());
  auto shipped = UResources::LoadStreamingAsset("language.txt");
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->Error(), "");
  EXPECT_EQ(shipped->Text(), "en");

  // A replacement is named without the extension: "language.txt" is looked up as the download
  // "language".
  box.Downloaded("language", "fr");
  m->ReadDownloadDir();
  EXPECT_EQ(m->GetUpdatedStreamingAssetPath("language.txt"),
            "file://" + (box.download / "language").string());
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->Text(), "fr");

  engine::WebRequestPtr asyncResult;
  UResources::LoadStreamingAssetAsync("language.txt",
                                      [&](const engine::WebRequestPtr& r) { asyncResult = r; });
  ASSERT_TRUE(box.world.RunUntil([&] { return asyncResult != nullptr; }));
  EXPECT_EQ(asyncResult->Text(), "fr");

  // A missing file still gives a request object, and the failure is told by its error text.
  auto missing = UResources::LoadStreamingAsset("nothing.txt");
  EXPECT_NE(missing->Error(), "");
}

TEST(ResManager, StreamingPathsThatLeaveTheFolderAreRefused) {
  Sandbox box;
  // StreamingAssets is a folder inside resources, so "../secret.json" would lead to this file.
  box.Builtin("secret.json", "outside");
  ResManager* m = ResManager::Ins();
  // The forms are a step up at the start, an absolute path, a path that enters a folder and then
  // climbs two levels, and a step up written with a backslash.
  for (const char* path :
       {"../secret.json", "/etc/hostname", "a/../../secret.json", "..\\secret.json"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(m->GetUpdatedStreamingAssetPath(path), "");
    auto r = m->LoadStreamingAsset(path);
    // Refusal is not a null pointer: the request exists, carries an error and has no text.
    ASSERT_TRUE(r);
    EXPECT_NE(r->Error(), "");
    EXPECT_EQ(r->Text(), "");
  }
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Warning, "refused streaming asset path"));
}

TEST(UrlHash, IsStableOverUtf16Units) {
  // The expected numbers are fixed because the hash becomes the name of a cache file; with another
  // result, files saved earlier would no longer be found.
  EXPECT_EQ(QPlugin::Update::UrlHash(std::string_view("a")), 372029373);
  // The hash is signed, so a cache file name can begin with a minus sign, as the CachePath check
  // below shows.
  EXPECT_EQ(QPlugin::Update::UrlHash(std::string_view("http://example.com/pic.png")), -1311711365);
  EXPECT_EQ(QPlugin::Update::UrlHash(std::string_view("")), 371857150);
  // Two characters are two UTF-16 units but six bytes in UTF-8, so hashing the bytes would not do.
  EXPECT_EQ(QPlugin::Update::UrlHash(std::string_view("中文")), 1842450162);
  // The walk stops at a unit of value 0.
  EXPECT_EQ(QPlugin::Update::UrlHash(std::u16string_view(u"a\0b", 3)), 372029373);
  EXPECT_EQ(ResManager::CachePath("/c/", "http://example.com/pic.png"), "/c/-1311711365");
}

TEST(ResManager, UrlPictureCache) {
  Sandbox box;
  // The folder needs its trailing slash, since CachePath puts the hash right behind the string.
  const std::string dir = (box.data / "pics").string() + "/";
  const std::string url = "http://127.0.0.1:1/never-fetched.png";
  const std::string cache = ResManager::CachePath(dir, url);
  ResManager* m = ResManager::Ins();

  // No cache file: the URL itself is fetched (nothing listens there, so it fails).
  auto miss = m->LoadAsset(dir, url);
  EXPECT_NE(miss->Error(), "");
  EXPECT_FALSE(m->SaveAsset(dir, url, miss));  // a failed request is not cached
  EXPECT_FALSE(std::filesystem::exists(cache));

  // A finished request is saved once and then served from "file://" + the cache path.
  restest::WriteFile(box.temp.Path() / "pic.png", "PNGDATA");
  auto fetched = engine::WebRequests::GetBlocking(engine::FileUrl(box.temp.Path() / "pic.png"));
  ASSERT_TRUE(fetched->Succeeded());
  EXPECT_TRUE(UResources::SaveAsset(dir, url, fetched));
  EXPECT_EQ(restest::ReadAll(cache), "PNGDATA");
  auto hit = UResources::LoadAsset(dir, url);
  // The request's URL tells where the bytes came from: the cache file, not the web address.
  EXPECT_EQ(hit->Url(), engine::FileUrl(cache));
  EXPECT_EQ(hit->Text(), "PNGDATA");

  // Never overwritten.
  restest::WriteFile(box.temp.Path() / "other.png", "OTHER");
  auto other = engine::WebRequests::GetBlocking(engine::FileUrl(box.temp.Path() / "other.png"));
  // True here means that a cache file exists, not that this call wrote one; the older bytes stay.
  EXPECT_TRUE(UResources::SaveAsset(dir, url, other));
  EXPECT_EQ(restest::ReadAll(cache), "PNGDATA");

  engine::WebRequestPtr asyncHit;
  UResources::LoadAssetAsync(dir, url, [&](const engine::WebRequestPtr& r) { asyncHit = r; });
  ASSERT_TRUE(box.world.RunUntil([&] { return asyncHit != nullptr; }));
  EXPECT_EQ(asyncHit->Text(), "PNGDATA");

  EXPECT_TRUE(UResources::RemoveAsset(dir, url));
  EXPECT_FALSE(std::filesystem::exists(cache));
  EXPECT_TRUE(UResources::RemoveAsset(dir, url));  // nothing to remove
}

TEST(ResManager, PictureUrlsFromOutsideMayNotReadLocalFiles) {
  Sandbox box;
  box.Builtin("secret.json", "outside");
  const std::string dir = (box.data / "pics").string() + "/";
  auto r = UResources::LoadAsset(dir, engine::FileUrl(box.resources / "secret.json"));
  EXPECT_NE(r->Error(), "");
  EXPECT_EQ(r->Text(), "");
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Warning, "refused picture URL"));
}

TEST(ResManager, AFailingCallbackDoesNotCostTheOthersTheirAnswer) {
  Sandbox box;
  box.Builtin("A.json", "a");
  ResManager* m = ResManager::Ins();
  int answered = 0;
  // The throwing callback is queued first, and callbacks are answered in order, so an exception
  // that escaped would keep the second one from being called.
  m->LoadAsync("A", ResourceKind::Text,
               [&](const engine::AssetPtr&) { throw std::runtime_error("boom"); });
  m->LoadAsync("A", ResourceKind::Text, [&](const engine::AssetPtr& a) { answered += a ? 1 : 0; });
  ASSERT_TRUE(box.world.RunUntilIdle());
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Error, "a load callback failed: boom"));
}

TEST(ResManager, SavingWithoutAFinishedRequestFails) {
  Sandbox box;
  const std::string dir = (box.data / "pics").string() + "/";
  // A null request is treated like a failed one: false and a warning.
  EXPECT_FALSE(UResources::SaveAsset(dir, "http://example.com/a.png", nullptr));
  EXPECT_TRUE(
      box.world.log().Contains(engine::LogLevel::Warning, "not caching a failed picture request"));
  // A cache folder that cannot be made (a file stands in its way) is logged, not thrown.
  restest::WriteFile(box.data / "blocked", "file");
  // One file serves twice, as the source of a successful request and as the obstacle in the folder
  // path, so the save can fail only at making the folder.
  auto ok = engine::WebRequests::GetBlocking(engine::FileUrl(box.data / "blocked"));
  ASSERT_TRUE(ok->Succeeded());
  EXPECT_FALSE(
      UResources::SaveAsset((box.data / "blocked").string() + "/", "http://example.com/a.png", ok));
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Error, "cannot create"));
}

// A directory where the settings file should be is refused by the store (logged) and the
// manager is made whole: loads work instead of reaching bundles that were never set.
TEST(ResManager, ADirectoryInPlaceOfTheSettingsFileLeavesAWorkingManager) {
  Sandbox box;
  // Made before the first Ins(), so that the manager meets the directory while it is being set up.
  std::filesystem::create_directories(box.data / "settings.txt");
  box.Builtin("UI/Shop.json", "builtin");
  ResManager* m = ResManager::Ins();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(TextOf(UResources::Load("UI/Shop", ResourceKind::Text)), "builtin");
  EXPECT_TRUE(
      box.world.log().Contains(engine::LogLevel::Error, "[Settings] refusing the settings file"));
  // The refused directory is left as it was, neither removed nor replaced by a file.
  EXPECT_TRUE(std::filesystem::is_directory(box.data / "settings.txt"));
}

// Loaders that read files (pictures, sounds, atlases) get a downloaded asset written out as a
// file with its entry's extension; without a downloaded bundle they get none and take the
// built-in file themselves.
TEST(ResManager, DownloadedAssetsAreWrittenOutForFileLoaders) {
  Sandbox box;
  box.Builtin("Atlas/Coin.png", "builtin picture");
  EXPECT_FALSE(ResManager::Ins()->DownloadedAssetFile("Atlas/Coin", ResourceKind::Picture));

  box.DownloadedBundle("Atlas_!_Coin", {{"Coin.png", "downloaded picture"}});
  ResManager::Ins()->ReadDownloadDir();
  auto file = ResManager::Ins()->DownloadedAssetFile("Atlas/Coin", ResourceKind::Picture);
  ASSERT_TRUE(file);
  // The name is the bundle's name plus the entry's extension, in the subfolder ".assets" of the
  // download folder.
  EXPECT_EQ(*file, (box.download / ".assets" / "Atlas_!_Coin.png").string());
  std::ifstream in(*file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "downloaded picture");
  // The written-out file is never listed as a download itself.
  ResManager::Ins()->ReadDownloadDir();
  // The one file is the bundle; ".assets" is a folder, and only regular files directly in the
  // download folder are listed.
  EXPECT_EQ(ResManager::Ins()->DownloadedFiles().size(), 1u);

  // The test removes just the bundle and leaves the written-out copy alone, so the empty answer
  // shows that a copy is not offered once its bundle is gone from the listing.
  std::filesystem::remove(box.download / "Atlas_!_Coin");
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_FALSE(ResManager::Ins()->DownloadedAssetFile("Atlas/Coin", ResourceKind::Picture));
}
