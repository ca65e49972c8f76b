// The account client and the login module against the loopback account service: login,
// registration, visitor play, binding and logout; failures as null after a tip (service
// messages, the localized fallbacks, non-JSON replies, closed connections, "TimeOut"); the
// saved password sealed with the install's key; what the log may and may not say; the
// percent-encoded user-centre address; https verified against the trusted certificate.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "client/AccountPages.h"
#include "client/CorvelLogin.h"
#include "client/InstallSecret.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "engine/io/EngineIo.h"
#include "engine/io/SettingsStore.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/support/AccountServer.h"
#include "tests/support/net/TestCertificate.h"

namespace {

using backend::testing::Reply;
using GameClient::CorvelLogin;
using namespace QPlugin::Data::Json;

// Holds what one login callback delivered. The count is what separates "not answered yet" from
// "answered with null", since data is null in both cases.
struct Answer {
  int calls = 0;
  JObjectPtr data;
};

// The account client keeps its sign-in state in static members, so this fixture resets it before
// and after each test. Without that, one test's token, origin or bind flag would show up in the
// next.
class CorvelLoginTest : public clienttest::ClientFixture {
 protected:
  CorvelLoginTest() {
    CorvelLogin::ResetState();
    LocalizedDict::Ins().UnLoad();
    // The two fallback texts differ on purpose, so a test can tell which one was tipped: the first
    // is expected when a reply came but could not be used, the second when no reply came at all.
    LocalizedDict::Ins().LoadText(R"({"GAMECLIENT_CORVELLOGIN_REQUESTCALLBACK":"fallback-text",)"
                                  R"("GAMECLIENT_CORVELLOGIN_REQUESTCALLBACK_1":"network-text"})",
                                  "test");
    device.deviceId = "dev-42";
    // These hooks capture the fixture and only record. The login page stays empty here, and the
    // test that needs a dialog installs its own.
    GameClient::AccountPages::Use(
        {.login = {},
         .bindCard = [this] { ++bindPages; },
         .qrCode = [this](const std::string& u) { qrCodes.push_back(u); }});
    GameClient::SystemBrowser::Use([this](const std::string& u) { opened.push_back(u); });
  }
  // This body runs before the members die, and the base destructor destroys the host only after
  // that. The hooks must be dropped here, or the host's shutdown would run while they still point
  // at counters and lists that are gone.
  ~CorvelLoginTest() override {
    GameClient::AccountPages::Use({});
    GameClient::SystemBrowser::Use({});
    LocalizedDict::Ins().UnLoad();
    CorvelLogin::ResetState();
  }

  // Starts the host against the server (the configuration's layers from the device).
  void Start(bool useZelvo = false) {
    // The configuration and the origin have to be in place before StartHost, because an automatic
    // login may run during start-up and uses both. An ASSERT that fails in here ends Start itself,
    // not the test that called it.
    device.initConfig->Set("ZelvoAppID", "app-7");
    if (useZelvo) device.initConfig->Set("UseZelvo", true);
    ASSERT_TRUE(CorvelLogin::SetBaseURL(server.Origin()));
    StartHost();
    ASSERT_TRUE(Step([] { return GameClient::Client::IsInited(); }));
    // Set directly as well, so the forms carry "app-7" whether or not the start turned the account
    // service on.
    CorvelLogin::SetAppID("app-7");
  }
  bool Step(const std::function<bool()>& done, int frames = 4000) {
    return backend::testing::StepUntil(world, done, frames);
  }
  // The returned callback keeps a reference to the Answer, so the Answer must outlive the request.
  // Tests declare it in their own body and step until its count rises.
  CorvelLogin::LoginCallback Record(Answer& a) {
    return [&a](JObjectPtr data) {
      ++a.calls;
      a.data = std::move(data);
    };
  }
  // The test world has no layer to show tips on, so a tip's text ends up in the log instead. The
  // closing quote is part of the match, so a longer tip that merely begins with the text does not
  // count.
  bool Tipped(const std::string& text) {
    return world.log().Contains("no tip layer to show \"" + text + "\"");
  }
  bool LogHas(const std::string& fragment) { return world.log().Contains(fragment); }
  // Walks the entries one by one so that a failure prints the offending line. It sees only what
  // has been logged so far, so it belongs after the steps it guards.
  void ExpectLogNever(const std::string& secret) {
    for (const auto& e : world.log().Entries())
      EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
  }

