// The client's connection against the loopback server: the persistent object, pings and their
// round trip, silence and request time-outs, drops, kills, oversized frames, the connect
// time-out, the reconnect cadence, disabling, the user's Close and bad addresses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/backend/rpc/WsClientFixture.h"

namespace backend::testing {
namespace {

TEST_F(WsClientTest, CreateMakesAnObjectNamedWsClientKeptAcrossSceneLoads) {
  EXPECT_EQ(client->name(), "WsClient");
  EXPECT_EQ(client->object().sceneId(), 0);
  EXPECT_FALSE(client->IsConnected());
}

TEST_F(WsClientTest, ConnectingLogsAndRaisesOnConnected) {
  int connected = 0;
  client->OnConnected.AddListener([&] { ++connected; });
  ConnectAndWait();
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(client->ConnTry(), 0);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, "[WS] 已连接到服务器"));
}

// The fixture's server would answer a ping at once, so its pings are left unanswered here and Ping
// stays 0 until the hand-written Pong arrives.
TEST_F(WsClientTest, PingsGoOutEverySecondAndThePongGivesTheRoundTrip) {
  client->AutoPing = true;
  answerPings = false;
  ConnectAndWait();
  // Connecting takes frames of no clock time, so the clock still stood at 0 and these are twelve
  // frames of 0.25 s. Each ping carries its send time in milliseconds: 1000, 2000, 3000.
  Advance(3);  // the clock reads 3
  ASSERT_TRUE(Pump([&] { return Frames(true).size() == 3; }));
  std::vector<long long> sent;
  for (auto& f : Frames(true)) sent.push_back(f->At("P")->AsLong());
  EXPECT_EQ(sent, (std::vector<long long>{1000, 2000, 3000}));

  // The clock moves to 3.5, short of the fourth ping. The Pong hands back 3000, and 3500 - 3000
  // gives a round trip of 500 ms.
  Advance(0.5);
  ServerSends(R"({"T":"Pong","P":3000})");
  ASSERT_TRUE(Pump([&] { return client->Ping != 0; }));
  EXPECT_EQ(client->Ping, 500);
}

TEST_F(WsClientTest, TheServersPingIsAnsweredWithItsOwnValue) {
  ConnectAndWait();
  ServerSends(R"({"T":"Ping","P":12345})");
  // Frames() drops pings but keeps pongs, so the single frame waited for is the client's answer.
  ASSERT_TRUE(Pump([&] { return Frames().size() == 1; }));
  EXPECT_EQ(Frames()[0]->ToString(), R"({"T":"Pong","P":12345})");
}

// The silence limit has to run from the opening as well as from a received frame; otherwise a
// server that never speaks would hold the connection for ever.
TEST_F(WsClientTest, ASilentServerIsLeftEvenBeforeItsFirstFrame) {
  client->AutoPing = true;
  answerPings = false;
  ConnectAndWait();
  const double opened = Now();
  // Advance moves in whole frames of 0.25 s, so this stops one frame short of the limit and the
  // next call lands on it. PING_TIMEOUT must stay a multiple of 0.25 for the exact comparison
  // below.
  Advance(WsClient::PING_TIMEOUT - 0.25);
  EXPECT_TRUE(client->IsConnected());
  Advance(0.25);
  EXPECT_FALSE(client->IsConnected());
  EXPECT_DOUBLE_EQ(Now() - opened, WsClient::PING_TIMEOUT);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "[WS] 心跳超时，连接断开"));
  // No frame ever arrived here, and the closing line is the one for a failed connection. The next
  // test receives a push first and expects the line for a lost connection instead.
  ASSERT_TRUE(Pump([&] { return world.log().Contains("[WS] 连接失败"); }));
}

TEST_F(WsClientTest, SilenceAfterTheLastFrameClosesTheConnection) {
  ConnectAndWait();
  // If the limit ran from the opening alone, the client would be gone by the first check below,
  // which falls at 10 + PING_TIMEOUT - 0.25 seconds.
  Advance(10);
  ServerSends(R"({"T":"Push","ID":1,"A":"No.Such"})");
  // The push must be read before the clock moves again, or the silence would not be counted from
  // this moment.
  ASSERT_TRUE(Pump([&] { return world.log().Contains("[WS] << No.Such #1"); }));
  Advance(WsClient::PING_TIMEOUT - 0.25);
  EXPECT_TRUE(client->IsConnected());
  Advance(0.25);
  EXPECT_FALSE(client->IsConnected());
  ASSERT_TRUE(Pump([&] { return world.log().Contains("[WS] 连接已断开"); }));
}

