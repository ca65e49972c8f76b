// The game-centre event log against the loopback service: what an upload carries, batches
// of 50, entries parked while an upload is in flight, failed and hung uploads, sessions
// across restarts, accounts, the heartbeat and the remote configuration, and the upgrade
// from the settings-key layout.
#include <gtest/gtest.h>

#include "tests/backend/support/GameCenterFixture.h"

namespace backend::testing {
namespace {

using namespace QPlugin::Data::Json;

// The cases run the client in a simulated world: they step the game clock until a condition holds,
// then compare two sides, the uploads that reached the scripted server and the entries still in
// the log files. An entry should be found on one side or the other, so most cases look at both.
// Nothing is sent until the world is stepped, which lets a case call Init and SetAccount first and
// find their entries in one batch.
class LogTest : public GameCenterTest {
 protected:
  // The setting lives in the current world's application object, so the cases set it again after
  // each Restart, before Init.
  void Offline() {
    world->application().internetReachability = engine::NetworkReachability::NotReachable;
  }
  void Online() {
    world->application().internetReachability =
        engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  std::vector<std::string> LoggedTypes() const {
    std::vector<std::string> out;
    for (auto& e : LoggedEntries()) out.push_back(e->At("type")->AsString());
    return out;
  }
  // The index starts at 0 and at() throws when that upload hasn't arrived, so wait for the count
  // in Uploads() first.
  JTokenPtr Upload(size_t i) const { return server.CallsTo("/api/report/upload").at(i).P(); }
};

TEST_F(LogTest, AnUploadCarriesTheSessionStartWithTheApplicationValues) {
  Init();  // as the analytics module starts it: Init, then the device id as the account
  QGameCenter::SetAccount("device-1", "none");
  // The server counts an upload when it arrives, before the client has handled the reply. Without
  // the second condition the file checks below could run while the batch is still on disk.
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1 && !QGameCenter::isSendingLog(); }));
  auto call = server.CallsTo("/api/report/upload")[0];
  EXPECT_TRUE(call.problems.empty());
  JObjectPtr p = call.P()->AsObject();
  EXPECT_EQ(p->Keys(), (std::vector<std::string>{"logs", "time", "appId", "pkgType", "pkgVersion",
                                                 "udid", "info"}));
  EXPECT_EQ(Types(p->At("logs")), (std::vector<std::string>{"open", "login"}));
  // No account was set when Init logged this entry, so it has no uid. The open entry of the second
  // upload, logged after SetAccount, does carry one.
  EXPECT_EQ(p->At("logs")->At(0)->AsObject()->Keys(),
            (std::vector<std::string>{"type", "sid", "time"}));
  EXPECT_EQ(p->At("logs")->At(0)->At("sid")->AsString(), QGameCenter::sessionID());
  EXPECT_EQ(QGameCenter::sessionID().size(), 32u);
  EXPECT_EQ(QGameCenter::sessionID().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(p->At("time")->AsLong(), Upload(0)->At("logs")->At(0)->At("time")->AsLong());
  EXPECT_EQ(p->At("appId")->AsString(), "app-1");
  EXPECT_EQ(p->At("pkgType")->AsString(), "gp");
  EXPECT_EQ(p->At("pkgVersion")->AsString(), "12.-1");
  EXPECT_EQ(p->At("udid")->AsString(), "device-1");
  EXPECT_EQ(p->At("info")->ToString(), R"({"os":"linux"})");
  EXPECT_TRUE(LoggedEntries().empty());  // delivered: the file is gone

  QGameCenter::SetAccount("user-2", "Bob");
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
  // A change of account writes three entries: the old session is closed, a new one opened, and
  // only then is the new account logged in. That is why the open entry still has device-1 as its
  // uid.
  EXPECT_EQ(Types(Upload(1)->At("logs")), (std::vector<std::string>{"close", "open", "login"}));
  EXPECT_EQ(Upload(1)->At("logs")->At(1)->At("uid")->AsString(), "device-1");
  EXPECT_GT(Upload(1)->At("time")->AsLong() - Upload(0)->At("time")->AsLong(), 5);
}

TEST_F(LogTest, AnUnreadableLogFileGoesOutAsAnEmptyBatchAndIsDeleted) {
  // A log file is named by its time in seconds. This one, 100 s before the start, is older than
  // the one at 50 s, so it is uploaded first, while the newer file stays in use and receives the
  // open entry.
  std::string broken = "qgame/event/" + std::to_string(kStartMillis / 1000 - 100);
  WriteFile(broken, "[{\"type\":");
  WriteFile("qgame/event/" + std::to_string(kStartMillis / 1000 - 50),
            R"([{"type":"x"}])");  // current
  Init();
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1 && !QGameCenter::isSendingLog(); }));
  // The broken file costs one upload with no entries. Since it is deleted afterwards, it can't
  // hold up the files behind it.
  EXPECT_EQ(Upload(0)->At("logs")->ToString(), "[]");
  EXPECT_FALSE(std::filesystem::exists(data / broken));
  EXPECT_EQ(LoggedTypes(), (std::vector<std::string>{"x", "open"}));
}