  clienttest::AccountServer server;
  int bindPages = 0;
  std::vector<std::string> qrCodes, opened;
};

// Runs two starts in one world: the first registers, the second must sign in from what was saved.
// Only the saved user name and password link them, since the host is destroyed and the static
// state reset in between.
TEST_F(CorvelLoginTest, RegisterSavesTheAccountAndTheNextStartLogsInWithIt) {
  Start();
  GameClient::Client::Ins()->Config->Log = true;
  Answer reg;
  // The password holds '+' and '=', which have a meaning of their own in form bodies. An unescaped
  // '+' would be decoded as a space and the comparison of the form below would fail.
  CorvelLogin::Register("player_one", "s3cret+=Key", Record(reg));
  ASSERT_TRUE(Step([&] { return reg.calls > 0; }));
  ASSERT_TRUE(reg.data);
  EXPECT_EQ(reg.data->At("type")->OptString(""), "zelvo");
  EXPECT_EQ(reg.data->At("appid")->OptString(""), "app-7");
  EXPECT_EQ(reg.data->At("openid")->OptString(""), "open-1");
  EXPECT_EQ(reg.data->At("token")->OptString(""), "token-1");
  EXPECT_FALSE(CorvelLogin::isBindCard);
  const auto forms = server.FormsTo(clienttest::AccountServer::kRegister);
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0], (clienttest::Form{{"username", "player_one"},
                                        {"pwd", "s3cret+=Key"},
                                        {"appid", "app-7"},
                                        {"device", "dev-42"},
                                        {"version", "1000000"}}));
  EXPECT_EQ(CorvelLogin::Username(), "player_one");
  EXPECT_EQ(CorvelLogin::Password(), "s3cret+=Key");
  EXPECT_TRUE(
      LogHas("[Corvel] Register: AppID=app-7 Device=dev-42 Version=1000000 "
             "Username=player_one"));

  // The next start: the saved user name turns the service on and logs in by itself.
  GameClient::Client::Ins()->Destroy();
  world.Step();
  CorvelLogin::ResetState();
  // ResetState also puts the default origin back, so the loopback server has to be named again
  // before StartHost, whose automatic login sends its request straight away.
  ASSERT_TRUE(CorvelLogin::SetBaseURL(server.Origin()));
  device.initConfig->Set("ZelvoAppID", "app-7");
  StartHost();
  ASSERT_TRUE(Step([] { return GameClient::Client::IsInited(); }));
  GameClient::Client* host = GameClient::Client::Ins();
  EXPECT_TRUE(host->Config->UseZelvo);
  ASSERT_TRUE(host->Login->LoginData);
  EXPECT_EQ(host->Login->LoginData->At("openid")->OptString(""), "open-1");
  const auto logins = server.FormsTo(clienttest::AccountServer::kLogin);
  // Exactly one login form shows both that registering did not post a login of its own and that
  // the second start logged in once.
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].at("pwd"), "s3cret+=Key");
  EXPECT_EQ(logins[0].at("appid"), "app-7");
  // Not bound yet: the bind-card dialog follows the automatic login.
  EXPECT_EQ(bindPages, 1);
  ExpectLogNever("s3cret");
  ExpectLogNever("token-1");
}

