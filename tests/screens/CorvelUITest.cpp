// The account dialog: its input checks in order (a table), and the dialog driven through its
// buttons against the loopback account service: login with and without the agreement,
// registration, visitor play, binding after login, the caller hearing exactly once (also
// when the dialog is closed another way), the About panel from the settings dialog, the
// find-password QR code in TV mode; the platform buttons that follow the configuration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "GameFixture.h"
#include "client/Client.h"
#include "client/CorvelLogin.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "engine/ui/Image.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "screens/CorvelChecks.h"
#include "screens/CorvelUI.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "screens/NetControlBtn.h"
#include "screens/QRCodeDialog.h"
#include "screens/SNSButton.h"
#include "screens/SettingDialog.h"
#include "tests/backend/support/NetworkSteps.h"
#include "tests/client/support/AccountServer.h"
#include "ui/CommonTip.h"
#include "ui/widgets/UGUIGrey.h"

namespace screenstest {
namespace {

using GameClient::CorvelLogin;
using QPlugin::Data::Json::JObjectPtr;
using UI::CorvelUI;
using UI::CorvelUIType;
namespace Checks = UI::CorvelChecks;

// ---- the checks --------------------------------------------------------------------------

struct RegisterCase {
  // The first four fields are the arguments of RegisterFault, in its order. The expected fault is
  // a text key, which the dialog turns into the tip the player reads.
  bool agreed;
  const char *user, *pwd, *confirm;
  const char* fault;  // empty: passes
};

class RegisterChecks : public ::testing::TestWithParam<RegisterCase> {};

TEST_P(RegisterChecks, TheFirstFailingCheckGivesItsTip) {
  const RegisterCase& c = GetParam();
  // value_or turns "no fault" into an empty string, so passing and failing rows go through the
  // same comparison.
  EXPECT_EQ(Checks::RegisterFault(c.agreed, c.user, c.pwd, c.confirm).value_or(""), c.fault)
      << c.user << " / " << c.pwd << " / " << c.confirm;
}

// The rows fix the order of the checks: agreement, empty name, empty password, empty confirmation,
// form of the name, form of the password, then equality. The row with nothing filled in and no
// agreement shows that the agreement wins. The edges are covered too: a name of 16 letters passes
// while 3 or 17 fail, and a password of 6 passes while 5 or 17 fail. "secreT" shows that the
// comparison minds case.
INSTANTIATE_TEST_SUITE_P(
    Table, RegisterChecks,
    ::testing::Values(
        RegisterCase{true, "player_1", "abc+=.,<>?", "abc+=.,<>?", ""},
        RegisterCase{true, "ABCDEFGHIJKLMNOP", "ZZ@[]^_9", "ZZ@[]^_9", ""},  // '=' to '_'
        RegisterCase{false, "player_1", "secret", "secret", "UI_CORVELUI_DOCHECK"},
        RegisterCase{false, "", "", "", "UI_CORVELUI_DOCHECK"},
        RegisterCase{true, "", "secret", "secret", "UI_CORVELUI_DOLOGIN"},
        RegisterCase{true, "player_1", "", "", "UI_CORVELUI_DOLOGIN_1"},
        RegisterCase{true, "player_1", "secret", "", "UI_CORVELUI_DOREGISTER"},
        RegisterCase{true, "abc", "secret", "secret", "UI_CORVELUI_DOREGISTER_1"},
        RegisterCase{true, "ABCDEFGHIJKLMNOPQ", "secret", "secret", "UI_CORVELUI_DOREGISTER_1"},
        RegisterCase{true, "player-1", "secret", "secret", "UI_CORVELUI_DOREGISTER_1"},
        RegisterCase{true, "玩家玩家玩家", "secret", "secret", "UI_CORVELUI_DOREGISTER_1"},
        RegisterCase{true, "player_1", "sec ret", "sec ret", "UI_CORVELUI_DOREGISTER_2"},
        RegisterCase{true, "player_1", "sec-ret", "sec-ret", "UI_CORVELUI_DOREGISTER_2"},
        RegisterCase{true, "player_1", "short", "short", "UI_CORVELUI_DOREGISTER_2"},
        RegisterCase{true, "player_1", "a234567890123456x", "a234567890123456x",
                     "UI_CORVELUI_DOREGISTER_2"},
        RegisterCase{true, "player_1", "secret", "secreT", "UI_CORVELUI_DOREGISTER_3"}));

// Unlike the registration table, the expected fault is the tip text itself and not a text key.
// Empty means that the pair passes.
struct BindCase {
  const char *name, *card;
  const char* fault;
};

class BindChecks : public ::testing::TestWithParam<BindCase> {};

TEST_P(BindChecks, TheFirstFailingCheckGivesItsTip) {
  const BindCase& c = GetParam();
  EXPECT_EQ(Checks::BindCardFault(c.name, c.card).value_or(""), c.fault)
      << c.name << " / " << c.card;
}

// The name is checked before the card number. Card numbers pass with 18 places, the last of which
// may be X or x, or with 15 digits; 14 and 16 are refused, and so are a leading 0 and month 13 in
// "19491331". The name "\xE5\xBC" is the first two bytes of a three-byte character, so broken
// UTF-8 has to be refused rather than counted.
INSTANTIATE_TEST_SUITE_P(
    Table, BindChecks,
    ::testing::Values(BindCase{"张三", "11010519491231002X", ""},
                      BindCase{"张三", "11010519491231002x", ""},
                      BindCase{"阿依·古丽", "110105491231002", ""},  // 15 digits
                      BindCase{"張三", "110105200001010013", ""},    // U+5F35
                      BindCase{"豈更", "110105200001010013", ""},    // U+F900 range
                      BindCase{"", "11010519491231002X", "请输入姓名"},
                      BindCase{"张", "11010519491231002X", "您输入的姓名不正确"},  // 1 char
                      BindCase{"Zhang San", "11010519491231002X", "您输入的姓名不正确"},
                      BindCase{"张三三三三三三三三三三三三三三三三三三三三", "110105200001010013",
                               "您输入的姓名不正确"},  // 21 chars
                      BindCase{"\xE5\xBC", "110105200001010013", "您输入的姓名不正确"},
                      BindCase{"张三", "", "请输入身份证号"},
                      BindCase{"张三", "01010519491231002X", "您输入的身份证号不正确"},
                      BindCase{"张三", "11010519491331002X", "您输入的身份证号不正确"},
                      BindCase{"张三", "1101051949123100", "您输入的身份证号不正确"},
                      BindCase{"张三", "11010549123100", "您输入的身份证号不正确"}));  // 14

TEST(RealName, CountsCharactersNotBytes) {
  // Twenty three-byte ideographs (60 bytes) pass; a byte count would refuse them.
  std::string twenty;
  // Twenty is the longest name accepted; the table above has the refused neighbour with 21
  // characters. At the other end two characters pass and one does not.
  for (int i = 0; i < 20; ++i) twenty += "张";
  EXPECT_TRUE(Checks::IsRealName(twenty));
  EXPECT_TRUE(Checks::IsRealName("ss"));
  EXPECT_FALSE(Checks::IsRealName("tt"));
  EXPECT_FALSE(Checks::IsRealName("张 三"));
}

// ---- the dialog against the service ------------------------------------------------------

class CorvelDialog : public ::testing::Test {
 protected:
  // EXPECT is used because the ASSERT macros return from the function, which a constructor does
  // not allow. The service address is set before any dialog opens, so each request of these tests
  // goes to the loopback server.
  CorvelDialog() {
    EXPECT_TRUE(g.ReachMainBoard());
    EXPECT_TRUE(CorvelLogin::SetBaseURL(server.Origin()));
  }
  // The login state is static and outlives the fixture. Without the reset, a saved name, password
  // or agreement would be filled into the next test's dialog.
  ~CorvelDialog() override { CorvelLogin::ResetState(); }

