// The hot update against a loopback update service: patches downloaded with progress and the
// index rewritten after each, then the check that passes; failures mid-walk, forged and
// damaged files, deletions, version changes, and names and addresses from the service that
// are refused.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/RegisterBackend.h"
#include "backend/update/UpdateManager.h"
#include "engine/testing/World.h"
#include "foundation/resources/ResManager.h"
#include "foundation/security/MD5Util.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/backend/support/UpdateServer.h"

namespace {

namespace fs = std::filesystem;
using namespace QPlugin::Update;
using backend::testing::Reply;
using backend::testing::UpdateServer;

// Every listener call, as one text each.
class Recorder : public IUpdateListener {
 public:
  // Kept in the order of arrival, since several tests compare the whole sequence and not just its
  // members.
  std::vector<std::string> calls;
  // Runs inside the callback, after the call is recorded, so a test can start the walk from within
  // the manager's own notification.
  std::function<void()> onFindPatch;  // as the main menu, which starts the download
  void OnPassUpdate() override { calls.push_back("Pass"); }
  void OnFindMainUpdate(const std::string& info) override { calls.push_back("FindMain " + info); }
  void OnFindPatchUpdate(const std::string& info, float size) override {
    // The size is cut to a whole number, which gives texts such as "FindPatch news 6" that compare
    // exactly.
    calls.push_back("FindPatch " + info + " " + std::to_string(static_cast<int>(size)));
    if (onFindPatch) onFindPatch();
  }
  void OnPatchDownloadProgress(const std::string& name, float p, int cur, int total) override {
    // How many progress calls come before completion depends on timing, so just the completed ones
    // are kept, as "Done A 1/3".
    if (p >= 1)
      calls.push_back("Done " + name + " " + std::to_string(cur) + "/" + std::to_string(total));
  }
  void OnPatchDownloadFail(const std::string& error) override { calls.push_back("Fail " + error); }
  void OnPatchDownloadFinish() override { calls.push_back("Finish"); }
  void OnVerifyStart() override { calls.push_back("VerifyStart"); }
  void OnVerifyFail() override { calls.push_back("VerifyFail"); }
  void OnVerifySuccess() override { calls.push_back("VerifySuccess"); }
  void OnError(const std::string& error) override { calls.push_back("Error " + error); }
  bool Has(const std::string& c) const {
    return std::find(calls.begin(), calls.end(), c) != calls.end();
  }
};

std::string Md5(const std::string& s) {
  return QPlugin::Security::MD5Util::GetMD5(s);
}

// The decoded value of form field `name` ("+" and %XX).
std::string FormField(const std::string& body, const std::string& name) {
  // The first `name=` in the body is taken. When no "&" follows, `find` gives npos and the
  // computed length is huge, which `substr` cuts at the end of the body, so the last field needs
  // no case of its own.
  size_t at = body.find(name + "=");
  if (at == std::string::npos) return "";
  std::string raw = body.substr(at + name.size() + 1, body.find('&', at) - at - name.size() - 1),
              out;
  // "%7B" becomes "{": the two digits are read in base 16 and skipped with `i += 2`, then the loop
  // steps past the third character. A "%" with fewer than two characters after it is kept as it
  // is.
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '+')
      out += ' ';
    else if (raw[i] == '%' && i + 2 < raw.size())
      out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16)), i += 2;
    else
      out += raw[i];
  }
  return out;
}

