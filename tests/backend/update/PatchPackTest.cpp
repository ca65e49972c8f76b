// Patches made by the packer tool, served by the loopback update service and downloaded by
// the hot update: after the rescan the game reads the patched page, table and picture, and
// the built-in ones everywhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backend/RegisterBackend.h"
#include "backend/update/UpdateManager.h"
#include "engine/testing/World.h"
#include "foundation/resources/ResManager.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/backend/support/UpdateServer.h"
#include "tests/support/ReadFile.h"

namespace {

namespace fs = std::filesystem;
using namespace QPlugin::Update;

// Callbacks that mean trouble, whether from a download, the verification or an error, all end in
// `failed`, so a wait that polls the flags stops at once instead of using up its frames.
struct PassListener : IUpdateListener {
  bool found = false, passed = false, failed = false;
  void OnPassUpdate() override { passed = true; }
  void OnFindMainUpdate(const std::string&) override {}
  void OnFindPatchUpdate(const std::string&, float) override { found = true; }
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string&) override { failed = true; }
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override { failed = true; }
  void OnVerifySuccess() override {}
  void OnError(const std::string&) override { failed = true; }
};

std::string ReadAll(const fs::path& p) {
  return ::tests::ReadFileOrEmpty(p);
}
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
// Patch version 7 is fixed here, and the files must be served and confirmed under the same number.
// A result of 0 means that the tool ran and succeeded.
int RunTool(const fs::path& in, const fs::path& out, const std::string& url) {
  std::string cmd = std::string(PATCHPACK_TOOL) + " " + in.string() + " " + out.string() +
                    " --patch-version 7 --url '" + url + "' > /dev/null";
  return std::system(cmd.c_str());
}

TEST(PatchPack, PatchesFromTheToolReplaceWhatTheGameReads) {
  // The process id keeps runs that happen at the same time apart; the removal that follows clears
  // what an earlier process with the same id left behind.
  const fs::path root =
      fs::temp_directory_path() / ("tristack-patchpack-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const std::string page = R"({"name": "Patched", "components": []})";
  const std::string table = R"([{"ID": 1, "Name": "patched level"}])";
  // The first byte, 0x89, is not valid text in UTF-8, so the comparison at the end also shows that
  // picture bytes pass through unchanged.
  const std::string picture = "\x89PNG not really, but bytes all the same";
  Write(root / "res/UI/MainBoard.tmpl.json", page);
  Write(root / "res/Levels.json", table);
  Write(root / "res/Atlas/Coin.png", picture);

  backend::testing::UpdateServer server;
  ASSERT_EQ(RunTool(root / "res", root / "out", server.PatchURLFormat()), 0);
  // The second run gets the same input but another output folder, so that the two results can be
  // compared byte for byte.
  ASSERT_EQ(RunTool(root / "res", root / "again", server.PatchURLFormat()), 0);
  // The tool names a file after its path below `res`, with "/" written as "_!_" and the extensions
  // dropped: "UI/MainBoard.tmpl.json" becomes "UI_!_MainBoard".
  for (const char* name : {"UI_!_MainBoard", "Levels", "Atlas_!_Coin"}) {
    ASSERT_TRUE(fs::is_regular_file(root / "out" / name)) << name;
    EXPECT_EQ(ReadAll(root / "out" / name), ReadAll(root / "again" / name)) << "reproducible";
    server.Serve(name, 7, ReadAll(root / "out" / name));
  }
  // The order matters: the first check offers the tool's patches, and the check made after they
  // are applied must hear that nothing is left, or the update would not pass.
  server.QueueCheck(ReadAll(root / "out/check.json"));
  server.QueueCheck(R"({"P":{"Type":0,"PatchVersion":7}})");

  RegisterBackend();
  engine::testing::World world(engine::testing::Options{.dataDir = (root / "data").string()});
  auto* res = ResManager::Ins();
  // Read before any patch is applied, so that the last comparisons can show that the patched table
  // differs from the built-in one.
  const std::string builtinLevels =
      std::string(res->Load("Levels", engine::ResourceKind::Text)->Text());
  auto listener = std::make_shared<PassListener>();
  UpdateManager* manager = UpdateManager::Ins();
  manager->Init(12, true);
  manager->CheckUpdate(server.CheckURL(), nullptr, listener);
  ASSERT_TRUE(
      backend::testing::StepUntil(world, [&] { return listener->found || listener->failed; }));
  manager->GotoPatchUpdate();
  ASSERT_TRUE(
      backend::testing::StepUntil(world, [&] { return listener->passed || listener->failed; }));
  // The waits also end on a failure, so their success alone does not prove that the update passed.
  EXPECT_FALSE(listener->failed);

  EXPECT_EQ(res->Load("UI/MainBoard", engine::ResourceKind::Template)->Text(), page);
  EXPECT_EQ(res->Load("Levels", engine::ResourceKind::Text)->Text(), table);
  EXPECT_EQ(res->Load("Atlas/Coin", engine::ResourceKind::Picture)->Text(), picture);
  EXPECT_NE(builtinLevels, table);
  EXPECT_TRUE(res->Load("PigConfig", engine::ResourceKind::Text));  // built-in still there
  fs::remove_all(root);
}

}  // namespace