  // Opens the dialog and gives it three steps to appear, then returns the instance found in the
  // world, or null if there is none. The explicit LoginCallback is needed because a lambda and
  // nullptr have no common type for the conditional. The callback captures the fixture, so it must
  // not be called after the test has ended.
  CorvelUI* Open(CorvelUIType type, bool withCallback = true) {
    CorvelUI::Show("app-3",
                   withCallback ? CorvelUI::LoginCallback([this](JObjectPtr d) {
                     ++heard;
                     result = d;
                   })
                                : nullptr,
                   type, [this](CorvelUI* ui) { shown = ui; });
    g.world().Steps(3);
    return g.world().FindObjectOfType<CorvelUI>();
  }
  bool Tap(const std::string& path) { return g.TapIn<CorvelUI>(path); }
  // Returns void because ASSERT_TRUE needs it. A failed assertion leaves just this helper, and the
  // calling test runs on.
  void Type(engine::Ref<engine::ui::InputField> f, const std::string& text) {
    ASSERT_TRUE(f);
    f->SetText(text);
  }
  // For results that come over the network after an unknown number of steps. The bound of 600
  // keeps a missing answer from hanging the test; callers assert the returned value.
  bool Wait(const std::function<bool()>& done) {
    return backend::testing::StepUntil(g.world(), done, 600);
  }
  // The text on the tip layer now.
  bool Tipped(const std::string& text) {
    // Each pointer is tested before use, because this is polled in waits that may begin before a
    // tip has been created. The tip does not belong to the dialog and can still be read once that
    // has closed.
    UI::CommonTip* tip = UI::CommonTip::Ins();
    return tip && tip->content && tip->content->text() == text;
  }
  bool Open() { return g.world().FindObjectOfType<CorvelUI>() != nullptr; }
  bool Active(CorvelUI* ui, const engine::Ref<engine::Object>& o) {
    return ui && o && o->activeSelf();
  }

