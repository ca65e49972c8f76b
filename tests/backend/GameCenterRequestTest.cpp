// RequestAPI against the loopback service: the request's form, the table of replies (each
// call ends in exactly one of transport error, service error or payload), time-outs, https
// with verification on, and the service's addresses.
#include <gtest/gtest.h>

#include "backend/gamecenter/ApiReply.h"
#include "backend/gamecenter/RawDeflate.h"
#include "tests/backend/support/GameCenterFixture.h"
#include "tests/support/net/TestCertificate.h"

namespace backend::testing {
namespace {

using namespace QPlugin::Data::Json;

// What a call's callback delivered. The count shows a second call that the other fields, simply
// overwritten, would hide, and the optionals keep "no error" apart from an error with an empty
// text.
struct Result {
  int calls = 0;
  std::optional<std::string> netErr, err;
  JTokenPtr ret;
};

// The callback keeps a reference to r, so r must live until the request has ended.
QPlugin::QGameCenter::ApiCallback Record(Result& r) {
  return [&r](const auto& netErr, const auto& err, const JTokenPtr& ret) {
    ++r.calls;
    r.netErr = netErr;
    r.err = err;
    r.ret = ret;
  };
}

using RequestTest = GameCenterTest;

TEST_F(RequestTest, ACallIsADeflatedJsonPostToItsLowerCasedPath) {
  Result r;
  QGameCenter::RequestAPI("Order.GetPayResult", JObject::Parse(R"({"a":"\u00e9 1"})"), Record(r));
  ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
  auto calls = server.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].path, "/api/order/getpayresult");
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(calls[0].problems.empty()) << calls[0].problems.front();
  EXPECT_EQ(calls[0].P()->At("a")->AsString(), "\xC3\xA9 1");
}

struct ReplyCase {
  const char* name;
  Answer answer;
  // For Net, an empty expected text accepts any error message that isn't empty, since the wording
  // comes from the transport.
  enum { Net, Err, Ret } outcome;
  std::string expected;  // the error text, or the payload as JSON ("none" for a JNone)
};

