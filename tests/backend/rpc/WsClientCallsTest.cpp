// The client's calls against the loopback server: the queue's order, calls past the queue, ids,
// the server's requests and pushes, replies nobody waits for, callbacks and handlers that throw,
// what the traffic log says, and enciphered frames.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/backend/rpc/WsClientFixture.h"

namespace backend::testing {
namespace {

using QPlugin::RPC::RPCReqPtr;

TEST_F(WsClientTest, QueuedRequestsWaitForTheReplyBeforeThem) {
  // The fixture's server now stays silent, so the test decides when a reply comes and can look at
  // the queue in between.
  answerRequests = false;
  ConnectAndWait();
  Replies replies;
  client->Req("Q.A", nullptr, replies.Record(world));
  client->Req("Q.B", nullptr, replies.Record(world));
  client->Push("Q.C");
  ASSERT_TRUE(Pump([&] { return Frames().size() == 1; }));
  // Leaves time for a frame that should not have been sent to arrive; without it the check below
  // could pass too early.
  Settle();
  EXPECT_EQ(Actions(), (std::vector<std::string>{"Q.A"}));

  // IDs start at 1 in the order of the calls, so this answers Q.A and lets Q.B go out.
  ServerSends(R"({"T":"Resp","ID":1,"P":"a"})");
  ASSERT_TRUE(Pump([&] { return Frames().size() == 2; }));
  Settle();
  EXPECT_EQ(Actions(), (std::vector<std::string>{"Q.A", "Q.B"}));  // the push waits behind B
  ASSERT_EQ(replies.got.size(), 1u);
  EXPECT_EQ(replies.got[0].ret, "a");

  // An error reply frees the queue just as a result does. The push behind Q.B then leaves without
  // waiting for anything more.
  ServerSends(R"({"T":"Resp","ID":2,"E":"no"})");
  ASSERT_TRUE(Pump([&] { return Frames().size() == 3; }));
  EXPECT_EQ(Actions(), (std::vector<std::string>{"Q.A", "Q.B", "Q.C"}));
  ASSERT_EQ(replies.got.size(), 2u);
  EXPECT_EQ(replies.got[1].error, "no");
  // The peer answered, so this is an error of the call and not of the connection.
  EXPECT_FALSE(replies.got[1].netErr);
  EXPECT_EQ(client->QueuedCount(), 0u);
}

TEST_F(WsClientTest, PushesQueuedAloneGoOutTogether) {
  // A push has no reply to wait for, so it does not hold back the one behind it. Pushes draw their
  // IDs from the same counter as requests.
  ConnectAndWait();
  client->Push("P.A", Param(R"({"n":1})"));
  client->Push("P.B");
  client->Push("P.C");
  ASSERT_TRUE(Pump([&] { return Frames().size() == 3; }));
  EXPECT_EQ(Actions(), (std::vector<std::string>{"P.A", "P.B", "P.C"}));
  auto frames = Frames();
  EXPECT_EQ(frames[0]->ToString(), R"({"T":"Push","ID":1,"A":"P.A","P":{"n":1}})");
  EXPECT_EQ(frames[1]->ToString(), R"({"T":"Push","ID":2,"A":"P.B"})");
}

TEST_F(WsClientTest, ReqNowAndPushNowGoPastTheQueue) {
  answerRequests = false;
  ConnectAndWait();
  Replies replies;
  client->Req("Q.A", nullptr, replies.Record(world));
  client->Req("Q.B", nullptr, replies.Record(world));
  client->PushNow("Now.Push");
  client->ReqNow("Now.Req", nullptr, replies.Record(world));
  ASSERT_TRUE(Pump([&] { return Frames().size() == 3; }));
  Settle();
  EXPECT_EQ(Actions(), (std::vector<std::string>{"Q.A", "Now.Push", "Now.Req"}));
  // Only Q.B is counted. Q.A has been sent and awaits its reply outside the queue, and the two Now
  // calls did not enter it. Two requests are thus open at once, so replies have to be matched by
  // ID and not by order.
  EXPECT_EQ(client->QueuedCount(), 1u);
}

TEST_F(WsClientTest, IdsGrowAcrossConnectionsAndAreNeverReused) {
  ConnectAndWait();
  client->Push("I.A");
  client->Push("I.B");
  ASSERT_TRUE(Pump([&] { return Frames().size() == 2; }));
  server.Drop();
  ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
  // Lets the wait before the reconnect pass.
  Advance(1);
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  client->Push("I.C");
  ASSERT_TRUE(Pump([&] { return Frames().size() == 3; }));
  std::vector<int> ids;
  for (auto& f : Frames()) ids.push_back(f->At("ID")->AsInt());
  // The counter belongs to the client and not to the connection. If it restarted at 1, an ID could
  // mean a call from before or after the drop.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(server.AttemptCount(), 2u);
}

TEST_F(WsClientTest, TheServersRequestsReachTheirHandlersAndAreAnswered) {
  // Keeps the request alive after its handler has returned, so that it can be answered later.
  RPCReqPtr later;
  client->Router().Register(
      "Chat.Say", [](const RPCReqPtr& req) { req->RetSuccess(req->Param()->At("text")); });
  client->Router().Register("Chat.Later", [&](const RPCReqPtr& req) { later = req; });
  client->Router().Register("Chat.Throw",
                            [](const RPCReqPtr&) { throw std::runtime_error("handler broke"); });
  ConnectAndWait();

  struct Case {
    std::string frame;
    int id;
    std::string reply;  // empty: none
  };
  // An unknown action and a name without a dot get the same error reply. A push gets no answer
  // even when nobody handles it. A handler that throws leaves its request unanswered: the failure
  // appears in this side's log and the peer is not told.
  const std::vector<Case> cases = {
      {R"({"T":"Req","ID":7,"A":"Chat.Say","P":{"text":"hi"}})", 7,
       R"({"T":"Resp","ID":7,"P":"hi"})"},
      {R"({"T":"Req","ID":8,"A":"No.Such"})", 8, R"({"T":"Resp","ID":8,"E":"RPC请求不支持"})"},
      {R"({"T":"Req","ID":9,"A":"NoDot"})", 9, R"({"T":"Resp","ID":9,"E":"RPC请求不支持"})"},
      {R"({"T":"Push","ID":10,"A":"No.Such"})", 10, ""},
      {R"({"T":"Req","ID":11,"A":"Chat.Throw"})", 11, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    ServerSends(c.frame);
    // A request the server makes after it proves that this one's answer, if any, came.
    const int marker = 100 + c.id;
    // The markers run from 107 to 111, apart from the case IDs 7 to 11, so the two replies cannot
    // be confused.
    ServerSends(R"({"T":"Req","ID":)" + std::to_string(marker) + R"(,"A":"No.Such"})");
    ASSERT_TRUE(Pump([&] { return ReplyTo(marker) != nullptr; }));
    JObjectPtr reply = ReplyTo(c.id);
    // The expected reply goes through the same parser and writer as the real one, so the
    // comparison does not depend on how non-ASCII text is written.
    EXPECT_EQ(reply ? reply->ToString() : "", c.reply.empty() ? "" : Param(c.reply)->ToString());
  }
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "RPC处理发生异常"));
  EXPECT_TRUE(world.log().Contains("handler broke"));