// One data folder lasts for a whole test while worlds come and go over it, so NewWorld() stands
// for a restart of the game. The server, its queue of replies and the listener outlive each
// restart, which is why tests clear the recorded calls themselves.
class UpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBackend();
    // The counter rises with each test, so tests in one process get different folders; the process
    // id separates parallel processes.
    data = fs::temp_directory_path() /
           ("tristack-update-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(data);
    fs::create_directories(data);
    NewWorld();
  }
  void TearDown() override {
    // The world goes first, so that nothing in it still uses the folder when that is deleted.
    world.reset();
    fs::remove_all(data);
  }
  void NewWorld() {
    // Without this reset the assignment below would build the new world while the old one still
    // exists. The manager is fetched again afterwards, so tests should go through the member and
    // not keep a pointer across a restart.
    world.reset();
    world = std::make_unique<engine::testing::World>(
        engine::testing::Options{.dataDir = data.string()});
    manager = UpdateManager::Ins();
  }
  fs::path Dir() const { return data / "Update"; }
  // A file that can't be opened reads as an empty string, so a test that needs to tell missing
  // from empty has to ask `fs::exists`.
  std::string Read(const std::string& name) const {
    std::ifstream in(Dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Step(const std::function<bool()>& done) { return backend::testing::StepUntil(*world, done); }
  void Check() { manager->CheckUpdate(server.CheckURL(), nullptr, listener); }
  // A patch reply offering `patches` ({"name": {...}}) at patch version 5.
  std::string PatchReply(const std::string& patches) const {
    // Type 2 leads to OnFindPatchUpdate, while 0 offers nothing and 1 announces a full package.
    // The address format is filled in by the manager with the name and version of each patch.
    return R"({"P":{"Type":2,"PatchVersion":5,"Info":"news","URL":")" + server.PatchURLFormat() +
           R"(","Patches":{)" + patches + "}}}";
  }
  std::string NoUpdateReply() const {
    return R"({"P":{"Type":0,"PatchVersion":5,"URL":")" + server.PatchURLFormat() + "\"}}";
  }
  // Size and MD5 are computed from `body`, so serving other bytes under the same name and version
  // makes a forged file. An entry written by hand with a version alone means a deletion.
  static std::string Entry(const std::string& name, int version, const std::string& body) {
    return "\"" + name + R"(":{"Version":)" + std::to_string(version) + R"(,"Size":)" +
           std::to_string(body.size()) + R"(,"MD5":")" + Md5(body) + "\"}";
  }

  UpdateServer server;
  std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
  fs::path data;
  std::unique_ptr<engine::testing::World> world;
  UpdateManager* manager = nullptr;
  static inline int counter = 0;
};

TEST_F(UpdateTest, SwitchedOffSendsNothing) {
  // With the second argument false the manager reports patch version -1, which differs from the 0
  // of an enabled manager that has no patches yet.
  manager->Init(12, false);
  Check();
  manager->GotoPatchUpdate();
  world->Step(0.1);
  EXPECT_EQ(server.server.RequestCount(), 0u);
  EXPECT_EQ(manager->PatchVersionCode(), -1);
}

TEST_F(UpdateTest, PatchesDownloadThenTheNextCheckPasses) {
  fs::create_directories(Dir());
  // The reply lists "Old" with no size or MD5, so the walk has to delete this file. It counts as a
  // step, "Done Old 3/3", but adds nothing to the announced size.
  std::ofstream(Dir() / "Old") << "stale";
  const std::string a = "first patch", b(200000, 'b');
  server.Serve("A", 1, a);
  // At 50000 bytes a piece the 200000 bytes go out in four delayed pieces, which keeps the second
  // download open long enough to read the index between the two files.
  server.Serve("UI_!_Page", 3, b, [] {
    Reply r;
    r.pieceBytes = 50000;
    r.pieceDelaySeconds = 0.02;
    return r;
  }());
  server.QueueCheck(
      PatchReply(Entry("A", 1, a) + "," + Entry("UI_!_Page", 3, b) + R"(,"Old":{"Version":2})"));
  server.QueueCheck(NoUpdateReply());
  manager->Init(12, true);
  EXPECT_EQ(manager->PatchVersionCode(), 0);
  Check();
  ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
  // 11 bytes for A and 200000 for the page make 200011.
  EXPECT_EQ(listener->calls[0], "FindPatch news " + std::to_string(a.size() + b.size()));

  manager->GotoPatchUpdate();
  // While the second file is on its way, the index already records the first.
  ASSERT_TRUE(Step([&] { return listener->Has("Done A 1/3"); }));
  // Read from disk and not from the manager, because this is what a game stopped at this moment
  // would find at its next start.
  auto midway = PatchIndex::Read(Dir() / ".patchIndex", 12);
  ASSERT_TRUE(midway);
  EXPECT_TRUE(midway->Find("A"));
  EXPECT_FALSE(midway->Find("UI_!_Page"));
  ASSERT_TRUE(Step([&] { return listener->Has("Pass"); }));

  // The walk ends with "Finish", then a second check is sent. Its answer of no update leads to the
  // verification of the files, and only a good result there gives "Pass".
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"FindPatch news " + std::to_string(a.size() + b.size()),
                                      "Done A 1/3", "Done UI_!_Page 2/3", "Done Old 3/3", "Finish",
                                      "VerifyStart", "VerifySuccess", "Pass"}));
  EXPECT_EQ(Read("A"), a);
  EXPECT_EQ(Read("UI_!_Page"), b);
  EXPECT_FALSE(fs::exists(Dir() / "Old"));
  EXPECT_EQ(manager->PatchVersionCode(), 5);
  EXPECT_TRUE(QPlugin::Update::ResManager::Ins()->ReqFile("UI_!_Page"));  // rescanned
  // The checks carry the installed and applied versions.
  auto checks = server.Checks();
  // The second request has to carry patch version 5, so the applied version must be set before the
  // manager asks again.
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(FormField(checks[0].body, "P"), R"({"version":12,"patchVersion":0})");
  EXPECT_EQ(FormField(checks[1].body, "P"), R"({"version":12,"patchVersion":5})");

  // The next start keeps the index; nothing is downloaded again for the same versions.
  NewWorld();
  manager->Init(12, true);
  EXPECT_EQ(manager->PatchVersionCode(), 5);
  listener->calls.clear();
  // A is offered at version 1, which the index already holds, so the walk has nothing to fetch and
  // goes straight to the next check.
  server.QueueCheck(PatchReply(Entry("A", 1, a)));
  server.QueueCheck(NoUpdateReply());
  // Counted after the restart and before the check, so the difference covers this session alone.
  const size_t before = server.server.RequestCount();
  Check();
  ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
  manager->GotoPatchUpdate();
  ASSERT_TRUE(Step([&] { return listener->Has("Pass"); }));
  EXPECT_EQ(server.server.RequestCount(), before + 2);  // the two checks, no download
}