TEST_F(RequestTest, EveryReplyEndsInExactlyOneOutcome) {
  std::string deflated = QPlugin::QGameCenter::RawDeflate(R"({"P":7})");
  Answer compressed = Answer::Raw(deflated);
  compressed.reply.headers.emplace_back("Content-Encoding", "deflate");
  // Half of the stream has no end marker, so inflating it must fail rather than give a partial
  // text.
  Answer damaged = Answer::Raw(deflated.substr(0, deflated.size() / 2));
  damaged.reply.headers.emplace_back("Content-Encoding", "deflate");
  // The wrapping adds 8 characters, so the inflated text is MAX_REPLY_TEXT + 8 long though few
  // bytes cross the network. The limit therefore has to apply to the inflated size.
  Answer bomb = Answer::Raw(QPlugin::QGameCenter::RawDeflate(
      "{\"P\":\"" + std::string(QPlugin::QGameCenter::MAX_REPLY_TEXT, 'x') + "\"}"));
  bomb.reply.headers.emplace_back("Content-Encoding", "deflate");
  Answer toFile = Answer::Raw("", 302);
  toFile.reply.headers.emplace_back("Location", "file:///etc/hostname");
  // Some rows fix a precedence: an E that isn't a text is ignored and P is taken, and a status of
  // 500 is a transport error even with a valid payload in the body.
  const std::vector<ReplyCase> cases = {
      {"payload", Answer::Payload("5"), ReplyCase::Ret, "5"},
      {"object payload", Answer::Payload(R"({"k":[1]})"), ReplyCase::Ret, R"({"k":[1]})"},
      {"service error", Answer::ServiceError("no such order"), ReplyCase::Err, "no such order"},
      {"E not a text", Answer::Raw(R"({"E":5,"P":1})"), ReplyCase::Ret, "1"},
      {"empty object", Answer::EmptyObject(), ReplyCase::Ret, "none"},
      {"not JSON", Answer::Raw("<html>busy</html>"), ReplyCase::Err, "Response format error!"},
      {"array root", Answer::Raw("[1,2]"), ReplyCase::Err, "Response format error!"},
      {"empty body", Answer::Raw(""), ReplyCase::Err, "Response format error!"},
      {"deep nesting", Answer::Raw(std::string(100000, '[')), ReplyCase::Err,
       "Response format error!"},
      {"oversized",
       Answer::Raw("{\"P\":\"" + std::string(QPlugin::QGameCenter::MAX_REPLY_TEXT, 'x') + "\"}"),
       ReplyCase::Err, "Response format error!"},
      {"deflate bomb", bomb, ReplyCase::Err, "Response format error!"},
      {"deflated reply", compressed, ReplyCase::Ret, "7"},
      {"damaged deflate", damaged, ReplyCase::Err, "Response format error!"},
      {"HTTP 500", Answer::Raw(R"({"P":1})", 500), ReplyCase::Net, "HTTP 500 Error"},
      {"slow", Answer::Payload("\"late\"").Slow(0.2), ReplyCase::Ret, "\"late\""},
      {"closed", Answer::Closed(), ReplyCase::Net, ""},
      {"redirect to a local file", toFile, ReplyCase::Net, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetDefault(c.answer);  // a retry on a fresh connection gets the same answer
    Result r;
    QGameCenter::RequestAPI("Test.Call", MakeToken<JObject>(), Record(r));
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    // The extra steps give a wrong second callback the chance to arrive before the count is
    // checked.
    world->Steps(3);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.netErr.has_value(), c.outcome == ReplyCase::Net);
    EXPECT_EQ(r.err.has_value(), c.outcome == ReplyCase::Err);
    EXPECT_EQ(r.ret != nullptr, c.outcome == ReplyCase::Ret);
    if (c.outcome == ReplyCase::Net) {
      ASSERT_TRUE(r.netErr);
      EXPECT_FALSE(r.netErr->empty());
      if (!c.expected.empty()) {
        EXPECT_EQ(*r.netErr, c.expected);
      }
    }
    if (c.outcome == ReplyCase::Err) {
      EXPECT_EQ(r.err, c.expected);
    }
    // An empty object gives a JNone token, not a null pointer, so a null ret still means that the
    // call failed. Other payloads may be bare values such as 5, so the expected text is wrapped in
    // an array to parse it, and ToString then evens out the formatting.
    if (c.outcome == ReplyCase::Ret) {
      if (c.expected == "none")
        EXPECT_TRUE(r.ret->IsNone());
      else
        EXPECT_EQ(r.ret->ToString(), JToken::Parse("[" + c.expected + "]")->At(0)->ToString());
    }
  }
}

TEST_F(RequestTest, ACallThatGetsNoAnswerEndsAsATransportTimeOut) {
  server.Script("/api/test/call", Answer::Hang());
  Result r;
  QGameCenter::RequestAPI("Test.Call", MakeToken<JObject>(), Record(r));
  // Waiting for the request to arrive makes sure that the silence of the server, not a slow
  // connection, is what times out.
  ASSERT_TRUE(StepUntil([&] { return server.Calls().size() == 1; }));
  world->Steps(static_cast<int>(QGameCenter::REQUEST_TIMEOUT) - 1, 1.0);
  EXPECT_EQ(r.calls, 0);
  world->Steps(2, 1.0);
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(r.netErr, "TimeOut");
}

TEST_F(RequestTest, AThrowingCallbackIsLoggedAndGoesNoFurther) {
  Result r;
  QGameCenter::RequestAPI("Test.Call", MakeToken<JObject>(),
                          [&](const auto&, const auto&, const auto&) {
                            // Counting comes before the throw, as the wait below depends on it.
                            // The exception must be caught inside the client: if it came out of a
                            // step, it would end this test and, in the game, the frame.
                            ++r.calls;
                            throw JInvalidTypeException("broken reply element");
                          });
  ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
  EXPECT_TRUE(world->log().Contains(engine::LogLevel::Error,
                                    "[QGameCenter] Test.Call: broken reply element"));
}