TEST_F(LogTest, AccountsSwitchSessionsOnlyWhenTheyChange) {
  Offline();
  Init();
  std::string first = QGameCenter::sessionID();
  QGameCenter::SetAccount("u1", "Ann");
  // Repeating the same uid and name must add nothing, or each repeated login would split the
  // session.
  QGameCenter::SetAccount("u1", "Ann");
  EXPECT_EQ(LoggedTypes(), (std::vector<std::string>{"open", "login"}));
  QGameCenter::SetAccount("u2", "Bob");
  auto entries = LoggedEntries();
  ASSERT_EQ(LoggedTypes(), (std::vector<std::string>{"open", "login", "close", "open", "login"}));
  // The comparison includes the order of the keys: a login entry has time before sid, while an
  // open entry has sid before time.
  EXPECT_EQ(entries[1]->Keys(), (std::vector<std::string>{"type", "time", "sid", "uid", "name"}));
  EXPECT_EQ(entries[2]->At("sid")->AsString(), first);
  EXPECT_NE(entries[3]->At("sid")->AsString(), first);
  EXPECT_EQ(entries[3]->At("uid")->AsString(), "u1");  // the open entry still names the old account
  EXPECT_EQ(entries[4]->At("uid")->AsString(), "u2");
  EXPECT_EQ(entries[4]->At("name")->AsString(), "Bob");
  EXPECT_EQ(QGameCenter::CurUid(), "u2");
  world->Steps(120, 1.0);
  EXPECT_EQ(Uploads(), 0u);  // nothing goes out without a network
  Online();
  EXPECT_TRUE(StepUntil([&] { return Uploads() == 1; }));
}

TEST_F(LogTest, SixtyEntriesUploadAsFiftyThenTen) {
  auto old = MakeToken<JArray>();
  // The running number n shows where the batches are cut and that the order is kept.
  for (int i = 1; i <= 60; ++i)
    old->Add(JObject::Parse(R"({"type":"x","n":)" + std::to_string(i) + "}"));
  // Dated 100 s back, this file is not appended to: the open entry that Init logs goes out by
  // itself in the third upload.
  std::string oldFile = "qgame/event/" + std::to_string(kStartMillis / 1000 - 100);
  WriteFile(oldFile, old->ToString());
  Init();
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1 && !QGameCenter::isSendingLog(); }));
  JTokenPtr logs = Upload(0)->At("logs");
  ASSERT_EQ(logs->Count(), 50);
  EXPECT_EQ(logs->At(0)->At("n")->AsInt(), 1);
  EXPECT_FALSE(Upload(0)->AsObject()->ContainsKey("appId"));
  // After the first batch is delivered the file is rewritten with what is left, so 60 - 50 = 10
  // entries remain, starting at n = 51. A restart at this point would send none of the first 50
  // again.
  auto rest = JArray::Parse(ReadFile(oldFile));
  ASSERT_EQ(rest->Count(), 10);
  EXPECT_EQ(rest->At(0)->At("n")->AsInt(), 51);
  // The second upload takes the remaining 10 entries of the old file, the third the single open
  // entry of the current one.
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 3 && !QGameCenter::isSendingLog(); }));
  EXPECT_EQ(Upload(1)->At("logs")->Count(), 10);
  EXPECT_EQ(Upload(1)->At("logs")->At(9)->At("n")->AsInt(), 60);
  EXPECT_EQ(Types(Upload(2)->At("logs")), std::vector<std::string>{"open"});
  EXPECT_TRUE(LoggedEntries().empty());
}

TEST_F(LogTest, EntriesLoggedDuringAnUploadWaitInThePendingFileAndAreMerged) {
  // The delay of 0.3 s keeps the upload in flight long enough for SetAccount to log an entry
  // meanwhile.
  server.Script("/api/report/upload", Answer::Payload("{}").Slow(0.3));
  Init();
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));
  ASSERT_TRUE(QGameCenter::isSendingLog());
  QGameCenter::SetAccount("u1", "Ann");
  // The entry goes to a file of its own because the file being uploaded is removed on delivery,
  // and an entry added there would be lost with it.
  EXPECT_EQ(JArray::Parse(ReadFile("qgame/event/pending"))->Count(), 1);
  ASSERT_TRUE(StepUntil([&] { return !QGameCenter::isSendingLog(); }));
  EXPECT_FALSE(std::filesystem::exists(data / "qgame/event/pending"));
  EXPECT_EQ(LoggedTypes(), std::vector<std::string>{"login"});
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
  EXPECT_EQ(Types(Upload(1)->At("logs")), std::vector<std::string>{"login"});
}