  Game g;
  clienttest::AccountServer server;
  // The count is needed beside the result: a null result alone could mean that the callback was
  // not called or that it was called with null.
  int heard = 0;
  JObjectPtr result;
  CorvelUI* shown = nullptr;
};

TEST_F(CorvelDialog, LoginWithTheAgreementOffSendsNothing) {
  CorvelUI* ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  EXPECT_EQ(shown, ui);
  Type(ui->inpLoginUserName, "someone");
  Type(ui->inpLoginPassword, "secret");
  // Guards the premise of the test: with no saved agreement the box starts unticked.
  ASSERT_FALSE(ui->togLoginCheck->isOn());
  ASSERT_TRUE(Tap("Panel/Login/Login"));
  // Gives a wrongly sent request time to reach the server, so that the empty list below means
  // something.
  g.world().Steps(5);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(Open());
  EXPECT_EQ(heard, 0);
}

TEST_F(CorvelDialog, LoginOfAnUnboundAccountMovesToBindingThenClosesWithTheResult) {
  // The last argument says whether the account is already bound to a real name; false is what
  // sends the login on to the binding panel.
  server.AddAccount("reader_1", "pa55word", false);
  CorvelUI* ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  ASSERT_TRUE(Tap("Panel/Login/Agree/Check"));
  EXPECT_TRUE(ui->togLoginCheck->isOn());
  Type(ui->inpLoginUserName, "reader_1");
  Type(ui->inpLoginPassword, "pa55word");
  ASSERT_TRUE(Tap("Panel/Login/Login"));
  ASSERT_TRUE(Wait([&] { return Active(ui, ui->goBindCard); }));
  EXPECT_FALSE(ui->goLogin->activeSelf());
  // A successful login is not reported yet: the caller has to wait until the binding is done, and
  // hears once at the end.
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(CorvelLogin::UserAgree());
  // The app id given to Show has to arrive in the login form.
  EXPECT_EQ(server.FormsTo(clienttest::AccountServer::kLogin)[0].at("appid"), "app-3");

  Type(ui->inpCardName, "Li Si");  // not a real name: refused before any request
  ASSERT_TRUE(Tap("Panel/BindCard/Bind"));
  EXPECT_TRUE(Tipped("您输入的姓名不正确"));
  EXPECT_TRUE(server.FormsTo(clienttest::AccountServer::kBindCard).empty());

  Type(ui->inpCardName, "李四");
  Type(ui->inpCardID, "11010519491231002X");
  ASSERT_TRUE(Tap("Panel/BindCard/Bind"));
  // Nothing closes the dialog here but the successful answer to the binding request.
  ASSERT_TRUE(Wait([&] { return !Open(); }));
  EXPECT_TRUE(Tipped("实名注册成功"));
  EXPECT_TRUE(server.Bound("reader_1"));
  EXPECT_EQ(heard, 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->At("type")->OptString(""), "zelvo");
  EXPECT_EQ(result->At("openid")->OptString(""), "open-1");
}

TEST_F(CorvelDialog, ABoundAccountClosesAtOnceAndASavedPairIsFilledIn) {
  server.AddAccount("bound_1", "pa55word", true);
  // All three values are saved before the dialog opens, since it fills its fields from them. With
  // the agreement saved as well, the test can tap Login without ticking the box.
  CorvelLogin::SetUsername("bound_1");
  CorvelLogin::SetPassword("pa55word");
  CorvelLogin::SetUserAgree(true);
  CorvelUI* ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->inpLoginUserName->text(), "bound_1");
  EXPECT_EQ(ui->inpLoginPassword->text(), "pa55word");
  EXPECT_TRUE(ui->togLoginCheck->isOn());
  ASSERT_TRUE(Tap("Panel/Login/Login"));
  // With the account already bound, the binding panel is skipped and the caller gets the login's
  // own result.
  ASSERT_TRUE(Wait([&] { return !Open(); }));
  EXPECT_EQ(heard, 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->At("token")->OptString(""), "token-1");
}

TEST_F(CorvelDialog, AFailedLoginStaysAndClosingAnotherWayAnswersNullOnce) {
  CorvelUI* ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  ASSERT_TRUE(Tap("Panel/Login/Agree/Check"));
  Type(ui->inpLoginUserName, "nobody");
  Type(ui->inpLoginPassword, "wrong1");
  ASSERT_TRUE(Tap("Panel/Login/Login"));
  // The wait is on the tip, because a failed login changes nothing else in the dialog that could
  // be polled.
  ASSERT_TRUE(Wait([&] { return Tipped("wrong user name or password"); }));
  // Two more steps would reveal a dialog that shows the tip and then closes anyway.
  g.world().Steps(2);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(ui->goLogin->activeSelf());
  EXPECT_EQ(heard, 0);
  UI::ModMenu::BackOne();  // the back key's close
  g.world().Steps(5);
  EXPECT_FALSE(Open());
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(result);
  // Further steps after the close, to catch a second call of the callback from a later clean-up.
  g.world().Steps(5);
  EXPECT_EQ(heard, 1);
}

TEST_F(CorvelDialog, RegistrationAndVisitorPlayThroughTheDialog) {
  CorvelUI* ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  ASSERT_TRUE(Tap("Panel/Login/Register"));
  EXPECT_TRUE(ui->goRegister->activeSelf());
  EXPECT_FALSE(ui->goLogin->activeSelf());
  // The registration panel has an agreement box of its own, which is separate from the one on the
  // login panel.
  ASSERT_TRUE(Tap("Panel/Register/Agree/Check"));
  Type(ui->inpRegisterUserName, "new_player");
  Type(ui->inpRegisterPassword, "Good?Pass1");
  // Differs in the last character alone, so the name and password pass and the equality check is
  // the one that refuses. No request may leave before it is corrected.
  Type(ui->inpRegisterCheck, "Good?Pass2");
  ASSERT_TRUE(Tap("Panel/Register/Register"));
  EXPECT_TRUE(Tipped("The two passwords differ"));
  EXPECT_TRUE(server.Requests().empty());
  Type(ui->inpRegisterCheck, "Good?Pass1");
  ASSERT_TRUE(Tap("Panel/Register/Register"));
  // Registering also logs the player in: the new account is unbound and so lands on the binding
  // panel, as after an ordinary login.
  ASSERT_TRUE(Wait([&] { return Active(ui, ui->goBindCard); }));
  EXPECT_EQ(CorvelLogin::Username(), "new_player");
  EXPECT_EQ(server.FormsTo(clienttest::AccountServer::kRegister)[0].at("pwd"), "Good?Pass1");
  UI::ModMenu::BackOne();
  g.world().Steps(5);
  // Leaving the binding panel with the back key still answers the caller, once.
  EXPECT_EQ(heard, 1);

  // The first dialog is gone, so the pointer has to be taken anew before its panels are used.
  ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  ASSERT_TRUE(Tap("Panel/Login/Visitor"));
  ASSERT_TRUE(Wait([&] { return Active(ui, ui->goBindCard); }));
  // The visitor account is tied to the device: the same id makes up the user name and is sent in
  // the form, so the expected values are built from it and not written out.
  const std::string device = GameClient::Client::Ins()->Native->GetDeviceID();
  EXPECT_EQ(CorvelLogin::Username(), "visitor_" + device);
  EXPECT_EQ(server.FormsTo(clienttest::AccountServer::kVisitor)[0].at("device"), device);
}

TEST_F(CorvelDialog, TheSettingsAboutEntryOpensTheAboutPanel) {
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Setting"));
  g.world().Steps(5);
  ASSERT_TRUE(g.world().FindObjectOfType<SettingDialog>());
  ASSERT_TRUE(g.TapIn<SettingDialog>("Panel/Feedback"));
  g.world().Steps(3);
  CorvelUI* ui = g.world().FindObjectOfType<CorvelUI>();
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->Type(), CorvelUIType::About);
  EXPECT_TRUE(ui->goAbout->activeSelf());
  EXPECT_FALSE(ui->goLogin->activeSelf());
  // Opened from the settings there is no login caller waiting, so closing this panel has nobody to
  // answer.
  EXPECT_FALSE(ui->HoldsCallback());
  // A search that may match at position 0 alone, so this is a test for "starts with v" that leaves
  // the version number open.
  EXPECT_EQ(ui->txtVersion->text().rfind("v", 0), 0u);
  ASSERT_EQ(ui->goCNs.size(), 1u);
  ASSERT_EQ(ui->goENs.size(), 1u);
  EXPECT_FALSE(ui->goCNs[0]->activeSelf());  // English: the Chinese-only notice is hidden
  EXPECT_TRUE(ui->goENs[0]->activeSelf());
  // The age notice belongs to the TV configuration, which this test does not set.
  EXPECT_FALSE(ui->txtTip->object().activeSelf());
}