TEST_F(WsClientTest, ARequestWithoutAReplyTimesOut) {
  answerRequests = false;
  ConnectAndWait();
  Replies replies;
  client->Req("Slow.Call", nullptr, replies.Record(world));
  const double sent = Now();
  // The server keeps talking, so the connection itself stays.
  for (int i = 1; i <= 2; ++i) {
    Advance(10);
    ServerSends(R"({"T":"Push","ID":)" + std::to_string(i) + R"(,"A":"Keep.Alive"})");
    ASSERT_TRUE(Pump([&] { return world.log().Contains("Keep.Alive #" + std::to_string(i)); }));
  }
  // The two pushes took 20 s, so this stops one frame before the request's limit. What remains
  // after the second push must be shorter than PING_TIMEOUT, or the connection would close first
  // and the request would fail as offline, not as timed out.
  Advance(WsClient::REQ_TIMEOUT - 20 - 0.25);
  EXPECT_TRUE(replies.got.empty());
  Advance(0.25);
  ASSERT_EQ(replies.got.size(), 1u);
  EXPECT_EQ(replies.got[0].error, std::string(WsClient::ERR_TIMEOUT));
  EXPECT_TRUE(replies.got[0].netErr);
  EXPECT_DOUBLE_EQ(replies.got[0].at - sent, WsClient::REQ_TIMEOUT);
  EXPECT_TRUE(client->IsConnected());

  // The timed-out request had ID 1. Its entry is gone by now, so the late reply is logged as
  // unknown and the callback does not run a second time.
  ServerSends(R"({"T":"Resp","ID":1,"P":"late"})");
  ASSERT_TRUE(Pump([&] { return world.log().Contains("收到未知请求ID 1 的回复"); }));
  EXPECT_EQ(replies.got.size(), 1u);
}

TEST_F(WsClientTest, ADroppedConnectionFailsWhatWasWaitingAndReconnects) {
  answerRequests = false;
  int closed = 0;
  client->OnClosed.AddListener([&] { ++closed; });
  ConnectAndWait();
  Replies replies;
  client->Req("Slow.Call", nullptr, replies.Record(world));
  ServerSends(R"({"T":"Push","ID":1,"A":"No.Such"})");
  // The drop must find the request already sent and still waiting, so the test first sees it
  // arrive at the server.
  ASSERT_TRUE(Pump([&] { return Frames().size() == 1 && client->NowReqID() == 1; }));
  ASSERT_TRUE(Pump([&] { return world.log().Contains("[WS] << No.Such"); }));
  server.Drop();
  ASSERT_TRUE(Pump([&] { return !replies.got.empty(); }));
  // The clock has not moved since the request, so this failure can only come from the drop and not
  // from the request time-out.
  EXPECT_EQ(replies.got[0].error, std::string(WsClient::ERR_OFFLINE));
  EXPECT_TRUE(replies.got[0].netErr);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(world.log().Contains("[WS] 连接已断开"));
  EXPECT_TRUE(client->ReconnectScheduled());
  Advance(WsClient::RECON_INTERVAL);
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  // The first connection and one reconnect make two attempts.
  EXPECT_EQ(server.AttemptCount(), 2u);
}

TEST_F(WsClientTest, AServerThatClosesProperlyIsReconnectedOnlyWithAutoReconnect) {
  for (bool autoReconnect : {true, false}) {
    SCOPED_TRACE(autoReconnect);
    client->AutoReconnect = autoReconnect;
    ConnectAndWait();
    int closed = 0;
    const int listener = client->OnClosed.AddListener([&] { ++closed; });
    server.CloseConnection();
    ASSERT_TRUE(Pump([&] { return closed == 1; }));
    EXPECT_EQ(client->ReconnectScheduled(), autoReconnect);
    // The listener refers to this round's `closed`; left in place, it would write to a dead
    // variable in the second round.
    client->OnClosed.RemoveListener(listener);
    // In the first round a reconnect is pending. Closing cancels it, so the second round begins
    // with its own Connect.
    client->Close();
  }
}