  ServerSends(R"({"T":"Req","ID":20,"A":"Chat.Later"})");
  ASSERT_TRUE(Pump([&] { return later != nullptr; }));
  // The request stays answerable over later frames; nothing requires a reply before the handler
  // returns.
  Advance(2);
  later->RetError("busy");
  ASSERT_TRUE(Pump([&] { return ReplyTo(20) != nullptr; }));
  EXPECT_EQ(ReplyTo(20)->ToString(), R"({"T":"Resp","ID":20,"E":"busy"})");
}

TEST_F(WsClientTest, HandlersBoundToAnObjectAreCalledOnIt) {
  // The methods run on this very object, as the check of heard shows. It has to stay alive for as
  // long as frames for "Chat" may arrive.
  struct Chat {
    std::vector<std::string> heard;
    void Say(const RPCReqPtr& req) { heard.push_back(req->Param()->At("text")->AsString()); }
    void Ping(const RPCReqPtr& req) { req->RetSuccess("pong"); }
  } chat;
  client->Router().Register("Chat", chat, {{"Say", &Chat::Say}, {"Ping", &Chat::Ping}});
  ConnectAndWait();
  // The push gets no reply of its own. The answer to the request sent after it shows that it has
  // been handled.
  ServerSends(R"({"T":"Push","ID":1,"A":"Chat.Say","P":{"text":"hello"}})");
  ServerSends(R"({"T":"Req","ID":2,"A":"Chat.Ping"})");
  ASSERT_TRUE(Pump([&] { return ReplyTo(2) != nullptr; }));
  EXPECT_EQ(ReplyTo(2)->ToString(), R"({"T":"Resp","ID":2,"P":"pong"})");
  EXPECT_EQ(chat.heard, (std::vector<std::string>{"hello"}));
}

TEST_F(WsClientTest, AReplyNobodyWaitsForIsLoggedAndDropped) {
  ConnectAndWait();
  // No call was made, so 42 matches nothing. The reply is logged and does not count as a reason to
  // disconnect.
  ServerSends(R"({"T":"Resp","ID":42,"P":1})");
  ASSERT_TRUE(Pump([&] { return world.log().Contains("收到未知请求ID 42 的回复"); }));
  EXPECT_TRUE(client->IsConnected());
}

TEST_F(WsClientTest, UnreadableFramesAreLoggedAndTheConnectionStays) {
  ConnectAndWait();
  struct Case {
    std::string text;
    bool logged;
  };
  // A text that cannot be parsed, or a known kind with a missing or wrong member, is logged as
  // malformed. An unknown kind, or a frame that is no object, is dropped without that message.
  const std::vector<Case> cases = {
      {"not json at all", true},
      {R"({"T":"Resp","ID":"x"})", true},  // an id that isn't a number
      {R"({"T":"Pong","P":"late"})", true},
      {R"({"T":"Req","ID":3})", true},  // no action
      {R"({"T":5,"ID":1})", false},     // no text "T": ignored
      {R"({"ID":1})", false},
      {R"({"T":"Something"})", false},
      {R"([1,2,3])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Empties the log for each case, so that neither an earlier format error nor the earlier ID
    // 999 message can satisfy the checks below.
    world.log().Clear();
    ServerSends(c.text);
    ServerSends(R"({"T":"Resp","ID":999})");  // logged as unknown once the case is done
    ASSERT_TRUE(Pump([&] { return world.log().Contains("收到未知请求ID 999 的回复"); }));
    EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, "[WS] 收到数据格式异常："), c.logged);
  }
  EXPECT_TRUE(client->IsConnected());
}