TEST_F(CorvelDialog, OnATVBoxTheFindPasswordPageIsAQRCodeAndTheAgeNoticeShows) {
  // A reference to the live configuration, so the later changes of TypeName act on the running
  // game. The flags are set before Open because the dialog decides at opening which buttons to
  // show.
  GameClient::ClientConfig& config = *GameClient::Client::Ins()->Config;
  config.TVMode = true;
  config.SupportQRCode = true;
  config.TypeName = "tv";
  CorvelUI* ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  EXPECT_TRUE(ui->txtTip->object().activeSelf());
  EXPECT_EQ(ui->txtTip->text(), CorvelLogin::LoginTip);
  EXPECT_TRUE(ui->goFindPasswordButton->activeSelf());
  ASSERT_TRUE(Tap("Panel/Login/FindPassword"));
  EXPECT_TRUE(ui->goFindPassword->activeSelf());
  // The picture object exists either way; having a texture is what shows that a code was drawn.
  EXPECT_NE(ui->imgQRCode->texture(), engine::render::kNoTexture);
  UI::ModMenu::BackOne();
  g.world().Steps(5);
  // TVMode and SupportQRCode stay on, so the hidden button below is due to the type name alone.
  config.TypeName = "google";
  ui = Open(CorvelUIType::Login);
  ASSERT_TRUE(ui);
  EXPECT_FALSE(ui->goFindPasswordButton->activeSelf());
  // The notice is decided anew on each call: hidden for "google", then shown for "tv" in the same
  // open dialog.
  ui->ShowRegister();
  EXPECT_FALSE(ui->goArgeementTip->activeSelf());
  config.TypeName = "tv";
  ui->ShowRegister();
  EXPECT_TRUE(ui->goArgeementTip->activeSelf());
}

