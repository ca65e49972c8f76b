// One table of hostile servers against every network route of the game: a game-centre call,
// the update check and a patch download. Each case must end with its outcome within a bound
// of game-clock frames (the injected clock drives every time-out), and the peak memory of the
// process (VmHWM, reset before each run) may grow only by a bound: a huge reply is refused or
// written to its file, never held whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/RegisterBackend.h"
#include "backend/gamecenter/QGameCenter.h"
#include "backend/update/UpdateManager.h"
#include "engine/io/EngineIo.h"
#include "engine/io/WebRequests.h"
#include "engine/testing/World.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/support/net/HostileBodies.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/TestCertificate.h"

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif
#else
constexpr bool kThreadSanitizer = false;
#endif

namespace {

namespace fs = std::filesystem;
using backend::testing::LoopbackServer;
using backend::testing::Reply;
using backend::testing::SeenRequest;
using QPlugin::QGameCenter::QGameCenter;
using QPlugin::Update::UpdateManager;

constexpr long long kMB = 1 << 20;
// Every time-out of these routes is 20 s of game clock; 30 s bounds each run.
constexpr int kMaxFrames = 30 * 60;
// A reply without a length is held until it passes the 16 MB cap of these routes: the string
// grows by doubling, and under the address sanitizer the freed steps stay in quarantine.
constexpr long long kBufferedMB = 4 * 16;

// A value of /proc/self/status in kB ("VmHWM", "VmRSS").
long long StatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1));
  return -1;
}

// Peak resident memory from now on: writing "5" to clear_refs restarts VmHWM at VmRSS. Where
// the kernel refuses that, the peak can't be read per run and Reset() says so.
class PeakMemory {
 public:
  bool Reset() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    start_ = StatusKb("VmRSS");
    return out.good() && StatusKb("VmHWM") - start_ < 4 * 1024;
  }
  long long GrowthMB() const { return (StatusKb("VmHWM") - start_) / 1024; }

 private:
  long long start_ = 0;
};

class Recorder : public QPlugin::Update::IUpdateListener {
 public:
  std::vector<std::string> calls;
  std::function<void()> onFindPatch;
  void OnPassUpdate() override { calls.push_back("Pass"); }
  void OnFindMainUpdate(const std::string&) override { calls.push_back("FindMain"); }
  void OnFindPatchUpdate(const std::string&, float) override {
    if (onFindPatch) onFindPatch();
  }
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string& error) override { calls.push_back("Fail " + error); }
  void OnPatchDownloadFinish() override { calls.push_back("Finish"); }
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}
  void OnError(const std::string& error) override { calls.push_back("Error " + error); }
};

enum class Route { GameCentre, Check, Download };

const char* Name(Route r) {
  return r == Route::GameCentre ? "game-centre call"
         : r == Route::Check    ? "update check"
                                : "patch download";
}

// How a case's server answers. `plain` is the http server beside the https one, for the
// redirect that would leave TLS.
using Hostility = std::function<Reply(const SeenRequest&, const LoopbackServer& plain)>;

struct Case {
  const char* name;
  Hostility reply;
  bool overTls;
  // The outcome's beginning per route: a game-centre call gives "net: ..." (transport error)
  // or "err: ..." (service error); the update routes give their listener's call.
  std::string gameCentre, check, download;
  long long memoryMB;  // the largest growth of peak memory on any route
};

Reply Drip() {
  Reply r = Reply::Generated(kMB);
  r.pieceBytes = 1;
  r.pieceDelaySeconds = 0.05;
  return r;
}

Reply Huge(bool withLength, bool chunked = false) {
  Reply r = Reply::Generated(200 * kMB);
  r.noLength = !withLength;
  r.chunked = chunked;
  return r;
}

class HostileServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    identity_ = new backend::testing::TlsIdentity(backend::testing::MakeLoopbackCertificate());
  }
  static void TearDownTestSuite() {
    delete identity_;
    identity_ = nullptr;
  }
  void SetUp() override {
    RegisterBackend();
    QGameCenter::ResetProcessState();
    data = fs::temp_directory_path() /
           ("tristack-hostile-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data);
    fs::create_directories(data);
    caFile = backend::testing::WritePemFile(data.string(), "ca.pem", identity_->certificatePem);
  }
  void TearDown() override {
    QGameCenter::ResetProcessState();
    fs::remove_all(data);
  }

  // Runs one route against `c` and returns its outcome ("" when it never ended).
  std::string Run(const Case& c, Route route, long long& growthMB) {
    LoopbackServer plain;
    plain.RoutePrefix("/", [](const SeenRequest&) { return Reply::Text(R"({"P":{}})"); });
    std::unique_ptr<LoopbackServer> tls;
    if (c.overTls) tls = std::make_unique<LoopbackServer>(*identity_);
    LoopbackServer& hostile = tls ? *tls : plain;
    Hostility reply = c.reply;
    auto hostileRoute = [&plain, reply](const SeenRequest& req) { return reply(req, plain); };
    const std::string origin = hostile.Origin();
    if (route == Route::Download) {
      hostile.Route("/api/update/check", [origin](const SeenRequest&) {
        return Reply::Text(
            R"({"P":{"Type":2,"PatchVersion":5,"URL":")" + origin +
            R"(/PatchDownload/{0}-{1}","Patches":{"Big":{"Version":1,"Size":1,"MD5":"0123456789abcdef0123456789abcdef"}}}})");
      });
      hostile.RoutePrefix("/PatchDownload/", hostileRoute);
    } else {
      hostile.RoutePrefix("/api/", hostileRoute);
    }
    const size_t plainBefore = c.overTls ? plain.RequestCount() : 0;

    fs::remove_all(data / "run");
    auto world = std::make_unique<engine::testing::World>(
        engine::testing::Options{.dataDir = (data / "run").string()});
    engine::EngineIo::Of(*world).web().SetCaFile(caFile);
    world->log();  // captured from here on
    QGameCenter::SetBaseURL(origin);
    std::string outcome;
    auto listener = std::make_shared<Recorder>();
    UpdateManager* manager = UpdateManager::Ins();
    manager->Init(12, true);
    listener->onFindPatch = [manager] { manager->GotoPatchUpdate(); };

    PeakMemory peak;
    measured = peak.Reset();
    if (route == Route::GameCentre) {
      QGameCenter::RequestAPI("Hostile.Call",
                              QPlugin::Data::Json::MakeToken<QPlugin::Data::Json::JObject>(),
                              [&outcome](const auto& netErr, const auto& err, const auto&) {
                                outcome = netErr ? "net: " + *netErr : err ? "err: " + *err : "ok";
                              });
    } else {
      manager->CheckUpdate(QGameCenter::CheckUpdateURL(), nullptr, listener);
    }
    const bool ended = backend::testing::StepUntil(
        *world,
        [&] {
          if (route != Route::GameCentre && !listener->calls.empty()) outcome = listener->calls[0];
          if (route == Route::Check && outcome.empty() &&
              world->log().Contains("not a JSON object"))
            outcome = "log: not a JSON object";
          return !outcome.empty();
        },
        kMaxFrames);
    growthMB = measured ? peak.GrowthMB() : 0;
    if (c.overTls) {
      EXPECT_EQ(plain.RequestCount(), plainBefore) << c.name << ": left TLS for plain http";
    }
    world.reset();
    QGameCenter::ResetProcessState();
    return ended ? outcome : std::string();
  }

  fs::path data;
  std::string caFile;
  bool measured = false;  // whether the last run's peak memory could be read
  static inline backend::testing::TlsIdentity* identity_ = nullptr;
};