TEST_F(CorvelLoginTest, TheSavedPasswordIsSealedWithTheInstallsOwnKey) {
  Start();
  CorvelLogin::SetPassword("pa55word");
  const std::string stored =
      QPlugin::Security::PlayerPrefsAES::GetString(CorvelLogin::CORVEL_PASSWORD);
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("pa55word"), std::string::npos);
  EXPECT_NE(stored, QPlugin::Security::PlayerPrefsAES::GetString("nothing", "pa55word"));
  EXPECT_EQ(CorvelLogin::Password(), "pa55word");
  const auto keyFile =
      std::filesystem::path(world.dataFolder()) / GameClient::InstallSecret::kKeyFile;
  ASSERT_TRUE(std::filesystem::exists(keyFile));
  // Masks out the single bit that lets other users read the file; a result of none means it is not
  // set.
  EXPECT_EQ(std::filesystem::status(keyFile).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
  // Another install's key (or none) opens nothing: the player logs in again.
  std::filesystem::remove(keyFile);
  EXPECT_EQ(CorvelLogin::Password(), "");
  Answer none;
  CorvelLogin::SetUsername("someone");
  // A user name is saved, so it is the password, now reading as empty, that stops the login. The
  // count is 1 without any stepping, so the callback runs inside AutoLogin itself.
  CorvelLogin::AutoLogin(Record(none));
  EXPECT_EQ(none.calls, 1);
  EXPECT_FALSE(none.data);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CorvelLoginTest, VisitorLoginAndLoginOfAnAccountTheServiceKnows) {
  Start();
  GameClient::Client::Ins()->Config->Log = true;
  Answer visitor;
  CorvelLogin::QuickLogin(Record(visitor));
  ASSERT_TRUE(Step([&] { return visitor.calls > 0; }));
  ASSERT_TRUE(visitor.data);
  EXPECT_EQ(CorvelLogin::Username(), "visitor_dev-42");
  EXPECT_EQ(server.FormsTo(clienttest::AccountServer::kVisitor)[0],
            (clienttest::Form{{"appid", "app-7"}, {"device", "dev-42"}, {"version", "1000000"}}));
  EXPECT_TRUE(LogHas("[Corvel] QuickLogin: AppID=app-7 Device=dev-42 Version=1000000"));

  // The third argument marks the account as already bound, which is what isBindCard reports after
  // the login. Joined unescaped, "username=a&b=c d" would be read as username "a" plus a field "b"
  // holding "c d".
  server.AddAccount("a&b=c d", "pw&x=1", true);
  Answer login;
  CorvelLogin::Login("a&b=c d", "pw&x=1", Record(login));
  ASSERT_TRUE(Step([&] { return login.calls > 0; }));
  ASSERT_TRUE(login.data);  // '&' and '=' travel inside their fields
  EXPECT_TRUE(CorvelLogin::isBindCard);
  EXPECT_EQ(CorvelLogin::Username(), "a&b=c d");
  ExpectLogNever("pw&x=1");
}

struct FailureCase {
  const char* name;
  std::optional<Reply> reply;  // none: the real service with a wrong password
  const char* tip;
};

class CorvelLoginFailures : public CorvelLoginTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// A user name and an open id are planted before the failing login, so the last two checks prove
// that a failure leaves the earlier sign-in alone.
TEST_P(CorvelLoginFailures, GiveNullAfterATip) {
  const FailureCase& c = GetParam();
  Start();
  GameClient::Client::Ins()->Config->Log = true;
  // Without a scripted reply the service answers by itself, and "wrong" matches no account it
  // knows.
  if (c.reply) server.Script(clienttest::AccountServer::kLogin, *c.reply);
  CorvelLogin::SetUsername("kept_name");
  CorvelLogin::OpenID = "old";
  Answer a;
  CorvelLogin::Login("kept_name", "wrong", Record(a));
  ASSERT_TRUE(Step([&] { return a.calls > 0; }, 2000));
  // The count matters as well as the null: a tip or a time-out must not lead to a second callback.
  EXPECT_EQ(a.calls, 1);
  EXPECT_FALSE(a.data);
  EXPECT_TRUE(Tipped(c.tip)) << c.name;
  EXPECT_EQ(CorvelLogin::OpenID, "old");
  EXPECT_EQ(CorvelLogin::Username(), "kept_name");
}

Reply NonJson() {
  return Reply::Text("<html>busy</html>");
}