TEST_F(WsClientTest, ARequestWhileOfflineFailsAtOnceAndConnects) {
  Replies replies;
  client->Req("Echo.A", nullptr, replies.Record(world));
  // No frame runs between Req and this check, so the callback must have been called before Req
  // returned.
  ASSERT_EQ(replies.got.size(), 1u);
  EXPECT_EQ(replies.got[0].error, std::string(WsClient::ERR_OFFLINE));
  EXPECT_TRUE(replies.got[0].netErr);
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  // The failed request itself started the connection; the test never calls Connect.
  EXPECT_EQ(server.AttemptCount(), 1u);
}

TEST_F(WsClientTest, AKillClosesTheConnectionWithTheServersReason) {
  std::vector<std::string> reasons;
  client->OnServerKill.AddListener([&](const std::string& r) { reasons.push_back(r); });
  ConnectAndWait();
  ServerSends(R"({"T":"Kill","R":"maintenance"})");
  ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
  EXPECT_EQ(reasons, (std::vector<std::string>{"maintenance"}));
  EXPECT_TRUE(world.log().Contains("服务器要求断开连接：maintenance"));
  // The test leaves AutoReconnect at its default, which therefore has to be on.
  ASSERT_TRUE(Pump([&] { return client->ReconnectScheduled(); }));  // like any other close
}

TEST_F(WsClientTest, AThrowingOnClosedHandlerDoesNotStopTheReconnect) {
  // The exception must be caught and logged by the client's side; if it escaped, the step that
  // schedules the reconnect could be skipped.
  client->OnClosed.AddListener([] { throw std::runtime_error("listener broke"); });
  ConnectAndWait();
  server.Drop();
  ASSERT_TRUE(Pump([&] { return client->ReconnectScheduled(); }));
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "listener broke"));
}

TEST_F(WsClientTest, DestroyingTheClientEndsItsConnection) {
  answerRequests = false;
  ConnectAndWait();
  Replies replies;
  client->Req("Slow.Call", nullptr, replies.Record(world));
  ASSERT_TRUE(Pump([&] { return Frames().size() == 1; }));
  world.Destroy(&client->object());
  // The object is destroyed, so the fixture's pointer must not be used from here on.
  client = nullptr;
  ASSERT_TRUE(Pump([&] { return server.OpenCount() == 0; }));
  // The wait is twice the longer reconnect interval, so a timer that outlived the client would
  // show up as a second attempt.
  Advance(2 * WsClient::RECON_INTERVAL2);
  Settle();
  EXPECT_EQ(server.AttemptCount(), 1u);
  EXPECT_TRUE(replies.got.empty());  // nothing is called back into a client that is gone
}

TEST_F(WsClientTest, AFrameOverTheSizeCapIsRefusedAndTheConnectionCloses) {
  answerRequests = false;
  ConnectAndWait();
  Replies replies;
  client->Req("Slow.Call", nullptr, replies.Record(world));
  // One byte over the cap is enough. The text is not JSON either, but the log line and the close
  // code show that the size decided.
  server.Send(std::string(QPlugin::RPC::WsTransport::kMaxFrameBytes + 1, 'x'));
  ASSERT_TRUE(Pump([&] { return !replies.got.empty(); }));
  EXPECT_EQ(replies.got[0].error, std::string(WsClient::ERR_OFFLINE));
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "bytes was refused"));
  // -1 stands for no close code seen yet; the close frame needs some network time to reach the
  // server.
  ASSERT_TRUE(Pump([&] { return server.LastCloseCode() != -1; }));
  EXPECT_EQ(server.LastCloseCode(), 1009);  // "too big"
}

TEST_F(WsClientTest, AFrameJustUnderTheCapArrives) {
  ConnectAndWait();
  // The 64 bytes leave room for the JSON around the text. That takes 42 bytes before it and 3
  // after, so the whole frame ends 19 bytes under the cap.
  const std::string big(QPlugin::RPC::WsTransport::kMaxFrameBytes - 64, 'y');
  ServerSends(R"({"T":"Req","ID":1,"A":"No.Such","P":{"b":")" + big + R"("}})");
  // A reply with the same ID proves that the frame was received whole and parsed, though the
  // action itself is unknown.
  ASSERT_TRUE(Pump([&] { return ReplyTo(1) != nullptr; }));
  EXPECT_TRUE(client->IsConnected());
}