TEST_F(LogTest, AFailedUploadKeepsTheFileAndIsRetriedLater) {
  server.Script("/api/report/upload", Answer::Closed());
  Init();
  ASSERT_TRUE(StepUntil([&] { return world->log().Contains("[QGameCenter] Report failed: "); }));
  EXPECT_FALSE(QGameCenter::isSendingLog());
  EXPECT_EQ(LoggedTypes(), std::vector<std::string>{"open"});
  // The count is a lower bound because the transport may itself repeat a request whose connection
  // was closed. For the same reason the last upload, not the second, is compared with the first.
  ASSERT_TRUE(StepUntil([&] { return Uploads() >= 2 && LoggedEntries().empty(); }));
  EXPECT_EQ(Upload(Uploads() - 1)->At("logs")->ToString(), Upload(0)->At("logs")->ToString());
}

TEST_F(LogTest, AHungUploadTimesOutAndTheNextOneGoesThrough) {
  server.Script("/api/report/upload", Answer::Hang());
  Init();
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));
  // The two blocks of steps enclose the time-out of 20 s: after 19 s the upload is still in
  // flight, after 21 s it has failed.
  world->Steps(19, 1.0);
  EXPECT_TRUE(QGameCenter::isSendingLog());
  world->Steps(2, 1.0);
  EXPECT_TRUE(world->log().Contains("[QGameCenter] Report failed: TimeOut"));
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 2 && LoggedEntries().empty(); }));
}

TEST_F(LogTest, ServiceErrorsDropTheBatchAndAMissingAppIdStopsSessionUploads) {
  config->appId = "";
  Init();
  world->Steps(3, 1.0);
  EXPECT_EQ(Uploads(), 0u);
  EXPECT_TRUE(
      world->log().Contains(engine::LogLevel::Error, "[QGameCenter] Report failed: AppID is null"));
  // The refused attempt kept the open entry in its file, so setting the id is enough for it to go
  // out.
  config->appId = "app-1";
  server.Script("/api/report/upload", Answer::ServiceError("quota"));
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1 && !QGameCenter::isSendingLog(); }));
  EXPECT_TRUE(world->log().Contains("[QGameCenter] Report error: quota"));
  // A service error counts as an answer, so the batch is dropped. A transport error, as in the
  // closed and hung cases, keeps it for another try.
  EXPECT_TRUE(LoggedEntries().empty());
}

TEST_F(LogTest, ASessionContinuesAtThirtySecondsAndSplitsAtThirtyOne) {
  Offline();
  Init();
  world->Step();  // the alive mark
  std::string first = QGameCenter::sessionID();
  std::int64_t last = Now();
  // The gap is measured from the alive mark, and exactly 30 s still belongs to the old session:
  // same id, no new open entry.
  Restart(30);
  Offline();
  Init();
  EXPECT_EQ(QGameCenter::sessionID(), first);
  EXPECT_EQ(LoggedTypes(), std::vector<std::string>{"open"});
  world->Step();
  last = Now();
  Restart(31);
  Offline();
  Init();
  EXPECT_NE(QGameCenter::sessionID(), first);
  auto entries = LoggedEntries();
  ASSERT_EQ(LoggedTypes(), (std::vector<std::string>{"open", "close", "open"}));
  EXPECT_EQ(entries[1]->At("sid")->AsString(), first);
  // The close entry is dated at the last alive mark, not at the restart, so the 31 s away don't
  // count towards the old session.
  EXPECT_EQ(entries[1]->At("time")->AsLong(), last);
  EXPECT_EQ(entries[2]->At("time")->AsLong(), Now());
}

TEST_F(LogTest, AClockSetBackStartsANewSessionWithoutClosingTheOld) {
  Offline();
  Init();
  world->Step();
  std::string first = QGameCenter::sessionID();
  // The gap is now negative. A check for "at most 30" alone would accept -100 and continue the
  // session, so a negative gap has to be told apart.
  Restart(-100);
  Offline();
  Init();
  EXPECT_NE(QGameCenter::sessionID(), first);
  EXPECT_EQ(LoggedTypes(), (std::vector<std::string>{"open", "open"}));
}

