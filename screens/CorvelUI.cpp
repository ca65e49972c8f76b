/*
 * Runs the account dialog: one page object is shown at a time, and the login result goes back to
 * the caller through a callback. Show passes its arguments to OnUIShowArgs, which stores the
 * callback and fills the page. The login, register and quick-login requests all end in
 * ReqCallback, which keeps the data in loginData and either closes the dialog or asks for the
 * identity card. DoClose, OnUIClose and OnDestroy go through Hear, which answers the caller at
 * most once per showing.
 */
#include "screens/CorvelUI.h"

#include <chrono>
#include <utility>

#include "client/AccountPages.h"
#include "client/Client.h"
#include "client/CorvelLogin.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "screens/CorvelChecks.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"
#include "ui/UIStack.h"
#include "ui/WaitTip.h"
#include "ui/widgets/QRCodeImage.h"

ENGINE_COMPONENT(UI::CorvelUI, "CorvelUI")
    .field("goLogin", &UI::CorvelUI::goLogin)
    .field("goRegister", &UI::CorvelUI::goRegister)
    .field("goFindPassword", &UI::CorvelUI::goFindPassword)
    .field("goBindCard", &UI::CorvelUI::goBindCard)
    .field("goAbout", &UI::CorvelUI::goAbout)
    .field("goFindPasswordButton", &UI::CorvelUI::goFindPasswordButton)
    .field("goArgeementTip", &UI::CorvelUI::goArgeementTip)
    .field("goFeedBackBtn", &UI::CorvelUI::goFeedBackBtn)
    .field("inpLoginUserName", &UI::CorvelUI::inpLoginUserName)
    .field("inpLoginPassword", &UI::CorvelUI::inpLoginPassword)
    .field("inpRegisterUserName", &UI::CorvelUI::inpRegisterUserName)
    .field("inpRegisterPassword", &UI::CorvelUI::inpRegisterPassword)
    .field("inpRegisterCheck", &UI::CorvelUI::inpRegisterCheck)
    .field("inpCardName", &UI::CorvelUI::inpCardName)
    .field("inpCardID", &UI::CorvelUI::inpCardID)
    .field("imgQRCode", &UI::CorvelUI::imgQRCode)
    .field("txtTip", &UI::CorvelUI::txtTip)
    .field("txtVersion", &UI::CorvelUI::txtVersion)
    .field("txtNotice", &UI::CorvelUI::txtNotice)
    .field("togLoginCheck", &UI::CorvelUI::togLoginCheck)
    .field("togRegiserCheck", &UI::CorvelUI::togRegiserCheck)
    .field("goCNs", &UI::CorvelUI::goCNs)
    .field("goENs", &UI::CorvelUI::goENs)
    .method("OnUIShowArgs", &UI::CorvelUI::OnUIShowArgs)
    .method("DoLogin", &UI::CorvelUI::DoLogin)
    .method("DoRegister", &UI::CorvelUI::DoRegister)
    .method("DoQuickLogin", &UI::CorvelUI::DoQuickLogin)
    .method("DoBindCard", &UI::CorvelUI::DoBindCard)
    .method("DoFindPassword", &UI::CorvelUI::DoFindPassword)
    .method("DoPrivacy", &UI::CorvelUI::DoPrivacy)
    .method("DoTerms", &UI::CorvelUI::DoTerms)
    .method("DoFeedBack", &UI::CorvelUI::DoFeedBack)
    .method("DoClose", &UI::CorvelUI::DoClose)
    .method("ShowLogin", &UI::CorvelUI::ShowLogin)
    .method("ShowRegister", &UI::CorvelUI::ShowRegister)
    .method("ShowFindPassword", &UI::CorvelUI::ShowFindPassword)
    .method("HideFeedBackBtn", &UI::CorvelUI::HideFeedBackBtn);

namespace UI {

using GameClient::CorvelLogin;

namespace {

// Null when there is no client or the client has no config, so callers test the result before use.
GameClient::ClientConfig* Config() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Config.get() : nullptr;
}

void Tip(const std::string& text) {
  CommonTip::Show(text);
}

void TipKey(const std::string& key) {
  Tip(LocalizedDict::Ins().Localized(key));
}

void SetActive(const engine::Ref<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.Get()) obj->SetActive(on);
}

std::string TextOf(const engine::Ref<engine::ui::InputField>& input) {
  engine::ui::InputField* f = input.Get();
  return f ? f->text() : std::string();
}

void OpenWebView(const std::string& url) {
  GameClient::Client* host = GameClient::Client::Ins();
  if (host && host->Native) host->Native->OpenNativeView(url);
}

// The year is taken in UTC, so near New Year it can differ from the local one for some hours.
int ThisYear() {
  const std::chrono::year_month_day ymd{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  return static_cast<int>(ymd.year());
}

}  // namespace