TEST(CorvelStartUp, ASavedUnboundAccountLogsInAndGetsTheBindingOverTheMainBoard) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // saved data.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tristack-corvel-startup-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  clienttest::AccountServer server;
  server.AddAccount("saved_1", "pa55word", false);
  {
    // This first game exists to save the name and password in the folder; its scope ends before
    // the second game opens the same folder.
    Game first(folder.string());
    ASSERT_TRUE(first.ReachMainBoard());
    CorvelLogin::SetUsername("saved_1");
    CorvelLogin::SetPassword("pa55word");
  }
  // Drops the login state held in memory, so the second game has to read it from the folder. The
  // address is set after that and before the second game exists, because start-up logs in without
  // any tap.
  CorvelLogin::ResetState();
  ASSERT_TRUE(CorvelLogin::SetBaseURL(server.Origin()));
  {
    Game g(folder.string());
    CorvelUI* ui = nullptr;
    // Waits for both, since the login answer and the main board may come in either order, and the
    // test is about the dialog lying over the board.
    ASSERT_TRUE(backend::testing::StepUntil(
        g.world(),
        [&] {
          ui = g.world().FindObjectOfType<CorvelUI>();
          return ui && UI::MainBoard::Ins();
        },
        600))
        << server.Requests().size() << " requests; " << [&] {
             // Built just when the assertion fails: the whole log then tells how far start-up
             // came.
             std::string all;
             for (const auto& e : g.world().log().Entries()) all += e.text + "\n";
             return all;
           }();
    // Lets the opening of the main board settle, which could otherwise still cover or close the
    // dialog after the wait has ended.
    g.world().Steps(10);
    EXPECT_EQ(ui->Type(), CorvelUIType::BindCard);
    EXPECT_TRUE(ui->goBindCard->activeSelf());
    EXPECT_FALSE(ui->HoldsCallback());
    // The login itself counts as done although the binding is still open.
    ASSERT_TRUE(GameClient::Client::Ins()->Login->LoginData);
    // at(0) throws if no login form arrived, where [0] would read past the end of an empty vector.
    EXPECT_EQ(server.FormsTo(clienttest::AccountServer::kLogin).at(0).at("pwd"), "pa55word");
    // The dialog is the top of the stack, above the main board, and takes taps.
    UI::ModMenu* menu = UI::ModMenu::Ins();
    ASSERT_TRUE(menu && !menu->Pages.empty());
    // Pages and groups are stacks with the newest at the back, so this is the group shown on top.
    const auto& top = menu->Pages.back()->groups.back();
    ASSERT_FALSE(top->Items.empty());
    EXPECT_EQ(top->Items.front().Instance.Get(), &ui->object());
    ui->inpCardName->SetText("王五");
    ui->inpCardID->SetText("11010519491231002X");
    ASSERT_TRUE(g.TapIn<CorvelUI>("Panel/BindCard/Bind"));
    ASSERT_TRUE(backend::testing::StepUntil(
        g.world(), [&] { return !g.world().FindObjectOfType<CorvelUI>(); }, 600));
    EXPECT_TRUE(server.Bound("saved_1"));
  }
  CorvelLogin::ResetState();
  std::filesystem::remove_all(folder);
}