TEST_F(LogTest, TheHeartbeatAndConfigurationFollowTheUploadReply) {
  std::vector<std::string> published;
  auto subscription = QGameCenter::OnConfigInited.Subscribe(
      [&](const JObjectPtr& config) { published.push_back(config->ToString()); });
  server.Script("/api/report/upload", Answer::Payload(R"({"hbTime":2,"config":{"ad":1}})"));
  Init();
  // Init publishes at once, with an empty object while no configuration is stored, so a subscriber
  // needn't wait for the network.
  EXPECT_EQ(published, std::vector<std::string>{"{}"});
  ASSERT_TRUE(StepUntil([&] { return published.size() == 2; }));
  EXPECT_EQ(published[1], R"({"ad":1})");
  EXPECT_TRUE(server.CallsTo("/api/report/alive").empty());  // none before the interval came
  EXPECT_EQ(ReadFile("qgame/param"), R"({"hbInterval":2})");
  EXPECT_EQ(ReadFile("qgame/config"), R"({"ad":1})");
  ASSERT_TRUE(StepUntil([&] { return server.CallsTo("/api/report/alive").size() == 2; }));
  auto alive = server.CallsTo("/api/report/alive");
  EXPECT_EQ(alive[0].P()->ToString(), R"({"sessionId":")" + QGameCenter::sessionID() + "\"}");

  Restart(1);  // both survive a restart
  Init();
  EXPECT_EQ(published.back(), R"({"ad":1})");
  EXPECT_EQ(QGameCenter::hbInterval(), 2);
  subscription.Remove();
  world->SetPaused(true);
  world->SetPaused(false);  // resume runs Init again
  // The three are "{}" from the first Init, the configuration from the reply, and the stored one
  // after the restart. The resume would have added a fourth without Remove.
  EXPECT_EQ(published.size(), 3u);
}

TEST_F(LogTest, PauseAndResumeMarkTheTimeAndPublishTheConfigurationAgain) {
  Offline();
  int published = 0;
  auto subscription =
      QGameCenter::OnConfigInited.Subscribe([&](const JObjectPtr&) { ++published; });
  Init();
  world->SetPaused(true);
  // Pausing writes the mark at once, as the process may be ended in the background without another
  // step.
  EXPECT_EQ(engine::EngineIo::Of(*world).settings().GetString("Q_ALIVE"), std::to_string(Now()));
  world->SetPaused(false);
  EXPECT_EQ(published, 2);
}

TEST_F(LogTest, TheSettingsKeyLayoutIsMovedIntoFiles) {
  auto& prefs = engine::EngineIo::Of(*world).settings();
  std::int64_t now = Now();
  prefs.SetInt("Q_HB_INTERVAL", 7);
  prefs.SetString("Q_CONFIG", R"({"x":1})");
  prefs.SetString("Q_ALIVE", std::to_string(now - 10));
  // The old value is a comma-separated list: the id, the start in seconds, and a rest that is not
  // used.
  prefs.SetString("Q_SESSION_NOW", "oldsession," + std::to_string(now - 20) + ",ignored");
  prefs.SetString("Q_SESSION_LOG", R"([{"type":"close","sid":"older","time":5}])");
  Offline();
  Init();
  EXPECT_EQ(QGameCenter::hbInterval(), 7);
  EXPECT_EQ(QGameCenter::Config()->ToString(), R"({"x":1})");
  EXPECT_EQ(QGameCenter::sessionID(), "oldsession");  // within 30 s of its alive mark
  EXPECT_EQ(QGameCenter::sessionStart(), now - 20);
  // The session goes on, as its mark is 10 s old, so Init adds no open entry and only the moved
  // close entry is there.
  EXPECT_EQ(LoggedTypes(), std::vector<std::string>{"close"});
  // The old keys must be gone after the move, or the next start would import them over newer
  // files.
  for (const char* key : {"Q_HB_INTERVAL", "Q_CONFIG", "Q_ALIVE", "Q_SESSION_NOW", "Q_SESSION_LOG"})
    EXPECT_FALSE(prefs.HasKey(key)) << key;
}

TEST_F(LogTest, AnOldSessionValueWithoutAStartIsDropped) {
  auto& prefs = engine::EngineIo::Of(*world).settings();
  // A mark of this very second would let the session continue, so only the missing start can be
  // the reason for the new id.
  prefs.SetString("Q_ALIVE", std::to_string(Now()));
  prefs.SetString("Q_SESSION_NOW", "oldsession");
  Offline();
  Init();
  EXPECT_NE(QGameCenter::sessionID(), "oldsession");
  EXPECT_EQ(LoggedTypes(), std::vector<std::string>{"open"});
}

}  // namespace
}  // namespace backend::testing