// A message from the service is shown as it stands. Replies that arrive without a usable one get
// the first fallback, and a closed or silent connection gets the network text. The "no code" row
// shows that a missing code is not taken for 0, even with data present.
INSTANTIATE_TEST_SUITE_P(
    Replies, CorvelLoginFailures,
    ::testing::Values(FailureCase{"service message", std::nullopt, "wrong user name or password"},
                      FailureCase{"code without message", Reply::Text(R"({"code":7})"),
                                  "fallback-text"},
                      FailureCase{"no code", Reply::Text(R"({"data":{}})"), "fallback-text"},
                      FailureCase{"not JSON", NonJson(), "fallback-text"},
                      FailureCase{"closed", Reply::Closed(), "network-text"},
                      FailureCase{"silent past the time-out", Reply::Hang(), "network-text"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "code without message"
      // becomes "code_without_message". The cast is needed because isalnum is undefined for
      // negative char values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(CorvelLoginTest, ASilentServiceEndsInTimeOut) {
  Start();
  GameClient::Client::Ins()->Config->Log = true;
  server.Script(clienttest::AccountServer::kVisitor, Reply::Hang());
  Answer a;
  CorvelLogin::QuickLogin(Record(a));
  ASSERT_TRUE(Step([&] { return a.calls > 0; }, 2000));
  EXPECT_TRUE(LogHas("[Corvel] RequestCallback: TimeOut"));
  EXPECT_FALSE(a.data);
}

// Code 0 counts as success even when the reply has no data, so the callback gets an object, not
// null. The open id and token go from "o" and "t" to empty, while the saved user name and password
// stay.
TEST_F(CorvelLoginTest, CodeZeroWithoutDataKeepsTheSavedPairAndClearsTheSignIn) {
  Start();
  CorvelLogin::SetUsername("saved_user");
  CorvelLogin::SetPassword("saved_pw");
  CorvelLogin::OpenID = "o";
  CorvelLogin::Token = "t";
  server.Script(clienttest::AccountServer::kLogin, Reply::Text(R"({"code":0})"));
  Answer a;
  CorvelLogin::AutoLogin(Record(a));
  ASSERT_TRUE(Step([&] { return a.calls > 0; }));
  ASSERT_TRUE(a.data);
  EXPECT_EQ(CorvelLogin::Username(), "saved_user");
  EXPECT_EQ(CorvelLogin::Password(), "saved_pw");
  EXPECT_EQ(CorvelLogin::OpenID, "");
  EXPECT_EQ(CorvelLogin::Token, "");
}

TEST_F(CorvelLoginTest, BindingSucceedsOrTipsAndTheLogHoldsCodeAndMessageOnly) {
  Start();
  GameClient::Client::Ins()->Config->Log = true;
  // The account starts unbound, so the bind flag checked below can only come from the BindCard
  // call.
  server.AddAccount("binder", "pw1234", false);
  Answer login;
  CorvelLogin::Login("binder", "pw1234", Record(login));
  ASSERT_TRUE(Step([&] { return login.calls > 0; }));
  // Left empty until the callback runs, so that "no answer yet" is not mistaken for "refused".
  std::optional<bool> bound;
  CorvelLogin::BindCard("张三", "11010519491231002X", [&](bool b) { bound = b; });
  ASSERT_TRUE(Step([&] { return bound.has_value(); }));
  EXPECT_TRUE(*bound);
  EXPECT_TRUE(CorvelLogin::isBindCard);
  EXPECT_TRUE(server.Bound("binder"));
  EXPECT_EQ(
      server.FormsTo(clienttest::AccountServer::kBindCard)[0],
      (clienttest::Form{
          {"cardname", "张三"}, {"cardid", "11010519491231002X"}, {"token", CorvelLogin::Token}}));
  EXPECT_TRUE(LogHas("[Corvel] BindCard: code=0 msg=ok"));
  ExpectLogNever("11010519491231002X");
  ExpectLogNever("张三");

  // The first reply carries its own message, which is tipped unchanged. The second is not JSON and
  // leads to a fixed text that is not among the two the fixture loads.
  for (auto [reply, tip] :
       {std::pair{Reply::Text(R"({"code":3,"msg":"card taken"})"), "card taken"},
        std::pair{Reply::Text("oops"), "实名认证失败"}}) {
    server.Script(clienttest::AccountServer::kBindCard, reply);
    // Without this reset the earlier answer would still be there, and Step would return before the
    // new reply arrived.
    bound.reset();
    CorvelLogin::BindCard("张三", "11010519491231002X", [&](bool b) { bound = b; });
    ASSERT_TRUE(Step([&] { return bound.has_value(); }));
    EXPECT_FALSE(*bound);
    // The earlier bind had set this flag to true, so the first pass shows that a refused bind
    // turns it off again.
    EXPECT_FALSE(CorvelLogin::isBindCard);
    EXPECT_TRUE(Tipped(tip)) << tip;
  }
  server.Script(clienttest::AccountServer::kBindCard, Reply::Closed());
  bound.reset();
  CorvelLogin::BindCard("张三", "11010519491231002X", [&](bool b) { bound = b; });
  ASSERT_TRUE(Step([&] { return bound.has_value(); }));
  EXPECT_FALSE(*bound);
  EXPECT_TRUE(LogHas("[Corvel] BindCard Error: "));
}

// The service is on but no account is saved. Start-up must still finish, with null login data and
// no bind-card dialog, because that dialog follows only a login that succeeded.
TEST_F(CorvelLoginTest, NothingSavedAnswersNullAtOnceWithoutARequest) {
  Start(/*useZelvo=*/true);
  EXPECT_FALSE(GameClient::Client::Ins()->Login->LoginData);
  EXPECT_EQ(bindPages, 0);
  Answer a;
  CorvelLogin::AutoLogin(Record(a));
  EXPECT_EQ(a.calls, 1);
  EXPECT_FALSE(a.data);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CorvelLoginTest, TheUserCentreAddressCarriesTheSignInPercentEncoded) {
  Start(/*useZelvo=*/true);
  // The trailing slash is given on purpose: the address expected below has a single slash before
  // "user".
  ASSERT_TRUE(CorvelLogin::SetWebURL("https://m.example.org/"));
  CorvelLogin::SetUsername("a&b");
  CorvelLogin::OpenID = "o 1";
  CorvelLogin::Token = "t#2";
  GameClient::Client::Ins()->Login->OpenUserCenter();
  ASSERT_EQ(opened.size(), 1u);
  const std::string prefix = "https://m.example.org/user/my.html?data=";
  // rfind with position 0 tests whether the address begins with the prefix, and substr then leaves
  // just the encoded data.
  ASSERT_EQ(opened[0].rfind(prefix, 0), 0u) << opened[0];
  const std::string query = opened[0].substr(prefix.size());
  // Any of these characters left raw would damage the query. The '#' in the token, for example,
  // would end it and turn the rest into a fragment.
  EXPECT_EQ(query.find_first_of("{}\"&# "), std::string::npos) << query;
  // The data is decoded as the value of a made-up field "d" and compared as text, so the order of
  // the JSON keys is checked too.
  EXPECT_EQ(clienttest::AccountServer::DecodeForm("d=" + query).at("d"),
            R"({"appid":"app-7","device":"dev-42","openid":"o 1","token":"t#2",)"
            R"("username":"a&b","redirect":false})");
  // A TV box shows it as a QR code instead.
  GameClient::Client::Ins()->Config->TVMode = true;
  GameClient::Client::Ins()->Login->OpenUserCenter();
  ASSERT_EQ(qrCodes.size(), 1u);
  EXPECT_EQ(qrCodes[0], opened[0]);
  ExpectLogNever("t#2");
}

TEST_F(CorvelLoginTest, WithoutTheServiceLoginAndLogoutGoToTheAndroidSide) {
  Start();
  // An optional around a pointer, because null is itself a possible answer and must differ from
  // none having come.
  std::optional<JObjectPtr> answer;
  GameClient::Client::Ins()->Login->Login(true, [&](JObjectPtr a) { answer = a; });
  ASSERT_TRUE(Step([&] { return answer.has_value(); }));
  ASSERT_TRUE(*answer);
  EXPECT_EQ((*answer)->At("Type")->OptString(""), "Visitor");
  const GameClient::DeviceCall* call = LastCall("login");
  ASSERT_TRUE(call);
  // The true passed to Login travels to the device as "autoVisitor" inside the JSON of the first
  // argument, next to the device id.
  EXPECT_EQ(JObject::OptParse(call->args.at(0))->At("autoVisitor")->OptBool(false), true);
  EXPECT_EQ(JObject::OptParse(call->args.at(0))->At("deviceid")->OptString(""), "dev-42");
  GameClient::Client::Ins()->Login->Logout();
  EXPECT_TRUE(LastCall("logout"));
  // The Android side's logout event reaches the module's hook.
  device.SendEvent("User.Logout", "{}");
  world.Steps(5);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CorvelLoginTest, WithTheServiceLoginOpensTheAccountDialog) {
  Start(/*useZelvo=*/true);
  int dialogs = 0;
  // Replaces all the fixture's hooks, not just the login one. The dialog answers null on the spot,
  // so both counters can be checked without stepping, and the null must still reach the caller of
  // Login.
  GameClient::AccountPages::Use({.login =
                                     [&](GameClient::AccountPages::LoginCallback cb) {
                                       ++dialogs;
                                       cb(nullptr);
                                     },
                                 .bindCard = {},
                                 .qrCode = {}});
  int heard = 0;
  GameClient::Client::Ins()->Login->Login(false, [&](JObjectPtr) { ++heard; });
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(LastCall("login"));
}

// Both certificates are made for the loopback address, and the server presents the first. The two
// passes differ only in which one the client is told to trust.
TEST_F(CorvelLoginTest, HttpsIsVerifiedAgainstTheTrustedCertificate) {
  backend::testing::TlsIdentity identity = backend::testing::MakeLoopbackCertificate();
  backend::testing::TlsIdentity stranger = backend::testing::MakeLoopbackCertificate();
  clienttest::AccountServer secure(identity);
  Start();
  ASSERT_TRUE(CorvelLogin::SetBaseURL(secure.Origin()));
  auto& web = engine::EngineIo::Of(world).web();
  // The trusted pass comes first, so the second also shows that a changed certificate file takes
  // effect after a request has already succeeded.
  for (bool trusted : {true, false}) {
    web.SetCaFile(backend::testing::WritePemFile(
        world.dataFolder(), trusted ? "ca.pem" : "other.pem",
        trusted ? identity.certificatePem : stranger.certificatePem));
    Answer a;
    CorvelLogin::QuickLogin(Record(a));
    ASSERT_TRUE(Step([&] { return a.calls > 0; }));
    EXPECT_EQ(static_cast<bool>(a.data), trusted);
  }
  // One form for two attempts: the refused connection ended before the client sent its fields.
  EXPECT_EQ(secure.FormsTo(clienttest::AccountServer::kVisitor).size(), 1u);
}

// Needs no host or server, since it only sets origins and reads back the addresses built from
// them.
TEST(CorvelOrigin, OnlyHttpsOrThisMachinesLoopbackIsTaken) {
  engine::testing::World world;
  CorvelLogin::ResetState();
  const std::string before = CorvelLogin::BaseURL();
  EXPECT_FALSE(CorvelLogin::SetBaseURL("http://accounts.example.com"));
  // This host name merely begins with the loopback digits, so comparing the start of the address
  // would not be enough to refuse it.
  EXPECT_FALSE(CorvelLogin::SetBaseURL("http://127.0.0.1.example.com"));
  EXPECT_FALSE(CorvelLogin::SetBaseURL("ftp://x"));
  // A refused origin leaves the current one in place.
  EXPECT_EQ(CorvelLogin::BaseURL(), before);
  // The final slash is dropped when the page addresses are built, so they do not contain a double
  // one.
  EXPECT_TRUE(CorvelLogin::SetBaseURL("https://accounts.example.com/"));
  EXPECT_EQ(CorvelLogin::TERMS_URL(), "https://accounts.example.com/ucenter/user/license.html");
  EXPECT_EQ(CorvelLogin::PRIVACY_URL(), "https://accounts.example.com/ucenter/user/privacy.html");
  EXPECT_EQ(CorvelLogin::FindPassword(),
            "https://accounts.example.com/ucenter/user/reset_password.html");
  EXPECT_TRUE(CorvelLogin::SetBaseURL("http://127.0.0.1:8080"));
  CorvelLogin::ResetState();
  EXPECT_EQ(CorvelLogin::BaseURL(), before);
}

}  // namespace