void CorvelUI::Show(const std::string& appID, LoginCallback onLogin, CorvelUIType type,
                    ShownCallback onCallBack) {
  CorvelLogin::SetAppID(appID);
  ModMenu* menu = ModMenu::Ins();
  if (!menu) {
    engine::LogError("[CorvelUI] no menu root to open the account dialog on");
    // The caller still gets its answer, a null result, when the dialog can't be opened.
    if (onLogin) onLogin(nullptr);
    return;
  }
  menu->Overlay(std::vector<std::string>{ITEM_NAME},
                {appID, std::move(onLogin), type, std::move(onCallBack)});
}

void CorvelUI::OnUIShowArgs(std::string /*appID*/, LoginCallback onLogin, CorvelUIType type,
                            ShownCallback onCallBack) {
  OnLogin = std::move(onLogin);
  // Cleared so that closing this showing can't report data from an earlier login.
  loginData = nullptr;
  uiType = type;
  // Runs before SetData, which then sets the pages by uiType. SetData does not touch the feedback
  // button, so a HideFeedBackBtn call made from this callback lasts.
  if (onCallBack) onCallBack(this);
  SetData();
}

// "base" and "google" packages have neither the find-password page nor the agreement note.
bool CorvelUI::PlainChannel() {
  GameClient::ClientConfig* config = Config();
  // Without a config the type is empty and the answer is true. The search matches anywhere in the
  // name, so "my_google" counts as google too.
  const std::string type = config ? config->TypeName : std::string();
  return type.find("base") == std::string::npos && type.find("google") == std::string::npos;
}

void CorvelUI::SetData() {
  GameClient::ClientConfig* config = Config();
  SetActive(goLogin, false);
  SetActive(goRegister, false);
  SetActive(goFindPassword, false);
  SetActive(goAbout, false);
  SetActive(goFindPasswordButton, config && config->SupportQRCode && PlainChannel());
  const bool tv = config && config->TVMode;
  if (engine::ui::Text* t = txtTip.Get()) {
    t->object().SetActive(tv);
    if (tv) t->SetText(CorvelLogin::LoginTip);
  }
  using QPlugin::Localization::LanguageEnum;
  const bool chinese = QPlugin::Localization::Localization::Language() == LanguageEnum::zh;
  for (const auto& o : goCNs) SetActive(o, chinese);
  for (const auto& o : goENs) SetActive(o, !chinese);
  username = CorvelLogin::Username();
  password = CorvelLogin::Password();
  // Filled without notifying, so the input's change handlers don't run for text the user did not
  // type.
  if (engine::ui::InputField* f = inpLoginUserName.Get()) f->SetTextWithoutNotify(username);
  if (engine::ui::InputField* f = inpLoginPassword.Get()) f->SetTextWithoutNotify(password);
  // A missing version leaves just "v" on the label.
  if (engine::ui::Text* t = txtVersion.Get())
    t->SetText("v" + (config && config->Version ? *config->Version : std::string()));
  if (engine::ui::Text* t = txtNotice.Get())
    t->SetText("© 2014-" + std::to_string(ThisYear()) + " Tristack Studio");
  ShowUI(uiType);
}

void CorvelUI::ShowUI(CorvelUIType type) {
  // Both ticks are set from the saved agreement on each page change, so the login and register
  // pages show the same state.
  const bool agreed = CorvelLogin::UserAgree();
  if (engine::ui::Toggle* t = togLoginCheck.Get()) t->SetIsOnWithoutNotify(agreed);
  if (engine::ui::Toggle* t = togRegiserCheck.Get()) t->SetIsOnWithoutNotify(agreed);
  // Each page is compared with the one requested type, so switching to a page also hides the one
  // shown before.
  SetActive(goLogin, type == CorvelUIType::Login);
  SetActive(goRegister, type == CorvelUIType::Register);
  SetActive(goFindPassword, type == CorvelUIType::FindPassword);
  SetActive(goBindCard, type == CorvelUIType::BindCard);
  SetActive(goAbout, type == CorvelUIType::About);
}

void CorvelUI::ShowLogin() {
  ShowUI(CorvelUIType::Login);
}

void CorvelUI::ShowRegister() {
  ShowUI(CorvelUIType::Register);
  SetActive(goArgeementTip, PlainChannel());
}

void CorvelUI::ShowFindPassword() {
  ShowUI(CorvelUIType::FindPassword);
  // The QR code carries the same address that DoFindPassword opens in the browser outside TV mode.
  if (engine::ui::RawImage* img = imgQRCode.Get())
    QRCodeImage::Show(*img, kQRCodeTexture, CorvelLogin::FindPassword());
}