// In each case A succeeds and B fails, which shows both halves of the rule: a finished patch stays
// recorded, and a failed one leaves neither a file nor an entry.
TEST_F(UpdateTest, AFailedOrForgedDownloadKeepsWhatWasRecordedAndPlacesNothing) {
  struct Case {
    const char* what;
    Reply shape;
    bool forged;
  };
  Reply cut;
  // The real body of B has 21 bytes, so ten of them end the connection well before it is complete.
  cut.dropAfterBytes = 10;
  std::vector<Case> cases = {
      {"404", Reply::NotFound(), false}, {"cut mid-body", cut, false}, {"forged", Reply{}, true}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty folder: with A still recorded from the case before, its download
    // would be skipped and the expected calls would shift.
    fs::remove_all(data);
    NewWorld();
    listener->calls.clear();
    const std::string a = "aaa", b = "the real second patch";
    server.Serve("A", 1, a);
    if (c.shape.status == 404)
      server.Remove("B", 1);
    else
      server.Serve("B", 1, c.forged ? "something else entirely" : b, c.shape);
    // The entry for B describes the real text in all three cases. The forged one has 23 bytes
    // instead of 21 and another MD5, so it can't match.
    server.QueueCheck(PatchReply(Entry("A", 1, a) + "," + Entry("B", 1, b)));
    manager->Init(12, true);
    Check();
    ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
    manager->GotoPatchUpdate();
    // The three calls are the offer, A and the failure of B.
    ASSERT_TRUE(Step([&] { return listener->calls.size() >= 3; }));
    EXPECT_EQ(listener->calls[1], "Done A 1/2");
    // `rfind` from position 0 tests for a prefix; the rest of the message differs with the kind of
    // failure.
    EXPECT_EQ(listener->calls[2].rfind("Fail ", 0), 0u) << listener->calls[2];
    EXPECT_FALSE(fs::exists(Dir() / "B"));
    auto index = PatchIndex::Read(Dir() / ".patchIndex", 12);
    ASSERT_TRUE(index);
    EXPECT_TRUE(index->Find("A"));
    EXPECT_FALSE(index->Find("B"));
    // A failure must also end the walk, so that a later one can start.
    EXPECT_FALSE(manager->IsDownloading());
  }
}