TEST_F(WsClientTest, AConnectionThatNeverOpensIsGivenUp) {
  server.SetAccept(WsAccept::Hang);
  client->Connect();
  // The clock stands still until the server has seen the attempt, so the time-out is measured from
  // the moment of Connect.
  ASSERT_TRUE(Pump([&] { return server.AttemptCount() == 1; }));
  Advance(WsClient::CONNECT_TIMEOUT - 0.25);
  EXPECT_FALSE(client->IsConnected());
  EXPECT_FALSE(world.log().Contains("[WS] 连接失败"));
  Advance(0.25);
  ASSERT_TRUE(Pump([&] { return world.log().Contains("[WS] 连接失败"); }));
  EXPECT_TRUE(client->ReconnectScheduled());
}

TEST_F(WsClientTest, AClosedPortIsAFailedConnection) {
  std::string url;
  {
    // This server takes a port and gives it up at the end of the block, which leaves an address
    // where nothing listens.
    LoopbackWsServer gone;
    url = gone.Url();
  }
  client->URL = url;
  // Without this a reconnect would be scheduled after the failure, and the last check could not
  // hold.
  client->AutoReconnect = false;
  int closed = 0;
  client->OnClosed.AddListener([&] { ++closed; });
  client->Connect();
  ASSERT_TRUE(Pump([&] { return closed == 1; }));
  EXPECT_TRUE(world.log().Contains("[WS] 连接失败"));
  EXPECT_FALSE(client->ReconnectScheduled());
}

TEST_F(WsClientTest, ReconnectsEverySecondThirtyTimesThenEveryThirtySeconds) {
  server.SetAccept(WsAccept::Refuse);
  // Starting at 1 instead of 0 shows that the attempts are stamped with the test's clock and not
  // with a default of zero.
  Advance(1);
  client->Connect();
  // The clock moves in quarter seconds; after each attempt it stands until the server has
  // seen the attempt and the client has scheduled the next one.
  int tries = 0;
  for (int frame = 0; frame < 2000 && tries < 33; ++frame) {
    if (client->ConnTry() != tries) {
      tries = client->ConnTry();  // never opened: every attempt counts
      // Both conditions are needed: the server must stamp the attempt before time moves on, and
      // the next interval must start from this same moment.
      ASSERT_TRUE(Pump([&] {
        return server.AttemptCount() == static_cast<size_t>(tries) && client->ReconnectScheduled();
      }));
    }
    if (tries < 33) Advance(0.25);
  }
  std::vector<double> at;
  for (const WsAttempt& a : server.Attempts()) at.push_back(a.at);
  ASSERT_EQ(at.size(), 33u);
  EXPECT_EQ(at[0], 1.0);
  // Gap i lies between attempts i and i + 1, so the short interval covers the first RECON_TRY - 1
  // gaps. Quarter seconds are exact in a double, which allows the plain equality.
  for (size_t i = 1; i < at.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(at[i] - at[i - 1], i < static_cast<size_t>(WsClient::RECON_TRY)
                                     ? WsClient::RECON_INTERVAL
                                     : WsClient::RECON_INTERVAL2);
  }
}

TEST_F(WsClientTest, AnOpeningResetsTheAttemptCount) {
  server.SetAccept(WsAccept::Refuse);
  client->Connect();
  ASSERT_TRUE(Pump([&] { return client->ReconnectScheduled(); }));
  Advance(1);
  // Two refused attempts bring the count to 2, so the later 0 must come from the opening and not
  // from a count that never rose.
  ASSERT_TRUE(Pump([&] { return server.AttemptCount() == 2 && client->ReconnectScheduled(); }));
  EXPECT_EQ(client->ConnTry(), 2);
  server.SetAccept(WsAccept::Open);
  Advance(1);
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  EXPECT_EQ(client->ConnTry(), 0);
}

