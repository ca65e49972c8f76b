// Frames and the records built from them: requests, pushes and replies written and read, the
// reader's answers for unreadable or enciphered text, and the address check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/rpc/RPCFrame.h"
#include "backend/rpc/RPCReq.h"
#include "backend/rpc/RPCResp.h"
#include "backend/rpc/WsUrl.h"
#include "foundation/security/AESUtil.h"

namespace {

using namespace QPlugin::RPC;
using QPlugin::Data::Json::JObject;

TEST(RPCFrame, RequestsAndPushesAreWrittenWithTheirParametersWhenThereAreAny) {
  // The callback decides the kind: a call with one is written as Req and expects a reply, a call
  // without one is written as Push. A null parameter leaves P out instead of writing null.
  RPCReq req(3, "Chat.Say", JObject::Parse(R"({"a":1})"), [](const RPCResp&) {});
  EXPECT_EQ(req.ToJson()->ToString(), R"({"T":"Req","ID":3,"A":"Chat.Say","P":{"a":1}})");
  RPCReq push(4, "Chat.Say", nullptr);
  EXPECT_FALSE(push.NeedResp());
  EXPECT_EQ(push.ToJson()->ToString(), R"({"T":"Push","ID":4,"A":"Chat.Say"})");
}

TEST(RPCFrame, AReceivedRequestIsAnsweredThroughItsCallback) {
  std::vector<std::string> sent;
  // The callback stands for the connection that would send the reply. It runs once per Ret call,
  // so the two answers below give two entries; the request itself does not stop a second answer.
  auto req =
      RPCReq::FromFrame(JObject::Parse(R"({"T":"Req","ID":9,"A":"M.m"})"),
                        [&](const RPCResp& r) { sent.push_back(RPCResp(r).ToJson()->ToString()); });
  EXPECT_EQ(req->ID(), 9);
  EXPECT_EQ(req->Action(), "M.m");
  // A handler can therefore look into Param() without testing for null first.
  EXPECT_EQ(req->Param()->Count(), 0);  // an empty object when absent
  req->RetSuccess(5);
  req->RetError("bad", "why");
  // The reply takes over the request's ID, which is how the caller finds its call again. An error
  // goes into E, and its optional detail takes the place of the result in P.
  EXPECT_EQ(sent, (std::vector<std::string>{R"({"T":"Resp","ID":9,"P":5})",
                                            R"({"T":"Resp","ID":9,"E":"bad","P":"why"})"}));
  auto push = RPCReq::FromFrame(JObject::Parse(R"({"T":"Push","ID":1,"A":"M.m"})"));
  push->RetSuccess(1);  // nobody to answer: nothing happens
}

TEST(RPCFrame, RepliesAreReadFromTheirMembers) {
  auto req = std::make_shared<RPCReq>(2, "M.m", nullptr, [](const RPCResp&) {});
  RPCResp ok =
      RPCResp::FromFrame(req, JObject::Parse(R"({"T":"Resp","ID":2,"P":[1],"EX":{"x":1}})"));
  EXPECT_TRUE(ok.Success());
  EXPECT_EQ(ok.Ret()->ToString(), "[1]");
  EXPECT_EQ(ok.Extra()->ToString(), R"({"x":1})");
  EXPECT_FALSE(ok.IsNetErr());
  // EX counts only as an object, so the 5 is read as no extra data and is not written back by
  // ToJson below.
  RPCResp bad = RPCResp::FromFrame(req, JObject::Parse(R"({"T":"Resp","ID":2,"E":"no","EX":5})"));
  EXPECT_EQ(bad.Error(), "no");
  // A missing result is a None value behind a valid pointer, whereas missing extra data is a null
  // pointer. The two need different checks.
  EXPECT_TRUE(bad.Ret()->IsNone());
  EXPECT_EQ(bad.Extra(), nullptr);
  EXPECT_EQ(bad.ToJson()->ToString(), R"({"T":"Resp","ID":2,"E":"no"})");
  // Only a text in E marks a failure. The number 3 is ignored and the reply counts as a success.
  RPCResp notText = RPCResp::FromFrame(req, JObject::Parse(R"({"T":"Resp","ID":2,"E":3})"));
  EXPECT_TRUE(notText.Success());
  // Made on this side without a frame. IsNetErr separates it from an error the peer sent, which
  // carries a text in Error() too.
  RPCResp net = RPCResp::NetError(req, "gone");
  EXPECT_TRUE(net.IsNetErr());
  EXPECT_EQ(net.Error(), "gone");
}

TEST(RPCFrame, TheReaderNamesTheKindOrWhyTheTextIsUnreadable) {
  struct Case {
    std::string text;
    FrameType type;
    bool error;
  };
  // An error means that the text could not be parsed. Valid JSON with an unknown kind, a T that is
  // not text or no T at all is Other without an error. The kind is case-sensitive, so "req" is not
  // a request.
  const std::vector<Case> cases = {
      {R"({"T":"Req"})", FrameType::Req, false},
      {R"({"T":"Push"})", FrameType::Push, false},
      {R"({"T":"Resp"})", FrameType::Resp, false},
      {R"({"T":"Ping"})", FrameType::Ping, false},
      {R"({"T":"Pong"})", FrameType::Pong, false},
      {R"({"T":"Kill"})", FrameType::Kill, false},
      {R"({"T":"req"})", FrameType::Other, false},
      {R"({"T":1})", FrameType::Other, false},
      {R"({})", FrameType::Other, false},
      {R"([])", FrameType::Other, false},
      {"", FrameType::Other, true},
      {"{", FrameType::Other, true},
      {"hello", FrameType::Other, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FrameRead r = ReadFrame(c.text, "", "");
    EXPECT_EQ(r.type, c.type);
    EXPECT_EQ(!r.error.empty(), c.error);
    // "[]" parses but is no object, so it gives a null frame with an empty error. Code that uses
    // the frame has to check the pointer or the type, not just the error.
    EXPECT_EQ(r.frame == nullptr, c.error || c.text == "[]");
  }
}

TEST(RPCFrame, EncipheredFramesNeedBothKeyAndIv) {
  // 16 bytes each: AES-128 takes a key of that length, and the IV is one AES block.
  const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
  auto frame = JObject::Parse(R"({"T":"Ping","P":1})");
  const std::string wire = WriteFrame(frame, key, iv);
  EXPECT_EQ(wire, QPlugin::Security::AESUtil::Encrypt(R"({"T":"Ping","P":1})", key, iv));
  EXPECT_EQ(ReadFrame(wire, key, iv).type, FrameType::Ping);
  // Read without a key, the cipher text is taken for JSON and fails to parse.
  EXPECT_FALSE(ReadFrame(wire, "", "").error.empty());
  EXPECT_EQ(WriteFrame(frame, key, ""), R"({"T":"Ping","P":1})");  // one of them alone: plain
  EXPECT_EQ(ReadFrame(R"({"T":"Ping"})", "", iv).type, FrameType::Ping);
  // Reading reports bad input through error, since the text comes from the peer. Writing with a
  // key of the wrong length throws, as the next check shows.
  EXPECT_FALSE(ReadFrame("%%%", key, iv).error.empty());
  EXPECT_THROW(WriteFrame(frame, "short", iv), std::exception);
}

TEST(WsUrl, OnlyPlainWebSocketAddressesAreAccepted) {
  struct Case {
    std::string url;
    std::string host, port, target, hostHeader;
  };
  const std::vector<Case> cases = {
      {"ws://example.com", "example.com", "80", "/", "example.com"},
      {"WS://Example.com:8080/rpc?x=1", "Example.com", "8080", "/rpc?x=1", "Example.com:8080"},
      {"ws://[::1]:9000/a", "::1", "9000", "/a", "[::1]:9000"},
      {"ws://h?q", "h", "80", "/?q", "h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto u = WsUrl::Parse(c.url);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->host, c.host);
    EXPECT_EQ(u->port, c.port);
    EXPECT_EQ(u->target, c.target);
    EXPECT_EQ(u->hostHeader, c.hostHeader);
  }
  // Ports must be digits from 1 to 65535, so 0, 65536, an empty port and "12a" fail. User names,
  // fragments and a missing host are refused too. A blank or line feed must not pass, as target
  // and hostHeader are meant for the text of the handshake request.
  for (const char* bad : {"wss://example.com/", "http://example.com/", "ws://", "ws:///path",
                          "ws://h:0/", "ws://h:65536/", "ws://h:/", "ws://h:12a/", "ws://u:p@h/",
                          "ws://h/a b", "ws://h/a#f", "ws://[zz]/", "ws://h\n/", ""})
    EXPECT_FALSE(WsUrl::Parse(bad).has_value()) << bad;
}

}  // namespace