TEST_F(UpdateTest, ADamagedFileIsFoundByTheCheckAndRepairedAlone) {
  const std::string a = "aaaa", b = "bbbb";
  server.Serve("A", 1, a);
  server.Serve("B", 1, b);
  server.QueueCheck(PatchReply(Entry("A", 1, a) + "," + Entry("B", 1, b)));
  server.QueueCheck(NoUpdateReply());
  manager->Init(12, true);
  Check();
  ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
  manager->GotoPatchUpdate();
  ASSERT_TRUE(Step([&] { return listener->Has("Pass"); }));

  // The index stays as it was and still describes "bbbb", so the file and its record now disagree.
  std::ofstream(Dir() / "B", std::ios::trunc) << "damaged";
  NewWorld();
  manager->Init(12, true);
  listener->calls.clear();
  Check();
  ASSERT_TRUE(Step([&] { return listener->Has("VerifyFail"); }));
  // No new reply was queued, so the service repeats its answer of no update. The offer therefore
  // comes from the verification: 4 is the size of B alone, and it arrives before "VerifyFail".
  EXPECT_EQ(listener->calls, (std::vector<std::string>{
                                 "VerifyStart", "FindPatch 默认补丁包更新公告 4", "VerifyFail"}));
  const size_t before = server.server.RequestCount();
  listener->calls.clear();
  manager->GotoPatchUpdate();
  ASSERT_TRUE(Step([&] { return listener->Has("Pass"); }));
  // A is intact and is left out of the count, hence 1/1.
  EXPECT_EQ(listener->calls[0], "Done B 1/1");
  EXPECT_EQ(server.server.RequestCount(), before + 2);  // B, then the check
  EXPECT_EQ(Read("B"), b);
}

TEST_F(UpdateTest, AnotherInstalledVersionEmptiesTheFolder) {
  manager->Init(11, true);
  PatchIndex index;
  index.Version = 11;
  index.PatchVersion = 3;
  // The record matches the one-byte file "x" written below, so the folder is a consistent one for
  // version 11.
  index.UpdatePatch("A", Patch{1, 1, Md5("x")});
  index.Write(Dir() / ".patchIndex");
  std::ofstream(Dir() / "A") << "x";
  NewWorld();
  manager->Init(11, true);
  // The control case: the same installed version keeps the index and its patch version, so the
  // emptying that follows can only come from the change to 12.
  EXPECT_EQ(manager->PatchVersionCode(), 3);
  NewWorld();
  manager->Init(12, true);
  EXPECT_EQ(manager->PatchVersionCode(), 0);
  // `fs::is_empty` also counts names that start with a dot, so the index must be gone too. It
  // throws for a path that does not exist, so the folder itself has to remain.
  EXPECT_TRUE(fs::is_empty(Dir()));
  // An index that can't be deciphered counts the same.
  std::ofstream(Dir() / ".patchIndex") << "not a cipher";
  std::ofstream(Dir() / "A") << "x";
  NewWorld();
  manager->Init(12, true);
  EXPECT_TRUE(fs::is_empty(Dir()));
}

TEST_F(UpdateTest, NamesAndAddressesFromTheServiceThatAreNotPlainAreRefused) {
  // Refused are the empty name, both kinds of slash, two dots in a row anywhere, as in "x..y", and
  // a leading dot, which protects the manager's own ".patchIndex".
  for (const char* bad : {"", "/etc/passwd", "a/b", "a\\b", "..", "x..y", ".patchIndex", ".hidden"})
    EXPECT_FALSE(IsSafePatchName(bad)) << bad;
  for (const char* good : {"UI_!_MainBoard", "Levels", "Menu", "language"})
    EXPECT_TRUE(IsSafePatchName(good));
  // {0} stands for the name and {1} for the version. Another number, a word, or a brace without
  // its partner gives no address at all.
  EXPECT_EQ(FormatPatchURL("https://h/P/{0}-{1}", "A", 3), "https://h/P/A-3");
  for (const char* bad : {"https://h/{2}", "https://h/{0", "https://h/}", "https://h/{name}"})
    EXPECT_FALSE(FormatPatchURL(bad, "A", 3)) << bad;

  manager->Init(12, true);
  // Written here so that there are bytes on disk to compare with after the refusal.
  manager->localIndex()->Write(Dir() / ".patchIndex");
  const std::string indexBefore = Read(".patchIndex");
  // The file is really served, with matching size and MD5, so the name is the one reason left to
  // refuse it.
  server.Serve(".patchIndex", 1, "evil");
  server.QueueCheck(PatchReply(Entry(".patchIndex", 1, "evil")));
  Check();
  ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
  manager->GotoPatchUpdate();
  world->Step(0.1);
  // The offer is still announced; the refusal comes when the walk reaches the entry.
  EXPECT_EQ(listener->calls.back(), "Fail refused patch name \".patchIndex\"");
  EXPECT_EQ(Read(".patchIndex"), indexBefore);
}

