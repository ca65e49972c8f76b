// HttpManager against a loopback server: replies and errors, the real-time time-out reported
// once, requests that never time out, the progress call after the end, and the queue walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/http/HttpManager.h"
#include "engine/io/EngineIo.h"
#include "engine/testing/World.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/support/net/LoopbackServer.h"

namespace {

using backend::testing::LoopbackServer;
using backend::testing::Reply;
using backend::testing::StepUntil;
using QPlugin::WWWForm;
using QPlugin::Http::HttpManager;

// What the callbacks of one request have seen. Record and RecordProgress keep a reference to it,
// so it must stay alive until the request has made its last call. progressAfterDone counts the
// progress calls that come once calls is above zero.
struct Outcome {
  int calls = 0;
  std::optional<std::string> error;
  std::string text;
  std::vector<float> progress;
  int progressAfterDone = 0;
};

// Reads www without a null check, so a test using it also requires that a request object is passed
// on failure: the refused connection and the time-out below both go through here. The text is
// copied, so it can be compared after the request is gone.
QPlugin::Http::OnHttpResponse Record(Outcome& o) {
  return [&o](const std::optional<std::string>& error, const engine::WebRequestPtr& www) {
    ++o.calls;
    o.error = error;
    o.text = std::string(www->Text());
  };
}

QPlugin::Http::OnProgress RecordProgress(Outcome& o) {
  return [&o](float p) {
    o.progress.push_back(p);
    // Depends on Record having been given the same Outcome, since only Record raises calls.
    if (o.calls > 0) ++o.progressAfterDone;
  };
}

class HttpManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Route("/hello", [](const auto&) { return Reply::Text("hi there"); });
    // Echoes method, content type and body in one string, so a test can check what was sent by
    // comparing the reply text.
    server.Route("/form", [](const auto& req) {
      return Reply::Text(req.method + " " + req.Header("content-type") + " " + req.body);
    });
    server.Route("/missing", [](const auto&) { return Reply::NotFound(); });
    server.Route("/hang", [](const auto&) { return Reply::Hang(); });
  }
  LoopbackServer server;  // outlives the World, whose requests it may still hold
  engine::testing::World world;
};

TEST_F(HttpManagerTest, AGetReportsNoErrorAndTheReplyThenOneLastProgress) {
  Outcome o;
  HttpManager::SimpleGet(server.Origin() + "/hello", Record(o), RecordProgress(o));
  ASSERT_TRUE(StepUntil(world, [&] { return o.calls > 0; }));
  EXPECT_EQ(o.error, std::nullopt);
  EXPECT_EQ(o.text, "hi there");
  // The response callback comes first and one progress call of 1.0 follows it. Code that closes a
  // progress display in the response callback still gets that last call.
  EXPECT_EQ(o.progressAfterDone, 1);
  EXPECT_FLOAT_EQ(o.progress.back(), 1.0f);
  // Three more frames show that the finished request has left the queue and is not reported again.
  world.Steps(3);
  EXPECT_EQ(o.calls, 1);
  EXPECT_EQ(o.progressAfterDone, 1);
  EXPECT_EQ(HttpManager::Instance().QueuedCount(), 0u);
  EXPECT_EQ(HttpManager::Instance().name(), "HttpManager(Auto)");
}

TEST_F(HttpManagerTest, AFormPostSendsTheFieldsFormEncoded) {
  Outcome o;
  WWWForm form;
  form.AddField("P", "a b+c");
  form.AddField("n", std::int64_t{7});
  HttpManager::SimplePost(server.Origin() + "/form", form, Record(o));
  ASSERT_TRUE(StepUntil(world, [&] { return o.calls > 0; }));
  EXPECT_EQ(o.error, std::nullopt);
  // A space is sent as "+", so a real "+" has to become %2B to stay distinct: "a b+c" gives
  // a+b%2Bc. Fields keep the order in which they were added, and the integer is written in
  // decimal.
  EXPECT_EQ(o.text, "POST application/x-www-form-urlencoded P=a+b%2Bc&n=7");
}

TEST_F(HttpManagerTest, HttpAndTransportFailuresReachTheCallbackAsTheirText) {
  Outcome missing, refused;
  HttpManager::SimpleGet(server.Origin() + "/missing", Record(missing));
  HttpManager::SimpleGet("http://127.0.0.1:1/nothing-listens", Record(refused));
  ASSERT_TRUE(StepUntil(world, [&] { return missing.calls > 0 && refused.calls > 0; }));
  EXPECT_EQ(missing.error, "HTTP 404 Not Found");
  // A reply with an error status still delivers its body, next to the error text.
  EXPECT_EQ(missing.text, "not found");
  ASSERT_TRUE(refused.error.has_value());
  // The wording of a refused connection comes from the transport, so only its presence is checked.
  EXPECT_FALSE(refused.error->empty());
}

TEST_F(HttpManagerTest, ASilentPeerTimesOutOnceInRealTimeAndIsStopped) {
  Outcome o;
  world.SetTimeScale(0);  // the game clock stands still; the time-out runs on real time
  HttpManager::SimplePost(server.Origin() + "/hang", WWWForm(), Record(o), RecordProgress(o));
  // The request has to reach the server before time is counted, otherwise the steps below could
  // end it while it is still connecting.
  ASSERT_TRUE(StepUntil(world, [&] { return server.RequestCount() == 1; }));
  // After 19 steps of 1.0 the request still waits, and after 21 it has ended, so the limit
  // SimplePost applies by itself lies between them. The gap leaves room for the little time spent
  // in StepUntil.
  world.Steps(19, 1.0);
  EXPECT_EQ(o.calls, 0);
  world.Steps(2, 1.0);
  EXPECT_EQ(o.calls, 1);
  EXPECT_EQ(o.error, std::string(HttpManager::TIMEOUT_ERROR));
  EXPECT_EQ(o.progressAfterDone, 1);
  EXPECT_EQ(engine::EngineIo::Of(world).web().Running(), 0u);  // the transfer was stopped
  // Runs for longer than a whole further limit, so a second report of the same time-out would show
  // up here.
  world.Steps(30, 1.0);
  EXPECT_EQ(o.calls, 1);
  EXPECT_EQ(o.progressAfterDone, 1);
}