TEST_F(WsClientTest, ACallbackThatThrowsIsLoggedAndTheQueueGoesOn) {
  ConnectAndWait();
  Replies replies;
  // The exception must be caught around the callback. If it escaped, Echo.B might stay queued
  // behind a call that has already been answered.
  client->Req("Echo.A", nullptr,
              [](const RPCResp&) { throw std::runtime_error("callback broke"); });
  client->Req("Echo.B", nullptr, replies.Record(world));
  ASSERT_TRUE(Pump([&] { return replies.got.size() == 1; }));
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "RPC回调发生异常"));
  EXPECT_TRUE(world.log().Contains("callback broke"));
}

TEST_F(WsClientTest, TheLogNamesActionIdAndSizesButNeverTheContents) {
  ConnectAndWait();
  Replies replies;
  client->Req("Echo.Secret", Param(R"({"password":"hunter2"})"), replies.Record(world));
  client->Push("Note.Secret", Param(R"({"token":"tok-123"})"));
  ServerSends(R"({"T":"Push","ID":5,"A":"Srv.Secret","P":{"key":"k-456"}})");
  ServerSends(R"({"T":"Req","ID":6,"A":"Srv.Unknown","P":{"key":"k-789"}})");
  ASSERT_TRUE(Pump([&] { return replies.got.size() == 1 && ReplyTo(6) && Frames().size() >= 3; }));
  // Shows that the contents really made the round trip, so their absence from the log is not due
  // to an empty call.
  ASSERT_EQ(replies.got[0].ret, R"({"password":"hunter2"})");  // the result came back
  bool named = false;
  for (const auto& e : world.log().Entries()) {
    SCOPED_TRACE(e.text);
    // The member names are searched for as well as the values, so logging just the keys of a
    // parameter would fail too.
    for (const char* secret : {"hunter2", "tok-123", "k-456", "k-789", "password", "token"})
      EXPECT_EQ(e.text.find(secret), std::string::npos);
    // {"password":"hunter2"} is 22 bytes of JSON. The server echoes it, so P and R have the same
    // size, and E is empty because the call succeeded.
    if (e.text.find("Echo.Secret #1 P:22B -> E: R:22B") != std::string::npos) named = true;
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(world.log().Contains("[WS] >> Note.Secret #2 P:19B"));
  EXPECT_TRUE(world.log().Contains("[WS] << Srv.Secret #5 P:15B"));
  // A refused request is logged together with the error sent back, and R is 0B as there is no
  // result.
  EXPECT_TRUE(world.log().Contains("[WS] << Srv.Unknown #6 P:15B -> E:RPC请求不支持 R:0B"));
}

TEST_F(WsClientTest, WithoutWriteLogTheTrafficIsNotLogged) {
  // Set before connecting, because the check is for a log without a single entry, including any
  // about the connection.
  client->WriteLog = false;
  ConnectAndWait();
  Replies replies;
  client->Req("Echo.A", nullptr, replies.Record(world));
  ASSERT_TRUE(Pump([&] { return replies.got.size() == 1; }));
  EXPECT_TRUE(world.log().Entries().empty());
}

TEST_F(WsClientTest, EncipheredFramesRoundTrip) {
  // This switches the fixture's side to enciphered frames, while the key and IV below do so for
  // the client. Both are needed before the first frame, or one side would send what the other
  // cannot read.
  aes = true;
  client->EncryptKey = kKey;
  client->EncryptIV = kIv;
  ConnectAndWait();
  Replies replies;
  // Text outside ASCII takes several bytes per character in UTF-8, so this also covers the way
  // from text to bytes and back.
  client->Req("Echo.Say", Param(R"({"text":"秘密"})"), replies.Record(world));
  ASSERT_TRUE(Pump([&] { return replies.got.size() == 1; }));
  EXPECT_EQ(replies.got[0].ret, Param(R"({"text":"秘密"})")->ToString());
  const std::string wire = server.Received().at(0);
  EXPECT_EQ(wire.find('{'), std::string::npos);  // Base64 on the wire, not JSON
  const std::string sent =
      Param(R"({"T":"Req","ID":1,"A":"Echo.Say","P":{"text":"秘密"}})")->ToString();
  // The same text, key and IV give the same cipher text, so the frame can be compared exactly.
  EXPECT_EQ(wire, QPlugin::Security::AESUtil::Encrypt(sent, kKey, kIv));
}

TEST_F(WsClientTest, AFrameEncipheredWithAnotherKeyIsUnreadable) {
  client->EncryptKey = kKey;
  client->EncryptIV = kIv;
  ConnectAndWait();
  // Sent as it stands. The key has the right length, so it is the content that fails to decipher
  // into a frame. Had it been readable, ID 1 would be logged as a reply to an unknown request and
  // not as a format error.
  server.Send(
      QPlugin::Security::AESUtil::Encrypt(R"({"T":"Resp","ID":1})", "another-key-0123", kIv));
  server.Send(R"({"T":"Resp","ID":1})");  // plain text where cipher text is expected
  ASSERT_TRUE(Pump([&] {
    // Counted anew at each look, as Contains could not tell one message from two, and both frames
    // have to be refused.
    size_t n = 0;
    for (auto& e : world.log().Entries())
      if (e.text.find("[WS] 收到数据格式异常：") != std::string::npos) ++n;
    return n == 2;
  }));
  EXPECT_TRUE(client->IsConnected());
}

}  // namespace
}  // namespace backend::testing