TEST_F(HostileServerTest, EveryRouteEndsInBoundedTimeAndMemory) {
  const std::string tooLarge = "reply larger than " + std::to_string(16 * kMB) + " bytes";
  const std::string formatError = "err: Response format error!";  // an oversized reply text
  const std::string forged = "Fail digest of \"Big\" does not match its patch";
  const std::string bomb = backend::testing::RawDeflateZeros(size_t{64} << 20);
  auto refused = [](const std::string& scheme) {
    return "Protocol \"" + scheme + "\" not supported";
  };
  const Case cases[] = {
      {"silent", [](auto&, auto&) { return Reply::Hang(); }, false, "net: TimeOut", "Error TimeOut",
       "Fail TimeOut", 8},
      {"drip", [](auto&, auto&) { return Drip(); }, false, "net: TimeOut", "Error TimeOut",
       "Fail TimeOut", 8},
      {"200 MB with a length", [](auto&, auto&) { return Huge(true); }, false, formatError,
       "Error " + tooLarge, forged, 8},
      {"200 MB without a length", [](auto&, auto&) { return Huge(false); }, false, formatError,
       "Error " + tooLarge, forged, kBufferedMB},
      {"200 MB chunked", [](auto&, auto&) { return Huge(false, true); }, false, formatError,
       "Error " + tooLarge, forged, kBufferedMB},
      {"cut short",
       [](auto&, auto&) {
         Reply r = Reply::Generated(kMB);
         r.dropAfterBytes = 1000;
         return r;
       },
       false, "net: transfer closed", "Error transfer closed", "Fail transfer closed", 8},
      {"reset",
       [](auto&, auto&) {
         Reply r = Reply::Generated(kMB);
         r.resetAfterBytes = 1000;
         return r;
       },
       false, "net: Recv failure", "Error Recv failure", "Fail Recv failure", 8},
      {"raw-deflate bomb",
       [&bomb](auto&, auto&) {
         Reply r = Reply::Text(bomb);
         r.headers.emplace_back("Content-Encoding", "deflate");
         return r;
       },
       false, formatError, "log: not a JSON object", forged, kBufferedMB},
      {"redirect to a local file",
       [](auto&, auto&) { return Reply::Redirect("file:///etc/passwd"); }, false, "net: ", "Error ",
       "Fail ", 8},
      {"redirect from https to http",
       [](const SeenRequest& req, const LoopbackServer& plain) {
         return Reply::Redirect(plain.Origin() + req.target);
       },
       true, "net: " + refused("http"), "Error " + refused("http"), "Fail " + refused("http"), 8},
  };
  for (const Case& c : cases) {
    for (Route route : {Route::GameCentre, Route::Check, Route::Download}) {
      long long growthMB = 0;
      const std::string outcome = Run(c, route, growthMB);
      const std::string& want = route == Route::GameCentre ? c.gameCentre
                                : route == Route::Check    ? c.check
                                                           : c.download;
      EXPECT_EQ(outcome.substr(0, want.size()), want)
          << c.name << " / " << Name(route) << ": " << outcome;
      EXPECT_TRUE(measured) << "the peak memory can't be restarted (/proc/self/clear_refs)";
      // ThreadSanitizer's shadow memory multiplies every allocation's footprint: its run checks
      // the races, the other builds the memory bounds.
      if (!kThreadSanitizer) {
        EXPECT_LE(growthMB, c.memoryMB) << c.name << " / " << Name(route);
      }
      RecordProperty(std::string(c.name) + " / " + Name(route),
                     outcome + " (" + std::to_string(growthMB) + " MB)");
    }
  }
}

// A redirect chain that reaches https never comes back to http, however it started.
TEST_F(HostileServerTest, ARedirectChainNeverLeavesHttpsAgain) {
  LoopbackServer plain;
  LoopbackServer tls(*identity_);
  plain.Route("/start",
              [&tls](const SeenRequest&) { return Reply::Redirect(tls.Origin() + "/on"); });
  tls.Route("/on",
            [&plain](const SeenRequest&) { return Reply::Redirect(plain.Origin() + "/off"); });
  plain.Route("/off", [](const SeenRequest&) { return Reply::Text("leaked"); });
  engine::WebRequestOptions o;
  o.url = plain.Origin() + "/start";
  o.caFile = caFile;
  auto www = engine::WebRequests::SendBlocking(o);
  EXPECT_EQ(www->Error(), "refused a redirect from https to http");
  EXPECT_EQ(www->Text(), "");
  std::vector<std::string> paths;
  for (const auto& r : plain.Requests()) paths.push_back(r.path);
  EXPECT_EQ(paths, std::vector<std::string>{"/start"});
}

}  // namespace