TEST_F(HttpManagerTest, TimeOutsOfZeroOrLessNeverEnd) {
  Outcome zero, negative;
  HttpManager::Get(server.Origin() + "/hang", Record(zero), {}, 0);
  HttpManager::Get(server.Origin() + "/hang", Record(negative), {}, -1);
  ASSERT_TRUE(StepUntil(world, [&] { return server.RequestCount() == 2; }));
  // 100 steps of 60.0 make 6000 seconds, far beyond the limit of the test above, and both requests
  // are still queued afterwards.
  world.Steps(100, 60.0);
  EXPECT_EQ(zero.calls, 0);
  EXPECT_EQ(negative.calls, 0);
  EXPECT_EQ(HttpManager::Instance().QueuedCount(), 2u);
}

TEST_F(HttpManagerTest, ARequestQueuedByACallbackIsVisitedInTheSameFrame) {
  // -1 stands for "not yet", as frame counts are not negative.
  int64_t doneFrame = -1, firstProgressFrame = -1;
  HttpManager::SimpleGet(server.Origin() + "/hello",
                         [&](const std::optional<std::string>&, const engine::WebRequestPtr&) {
                           doneFrame = world.time().frameCount;
                           // Queued from inside the response callback, while the manager is still
                           // walking its queue. The response callback may be left empty, and the
                           // silent route keeps the request alive so that progress calls are what
                           // it produces.
                           HttpManager::SimpleGet(server.Origin() + "/hang", {}, [&](float) {
                             if (firstProgressFrame < 0)
                               firstProgressFrame = world.time().frameCount;
                           });
                         });
  ASSERT_TRUE(StepUntil(world, [&] { return doneFrame >= 0; }));
  // Equal frames mean that the walk reaches entries added during it. A walk over a copy of the
  // queue, or up to a size read beforehand, would give doneFrame + 1.
  EXPECT_EQ(firstProgressFrame, doneFrame);
}

TEST_F(HttpManagerTest, AThrowingCallbackEndsTheWalkAndTheRestComeNextFrame) {
  HttpManager& manager = HttpManager::Instance();
  manager.SetEnabled(false);  // let both finish before the manager looks
  Outcome second;
  int thrown = 0;
  auto a = HttpManager::SimpleGet(server.Origin() + "/hello", [&](const std::optional<std::string>&,
                                                                  const engine::WebRequestPtr&) {
    ++thrown;
    throw std::runtime_error("handler failed");
  });
  auto b = HttpManager::SimpleGet(server.Origin() + "/hello", Record(second));
  // The transfers finish without the manager, so its next walk finds both completed, with the
  // throwing one in front.
  ASSERT_TRUE(StepUntil(world, [&] { return a->IsDone() && b->IsDone(); }));
  manager.SetEnabled(true);
  world.Step();
  EXPECT_EQ(thrown, 1);
  // The exception ends this frame's walk before the second request is looked at. It is logged as
  // an error and does not leave world.Step().
  EXPECT_EQ(second.calls, 0);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "handler failed"));
  world.Step();
  // The throwing request is not called again, so it must leave the queue even though its callback
  // failed. If it stayed, it would throw each frame and the second request would not be reached.
  EXPECT_EQ(thrown, 1);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(manager.QueuedCount(), 0u);
}

TEST_F(HttpManagerTest, ADownloadInSlowPiecesReportsRisingProgressAndACutOneFails) {
  std::string file(64 * 1024, 'p');
  server.Route("/file", [&](const auto&) {
    Reply r = Reply::Text(file);
    // 64 KiB in pieces of 8 KiB makes 8 pieces, sent 0.01 seconds apart, so the download spreads
    // over several frames and progress has values between start and end.
    r.pieceBytes = 8 * 1024;
    r.pieceDelaySeconds = 0.01;
    return r;
  });
  server.Route("/cut", [&](const auto&) {
    Reply r = Reply::Text(file);
    // Closes after 1000 of 65536 bytes, so the client has a reply that started well but is
    // incomplete.
    r.dropAfterBytes = 1000;
    return r;
  });
  Outcome whole, cut;
  // A time-out of 0 switches the limit off for both, so the error of the cut download can only
  // come from the lost connection.
  HttpManager::Get(server.Origin() + "/file", Record(whole), RecordProgress(whole), 0);
  HttpManager::Get(server.Origin() + "/cut", Record(cut), {}, 0);
  ASSERT_TRUE(StepUntil(world, [&] { return whole.calls > 0 && cut.calls > 0; }));
  EXPECT_EQ(whole.error, std::nullopt);
  EXPECT_EQ(whole.text, file);
  // Equal neighbours pass: progress may stand still between frames but must not fall.
  EXPECT_TRUE(std::is_sorted(whole.progress.begin(), whole.progress.end()));
  EXPECT_FLOAT_EQ(whole.progress.back(), 1.0f);
  ASSERT_TRUE(cut.error.has_value());
  EXPECT_FALSE(cut.error->empty());
}

}  // namespace