void CorvelUI::DoLogin() {
  const bool agreed = togLoginCheck && togLoginCheck->isOn();
  username = TextOf(inpLoginUserName);
  password = TextOf(inpLoginPassword);
  if (auto fault = CorvelChecks::LoginFault(agreed, username, password)) {
    TipKey(*fault);
    if (agreed) ShowLogin();
    return;
  }
  WaitTip::Show();
  // The reply can come after the page is gone, so the callback holds a Ref and asks it again
  // before calling in. The other requests do the same.
  engine::Ref<CorvelUI> self(this);
  CorvelLogin::Login(username, password, [self](JObjectPtr data) {
    if (CorvelUI* ui = self.Get()) ui->ReqCallback(data);
  });
}

void CorvelUI::DoRegister() {
  const bool agreed = togRegiserCheck && togRegiserCheck->isOn();
  // The typed values stay local: registering does not replace the username and password members,
  // which DoLogin sets.
  const std::string user = TextOf(inpRegisterUserName);
  const std::string pwd = TextOf(inpRegisterPassword);
  if (auto fault = CorvelChecks::RegisterFault(agreed, user, pwd, TextOf(inpRegisterCheck))) {
    TipKey(*fault);
    return;
  }
  WaitTip::Show();
  engine::Ref<CorvelUI> self(this);
  CorvelLogin::Register(user, pwd, [self](JObjectPtr data) {
    if (CorvelUI* ui = self.Get()) ui->ReqCallback(data);
  });
}

void CorvelUI::DoQuickLogin() {
  WaitTip::Show();
  engine::Ref<CorvelUI> self(this);
  CorvelLogin::QuickLogin([self](JObjectPtr data) {
    if (CorvelUI* ui = self.Get()) ui->ReqCallback(data);
  });
}

void CorvelUI::ReqCallback(const JObjectPtr& data) {
  WaitTip::Hide();
  CorvelLogin::SetUserAgree(true);
  // Without data the dialog stays on its current page, so the user can try again.
  if (!data) return;
  // Stored before DoClose, which hands loginData to the caller. When no card is bound yet, the
  // data waits here while the card page is shown, and DoClose delivers it from there.
  loginData = data;
  if (CorvelLogin::isBindCard)
    DoClose();
  else
    ShowUI(CorvelUIType::BindCard);
}

void CorvelUI::DoBindCard() {
  const std::string name = TextOf(inpCardName);
  const std::string id = TextOf(inpCardID);
  if (auto fault = CorvelChecks::BindCardFault(name, id)) {
    // Card faults are ready texts and not text-table keys, so they go to Tip instead of TipKey.
    Tip(*fault);
    return;
  }
  engine::Ref<CorvelUI> self(this);
  CorvelLogin::BindCard(name, id, [self](bool bound) {
    // A refused card leaves the page and its inputs as they are, and the caller is not answered
    // yet.
    if (!bound) return;
    Tip("实名注册成功");
    if (CorvelUI* ui = self.Get()) ui->DoClose();
  });
}

void CorvelUI::DoFindPassword() {
  GameClient::ClientConfig* config = Config();
  // In TV mode the address is shown as a QR code inside the dialog; otherwise, also without a
  // config, the system browser opens it.
  if (config && config->TVMode)
    ShowFindPassword();
  else
    GameClient::SystemBrowser::Open(CorvelLogin::FindPassword());
}

void CorvelUI::DoPrivacy() {
  OpenWebView(CorvelLogin::PRIVACY_URL());
}

void CorvelUI::DoTerms() {
  OpenWebView(CorvelLogin::TERMS_URL());
}

void CorvelUI::DoFeedBack() {
  GameClient::ClientConfig* config = Config();
  if (config && config->FeedbackURL) OpenWebView(*config->FeedbackURL);
}

void CorvelUI::HideFeedBackBtn() {
  SetActive(goFeedBackBtn, false);
}

void CorvelUI::Hear(const JObjectPtr& result) {
  if (!OnLogin) return;
  // The callback is moved out and cleared before it is called, so if it closes the dialog itself,
  // the nested Hear finds nothing and returns. The explicit null matters because a moved-from
  // callback need not be empty.
  LoginCallback cb = std::move(OnLogin);
  OnLogin = nullptr;
  cb(result);
}

void CorvelUI::DoClose() {
  // Answers before closing: OnUIClose answers with null, and if it came first the caller would
  // miss a successful login.
  Hear(loginData);
  QUI::UIStack::CloseGroupOf(object());
}

void CorvelUI::OnUIClose() {
  // Does nothing after DoClose, which has already answered. A page closed another way reports null
  // here, even when loginData is set.
  Hear(nullptr);
  QUI::UIBehaviour::OnUIClose();
}

void CorvelUI::OnDestroy() {
  // Covers a dialog destroyed while its caller is still waiting; after an earlier answer this has
  // no effect.
  Hear(nullptr);
}

}  // namespace UI