TEST_F(UpdateTest, ServiceErrorsAndFullPackages) {
  std::vector<std::string> opened;
  // The opener is static and outlives the test, while the lambda refers to the local `opened`. It
  // has to be taken out again before that vector is gone.
  UpdateManager::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
  manager->Init(12, true);
  server.QueueCheck(R"({"E":"busy"})");
  Check();
  ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
  EXPECT_EQ(listener->calls.back(), "Error busy");

  // Both addresses are announced with "FindMain", but only the https one may reach the opener.
  for (const char* url : {"http://example.org/app.apk", "https://example.org/app.apk"}) {
    listener->calls.clear();
    server.QueueCheck(std::string(R"({"P":{"Type":1,"Info":"new","URL":")") + url + "\"}}");
    Check();
    ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
    EXPECT_EQ(listener->calls.back(), "FindMain new");
    manager->GoToMainUpdate();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/app.apk"}));
  UpdateManager::SetUrlOpener({});
}

// A service that keeps answering "Patch" at the version just applied, with nothing new to
// download, would be checked again without end: the second such answer ends the update.
TEST_F(UpdateTest, TheSamePatchVersionAgainAfterAWalkThatDownloadedNothingEndsTheUpdate) {
  server.QueueCheck(PatchReply(""));  // repeats
  manager->Init(12, true);
  // Starting the walk from the callback closes the circle of offer, walk and check, so the test
  // would go on by itself if the manager did not stop it.
  listener->onFindPatch = [this] { manager->GotoPatchUpdate(); };
  Check();
  ASSERT_TRUE(Step([&] { return listener->calls.size() >= 3; }));
  // Two seconds of game time, enough for one more check to show up in the calls or in the server's
  // count.
  for (int i = 0; i < 120; ++i) world->Step(1.0 / 60);
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{
                "FindPatch news 0", "Finish",
                "Error the update service offers patch version 5 again with nothing left to "
                "download"}));
  EXPECT_EQ(server.Checks().size(), 2u);

  // A walk that downloaded something may be answered by its own version once more (the
  // service lags); the walk after it has nothing to do and ends the update.
  listener->calls.clear();
  const std::string a = "a file";
  server.Serve("A", 2, a);
  server.QueueCheck(PatchReply(Entry("A", 2, a)));
  Check();
  ASSERT_TRUE(Step([&] { return listener->calls.size() >= 6; }));
  for (int i = 0; i < 120; ++i) world->Step(1.0 / 60);
  // The first walk downloads A, so the same answer is accepted once more. The second offer again
  // names 6 bytes, the size listed in the reply, although A is already recorded; its walk has no
  // "Done", and the next answer is the error.
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{
                "FindPatch news 6", "Done A 1/1", "Finish", "FindPatch news 6", "Finish",
                "Error the update service offers patch version 5 again with nothing left to "
                "download"}));
  EXPECT_EQ(Read("A"), a);
}