// ---- the platform buttons ----------------------------------------------------------------

TEST(PlatformButtons, SNSButtonsConnectOnSuccessOnlyAndFollowTheSavedFlag) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  // The image comes first because the button greys it once connected. The type has to be set
  // before the step, in which the button starts and looks up the saved flag of its network.
  auto make = [&](UI::SNSType type) {
    engine::Object* o = g.world().CreateObject("SNS");
    o->AddComponent<engine::ui::Image>();
    auto* b = o->AddComponent<UI::SNSButton>();
    b->type = type;
    g.world().Step();
    return b;
  };
  UI::SNSButton* facebook = make(UI::SNSType::Facebook);
  EXPECT_FALSE(facebook->Connected());
  engine::ui::PointerEventData e{};
  // A failed connection leaves the button as it was and saves nothing.
  g.device().snsConnects = false;
  facebook->OnPointerClick(e);
  // The connection answers some steps after the click, so the tip is awaited before the checks
  // that nothing has changed.
  ASSERT_TRUE(backend::testing::StepUntil(
      g.world(),
      [&] {
        UI::CommonTip* tip = UI::CommonTip::Ins();
        return tip && tip->content && tip->content->text() == "Connect Failed!";
      },
      100));
  EXPECT_FALSE(facebook->Connected());
  EXPECT_FALSE(QPlugin::Security::PlayerPrefsAES::GetBool("SNS_Facebook"));
  EXPECT_FALSE(UGUIGrey::IsGrey(facebook->object().GetComponent<engine::ui::Image>()));
  g.device().snsConnects = true;
  facebook->OnPointerClick(e);
  ASSERT_TRUE(backend::testing::StepUntil(
      g.world(), [&] { return facebook->Connected(); }, 100));
  EXPECT_TRUE(QPlugin::Security::PlayerPrefsAES::GetBool("SNS_Facebook"));
  EXPECT_TRUE(UGUIGrey::IsGrey(facebook->object().GetComponent<engine::ui::Image>()));
  // A connected button stops taking clicks, so the player cannot start a second connection.
  EXPECT_FALSE(facebook->object().GetComponent<engine::ui::Image>()->raycastTarget);
  // A button made later for the same network starts connected; Google stays as it was.
  EXPECT_TRUE(make(UI::SNSType::Facebook)->Connected());
  EXPECT_FALSE(make(UI::SNSType::Google)->Connected());
}