// This case has no fixture, so it resets the client's static state and sets the address itself.
// Both certificates are made the same way for the loopback host, so only the trust in them differs
// between the two passes.
TEST(GameCenterTls, HttpsIsVerifiedAgainstTheTrustedCertificateOnly) {
  TlsIdentity serverIdentity = MakeLoopbackCertificate();
  TlsIdentity stranger = MakeLoopbackCertificate();
  GameCenterServer server(serverIdentity);
  ASSERT_EQ(server.Origin().rfind("https://", 0), 0u);
  QPlugin::QGameCenter::QGameCenter::ResetProcessState();
  QPlugin::QGameCenter::QGameCenter::SetBaseURL(server.Origin());
  for (bool trusted : {true, false}) {
    SCOPED_TRACE(trusted ? "trusted" : "other certificate");
    // A new world for each pass gives the second one its own CA file setting, apart from the first
    // pass.
    engine::testing::World world;
    auto& web = engine::EngineIo::Of(world).web();
    web.SetCaFile(WritePemFile(world.dataFolder(), "ca.pem",
                               trusted ? serverIdentity.certificatePem : stranger.certificatePem));
    server.Script("/api/test/call", Answer::Payload("\"secure\""));
    Result r;
    QPlugin::QGameCenter::QGameCenter::RequestAPI("Test.Call", MakeToken<JObject>(), Record(r));
    ASSERT_TRUE(StepUntil(world, [&] { return r.calls > 0; }));
    if (trusted) {
      ASSERT_TRUE(r.ret);
      EXPECT_EQ(r.ret->AsString(), "secure");
    } else {
      ASSERT_TRUE(r.netErr.has_value());
      EXPECT_NE(r.netErr->find("certificate"), std::string::npos) << *r.netErr;
    }
  }
  EXPECT_EQ(server.CallsTo("/api/test/call").size(), 1u);  // the refused one never got through
  // The address is static and outlives this test, while the server behind it stops here.
  QPlugin::QGameCenter::QGameCenter::SetBaseURL("https://qgame.example.com");
}

TEST_F(RequestTest, TheFeedbackAddressEncodesItsValues) {
  QGameCenter::SetBaseURL("https://gc.example.org");
  EXPECT_EQ(QGameCenter::FeedBackURL(), "https://gc.example.org/feedback?uid=");
  Init();
  QGameCenter::SetAccount("a&b=c d", "Ann");
  config->appId = "app#1";
  // Left as they are, & and = would split the uid into further parameters and # would cut off the
  // rest of the query. A space becomes %20, not a plus sign.
  EXPECT_EQ(QGameCenter::FeedBackURL(),
            "https://gc.example.org/feedback?appId=app%231&udid=device-1&uid=a%26b%3Dc%20d");
  EXPECT_EQ(QGameCenter::CheckUpdateURL(), "https://gc.example.org/api/update/check");
}

TEST(ApiReply, ReadsTransportErrorsFirst) {
  // The body holds a valid payload on purpose: with a transport error present it must not be read.
  auto r = QPlugin::QGameCenter::ReadApiReply("Couldn't connect", R"({"P":1})", "");
  EXPECT_EQ(r.netErr, "Couldn't connect");
  EXPECT_FALSE(r.err);
  EXPECT_FALSE(r.ret);
}

TEST(RawDeflate, RoundTripsAndRefusesWhatDoesNotInflate) {
  std::string text(100000, 'x');
  std::string packed = QPlugin::QGameCenter::RawDeflate(text);
  EXPECT_LT(packed.size(), 1000u);
  // The limit is inclusive: 100000 characters pass with a limit of 100000 and are refused with
  // 99999.
  EXPECT_EQ(QPlugin::QGameCenter::RawInflate(packed, text.size()), text);
  EXPECT_EQ(QPlugin::QGameCenter::RawInflate(packed, text.size() - 1), std::nullopt);  // too large
  EXPECT_EQ(QPlugin::QGameCenter::RawInflate(packed.substr(0, packed.size() - 2), 1 << 20),
            std::nullopt);
  // The stream must end exactly where the data ends, so a single byte too many is refused just
  // like the two missing ones above.
  EXPECT_EQ(QPlugin::QGameCenter::RawInflate(packed + "x", 1 << 20), std::nullopt);
  EXPECT_EQ(QPlugin::QGameCenter::RawInflate("not deflate", 1 << 20), std::nullopt);
  // An empty text is a valid result even with a limit of 0, and differs from nullopt, which stands
  // for a failure.
  EXPECT_EQ(QPlugin::QGameCenter::RawInflate(QPlugin::QGameCenter::RawDeflate(""), 0), "");
}

}  // namespace
}  // namespace backend::testing