// Thousands of deletions: each frame applies a bounded share, and the index is written once
// for the whole run rather than once per entry.
TEST_F(UpdateTest, ALongRunOfDeletionsIsSpreadOverFramesWithOneIndexWrite) {
  constexpr int kCount = 4000;
  fs::create_directories(Dir());
  std::string entries;
  for (int i = 0; i < kCount; ++i) {
    const std::string name = "D" + std::to_string(i);
    // Every second file exists, so the run also covers entries whose file is already missing;
    // those must count as done as well.
    if (i % 2 == 0) std::ofstream(Dir() / name) << "x";
    entries += (i ? "," : "") + ("\"" + name + "\":{\"Version\":1}");
  }
  server.QueueCheck(PatchReply(entries));
  server.QueueCheck(NoUpdateReply());
  manager->Init(12, true);
  Check();
  ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
  // Taken after the check and before the walk, so that writes made at start-up are not counted.
  const int writesBefore = manager->indexWrites();
  manager->GotoPatchUpdate();
  size_t seen = listener->calls.size(), mostInAFrame = seen - 1;
  int frames = 0;
  double longestMs = 0;
  // The loop steps without sleeping, since the deletions wait for no reply. The limit of 1000
  // frames ends the test if the walk gets stuck.
  while (!listener->Has("Finish") && frames < 1000) {
    auto t0 = std::chrono::steady_clock::now();
    world->Step(1.0 / 60);
    longestMs = std::max(
        longestMs,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    mostInAFrame = std::max(mostInAFrame, listener->calls.size() - seen);
    seen = listener->calls.size();
    ++frames;
  }
  ASSERT_TRUE(listener->Has("Finish"));
  EXPECT_TRUE(listener->Has("Done D3999 4000/4000"));
  EXPECT_LE(mostInAFrame, UpdateManager::DELETIONS_PER_FRAME + 1);  // + "Finish"
  // The lower bound proves the spreading: at n deletions a frame, 4000 entries need at least 4000
  // / n frames.
  EXPECT_GE(frames, kCount / static_cast<int>(UpdateManager::DELETIONS_PER_FRAME));
  EXPECT_EQ(manager->indexWrites() - writesBefore, 1);
  // ASSERT stops at the first file left over instead of reporting up to 2000 of them.
  for (int i = 0; i < kCount; i += 2) ASSERT_FALSE(fs::exists(Dir() / ("D" + std::to_string(i))));
  auto index = PatchIndex::Read(Dir() / ".patchIndex", 12);
  ASSERT_TRUE(index);
  // A deletion is recorded like any other patch, even if there was no file, so that it is not
  // applied again at the same version.
  EXPECT_EQ(index->Patches().size(), static_cast<size_t>(kCount));
  EXPECT_EQ(index->PatchVersion, 5);
  // The time depends on the machine, so it is reported and not checked.
  RecordProperty("longest frame (ms)", std::to_string(longestMs));
}

// A run of deletions is recorded in the index once it ends, also when the download after it
// fails: what was applied stays applied.
TEST_F(UpdateTest, ARunOfDeletionsIsRecordedBeforeTheDownloadThatEndsIt) {
  fs::create_directories(Dir());
  std::ofstream(Dir() / "Gone") << "x";
  // The two deletions form a run that the third entry ends. The server has no file for it and
  // answers 404.
  server.QueueCheck(PatchReply(R"("Gone":{"Version":1},"Gone2":{"Version":1},)" +
                               Entry("Missing", 1, "never served")));
  manager->Init(12, true);
  Check();
  ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
  const int writesBefore = manager->indexWrites();
  manager->GotoPatchUpdate();
  ASSERT_TRUE(Step([&] { return listener->calls.back().rfind("Fail", 0) == 0; }));
  // The single write belongs to the end of the run; the failed download adds none.
  EXPECT_EQ(manager->indexWrites() - writesBefore, 1);
  auto index = PatchIndex::Read(Dir() / ".patchIndex", 12);
  ASSERT_TRUE(index);
  EXPECT_TRUE(index->Find("Gone"));
  EXPECT_TRUE(index->Find("Gone2"));
  EXPECT_FALSE(index->Find("Missing"));
  EXPECT_FALSE(fs::exists(Dir() / "Gone"));
  // Downloads are collected in ".partial" before they are placed, and a failed one must leave
  // nothing there either.
  EXPECT_FALSE(fs::exists(Dir() / ".partial" / "Missing"));
}

// Patch addresses from the service are fetched over http(s) only: a format naming local files
// is refused before any file is read.
TEST_F(UpdateTest, PatchAddressesThatAreNotHttpAreRefused) {
  manager->Init(12, true);
  // The list covers local files in both letter cases, another network scheme, a bare path and
  // inline data, which would need no connection.
  for (const char* format : {"file:///etc/{0}", "FILE:///dev/{0}", "ftp://127.0.0.1/{0}",
                             "/etc/{0}", "data:text/plain,{0}"}) {
    listener->calls.clear();
    // "passwd" is a plain name, so the name check lets it through and the address format alone
    // causes the refusal.
    server.QueueCheck(R"({"P":{"Type":2,"PatchVersion":5,"URL":")" + std::string(format) +
                      R"(","Patches":{"passwd":{"Version":1,"Size":1,"MD5":"00"}}}})");
    Check();
    ASSERT_TRUE(Step([&] { return !listener->calls.empty(); }));
    manager->GotoPatchUpdate();
    // One step is enough, because the refusal waits for no transfer.
    world->Step(0.1);
    EXPECT_EQ(listener->calls.back(),
              "Fail refused patch address format \"" + std::string(format) + "\"");
    EXPECT_FALSE(fs::exists(Dir() / "passwd"));
    EXPECT_FALSE(fs::exists(Dir() / ".partial" / "passwd"));
  }
}

}  // namespace