TEST(PlatformButtons, NetControlButtonsFollowTheConfigurationUntilTheyGo) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  GameClient::ClientConfig& config = *GameClient::Client::Ins()->Config;
  engine::Object* sns = g.world().CreateObject("SNS");
  sns->AddComponent<UI::NetControlBtn>()->btnType = UI::NetBtnType::SNS;
  engine::Object* feedback = g.world().CreateObject("Feedback");
  feedback->AddComponent<UI::NetControlBtn>()->btnType = UI::NetBtnType::Feedback;
  // Taken before the step in which the buttons start and subscribe; the game may have listeners of
  // its own, so just the differences are compared.
  const size_t before = config.OnChange.listenerCount();
  g.world().Step();
  EXPECT_EQ(config.OnChange.listenerCount(), before + 2);
  // The configuration as it stands offers feedback but no SNS, so each button sets its own state
  // at the start, before any change is announced.
  EXPECT_FALSE(sns->activeSelf());
  EXPECT_TRUE(feedback->activeSelf());
  auto layer = std::make_shared<QPlugin::Data::Json::JObject>();
  layer->Set("SupportSNS", true);
  layer->Set("SupportFeedback", false);
  // Both buttons have to follow inside this call: no step runs before the checks.
  config.UpdateThirdConfig(layer);
  EXPECT_TRUE(sns->activeSelf());
  EXPECT_FALSE(feedback->activeSelf());
  g.world().Destroy(sns);
  // The destruction takes effect by the end of this step. The button must have unsubscribed by
  // then, or the next update would call into a dead object.
  g.world().Step();
  EXPECT_EQ(config.OnChange.listenerCount(), before + 1);
  layer->Set("SupportFeedback", true);
  // Changing the layer alone announces nothing; it has to be handed over again. The feedback
  // button is inactive at this point and still hears the change, so its subscription must last
  // while it is hidden, or it could not show itself again.
  config.UpdateThirdConfig(layer);
  EXPECT_TRUE(feedback->activeSelf());
}

}  // namespace
}  // namespace screenstest