TEST_F(WsClientTest, DisablingStopsReconnectingAndForgetsTheAttempts) {
  server.SetAccept(WsAccept::Refuse);
  client->Connect();
  ASSERT_TRUE(Pump([&] { return client->ReconnectScheduled(); }));
  Advance(1);
  ASSERT_TRUE(Pump([&] { return server.AttemptCount() == 2 && client->ReconnectScheduled(); }));
  client->SetEnabled(false);
  EXPECT_FALSE(client->ReconnectScheduled());
  EXPECT_EQ(client->ConnTry(), 0);
  // This is long enough for either reconnect interval to run out, so a timer left behind by
  // disabling would make a third attempt.
  Advance(2 * WsClient::RECON_INTERVAL2);
  Settle();
  EXPECT_EQ(server.AttemptCount(), 2u);
}

TEST_F(WsClientTest, DisablingAnOpenClientClosesItForGood) {
  // Unlike the previous test, this one disables a client whose connection is open: the socket has
  // to close and the closing must not schedule a reconnect.
  ConnectAndWait();
  client->SetEnabled(false);
  ASSERT_TRUE(Pump([&] { return server.OpenCount() == 0; }));
  Advance(2 * WsClient::RECON_INTERVAL2);
  Settle();
  EXPECT_EQ(server.AttemptCount(), 1u);
}

TEST_F(WsClientTest, TheUsersCloseDoesNotReconnectUntilConnectIsCalled) {
  ConnectAndWait();
  // IsConnected turns false at once, while the end of the connection is logged only some frames
  // later.
  client->Close();
  EXPECT_FALSE(client->IsConnected());
  ASSERT_TRUE(Pump([&] { return world.log().Contains("[WS] 连接失败"); }));
  Replies replies;
  // After the user's Close a request must not open the connection, as it does for a client that
  // was never closed. Only Connect lifts this.
  client->Req("Echo.A", nullptr, replies.Record(world));  // fails, and starts nothing
  ASSERT_EQ(replies.got.size(), 1u);
  EXPECT_EQ(replies.got[0].error, std::string(WsClient::ERR_OFFLINE));
  Advance(2 * WsClient::RECON_INTERVAL2);
  Settle();
  EXPECT_EQ(server.AttemptCount(), 1u);
  EXPECT_FALSE(client->ReconnectScheduled());

  client->Connect();
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  EXPECT_EQ(server.AttemptCount(), 2u);
}

TEST_F(WsClientTest, CloseCancelsAScheduledReconnect) {
  server.SetAccept(WsAccept::Refuse);
  client->Connect();
  ASSERT_TRUE(Pump([&] { return client->ReconnectScheduled(); }));
  client->Close();
  EXPECT_FALSE(client->ReconnectScheduled());
  // Five seconds pass the short reconnect interval several times over, so a timer still running
  // would be seen as a second attempt.
  Advance(5);
  Settle();
  EXPECT_EQ(server.AttemptCount(), 1u);
}

TEST_F(WsClientTest, BadAddressesAreRefusedAndDisableTheClient) {
  const std::string port = std::to_string(server.Port());
  // Each entry breaks one rule: another scheme, a missing host, a port above 65535, a space in the
  // host, a fragment, or user information.
  const std::vector<std::string> bad = {"",
                                        "http://127.0.0.1:" + port + "/",
                                        "wss://127.0.0.1:" + port + "/",
                                        "ws://",
                                        "ws://:80/",
                                        "ws://127.0.0.1:99999/",
                                        "ws://a b/",
                                        "ws://127.0.0.1:" + port + "/#frag",
                                        "ws://user@127.0.0.1/"};
  for (const std::string& url : bad) {
    SCOPED_TRACE(url);
    // The log is cleared so that the error found below belongs to this address and not to an
    // earlier round.
    world.log().Clear();
    // The round before left the client disabled.
    client->SetEnabled(true);
    client->URL = url;
    client->Connect();
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "[WS] URL错误:" + url));
    EXPECT_FALSE(client->enabled());
    EXPECT_EQ(client->ConnTry(), 0);
  }
  Settle();
  EXPECT_EQ(server.AttemptCount(), 0u);

  client->URL = "WS://127.0.0.1:" + port + "/rpc?x=1";  // the scheme in any case
  // The last bad address disabled the client and nothing here enables it again, so Connect has to
  // do that itself.
  client->Connect();
  EXPECT_TRUE(client->enabled());
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
}

}  // namespace
}  // namespace backend::testing
