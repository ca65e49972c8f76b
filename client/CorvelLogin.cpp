/*
 * Signs players in to the account service over HTTP, keeps the resulting identity in class-wide
 * state and builds the user-centre page's address from it. Login, QuickLogin and Register each
 * fill a form and go through PostForResult, whose reply RequestCallback turns into either a result
 * object or a tip and null. A successful reply may also carry a name and password, which are saved
 * so that AutoLogin can use them later. BindCard needs the token of an earlier sign-in and reads
 * its own reply.
 */
#include "client/CorvelLogin.h"

#include <cstdlib>
#include <utility>

#include "backend/http/HttpManager.h"
#include "client/AccountPages.h"
#include "client/Client.h"
#include "client/InstallSecret.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/io/UrlEncoding.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "ui/CommonTip.h"
#include "ui/WaitTip.h"

#ifndef TRISTACK_ACCOUNT_BASE_URL
// Applies when the build defines no origin itself; at run time the environment variable of the
// same name takes precedence over either.
#define TRISTACK_ACCOUNT_BASE_URL "https://open.example.com"
#endif
#ifndef TRISTACK_ACCOUNT_WEB_URL
#define TRISTACK_ACCOUNT_WEB_URL "https://m.example.com"
#endif

namespace GameClient {

using namespace QPlugin::Data::Json;
using QPlugin::WWWForm;
using QPlugin::Security::PlayerPrefsAES;

namespace {

// https anywhere; plain http only to this machine (test servers, a developer's service).
bool SafeOrigin(std::string_view origin) {
  // The scheme alone is 8 characters long, so something must follow it.
  if (origin.starts_with("https://")) return origin.size() > 8;
  for (std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    // The local name has to end there or be followed by a port: localhost:8080 passes, while a
    // longer host name such as localhost2 is refused.
    if (origin.starts_with(local) && (origin.size() == local.size() || origin[local.size()] == ':'))
      return true;
  }
  return false;
}

std::string Trimmed(std::string origin) {
  while (!origin.empty() && origin.back() == '/') origin.pop_back();
  // Request paths start with a slash, so one left at the end of the origin would be doubled when
  // they are joined.
  return origin;
}

// The build's origin, unless the environment names another; an unsafe one falls back to the
// build's placeholder.
std::string StartOrigin(const char* envName, const char* built) {
  // A variable that is set but empty counts as not set.
  const char* env = std::getenv(envName);
  std::string origin = Trimmed(env && *env ? env : built);
  if (SafeOrigin(origin)) return origin;
  engine::LogError(std::string("[Corvel] ") + envName + " is neither https nor loopback");
  return Trimmed(built);
}

// The environment is read on first use, and the origin then stays until SetBaseURL or ResetState
// replaces it through this reference.
std::string& Base() {
  static std::string origin = StartOrigin("TRISTACK_ACCOUNT_BASE_URL", TRISTACK_ACCOUNT_BASE_URL);
  return origin;
}
std::string& Web() {
  static std::string origin = StartOrigin("TRISTACK_ACCOUNT_WEB_URL", TRISTACK_ACCOUNT_WEB_URL);
  return origin;
}

// A refused origin leaves the one in use unchanged, and the caller learns of it from the false
// result.
bool SetOrigin(std::string& field, std::string origin) {
  origin = Trimmed(std::move(origin));
  if (!SafeOrigin(origin)) {
    engine::LogError("[Corvel] refused an origin that is neither https nor loopback");
    return false;
  }
  field = std::move(origin);
  return true;
}

ClientConfig* Config() {
  Client* host = Client::Ins();
  return host ? host->Config.get() : nullptr;
}

// Without a host or a configuration nothing is logged.
bool Logging() {
  ClientConfig* config = Config();
  return config && config->Log;
}

void Debug(const std::string& line) {
  if (Logging()) engine::LogDebug("[Corvel] " + line);
}

std::string DeviceID() {
  Client* host = Client::Ins();
  return host && host->Native ? host->Native->GetDeviceID() : std::string();
}

void Tip(const std::string& text) {
  UI::CommonTip::Show(text);
}

std::string Localized(std::string_view key) {
  return LocalizedDict::Ins().Localized(key);
}

// Text that can't be parsed gives an empty object, so callers can look up keys without a null
// check and see a missing "code" as a failure.
JObjectPtr Body(std::string_view body) {
  return JObject::OptParse(body);
}

}  // namespace

bool CorvelLogin::SetBaseURL(std::string origin) {
  return SetOrigin(Base(), std::move(origin));
}
const std::string& CorvelLogin::BaseURL() {
  return Base();
}
bool CorvelLogin::SetWebURL(std::string origin) {
  return SetOrigin(Web(), std::move(origin));
}
const std::string& CorvelLogin::WebURL() {
  return Web();
}

// ---- saved values

std::string CorvelLogin::Username() {
  return PlayerPrefsAES::GetString(CORVEL_USERNAME);
}
void CorvelLogin::SetUsername(std::string_view name) {
  PlayerPrefsAES::SetString(CORVEL_USERNAME, name);
}
// The password is sealed with InstallSecret before PlayerPrefsAES stores it, so it has to be
// opened again after reading. Go through this pair of methods instead of using the key directly.
std::string CorvelLogin::Password() {
  return InstallSecret::Open(PlayerPrefsAES::GetString(CORVEL_PASSWORD));
}
void CorvelLogin::SetPassword(std::string_view password) {
  PlayerPrefsAES::SetString(CORVEL_PASSWORD, InstallSecret::Seal(password));
}
bool CorvelLogin::UserAgree() {
  return PlayerPrefsAES::GetBool(CORVEL_USERAGREE);
}
void CorvelLogin::SetUserAgree(bool agreed) {
  PlayerPrefsAES::SetBool(CORVEL_USERAGREE, agreed);
}

// ---- requests

void CorvelLogin::PostForResult(const std::string& path, const WWWForm& form, LoginCallback cb) {
  // By the time `cb` gets null the player has already seen a tip about the failure, so it needn't
  // show another.
  Post(path, form,
       [cb = std::move(cb)](const std::optional<std::string>& error, std::string_view body) {
         JObjectPtr result = RequestCallback(error, body);
         if (cb) cb(result);
       });
}

void CorvelLogin::Post(
    const std::string& path, const WWWForm& form,
    std::function<void(const std::optional<std::string>& error, std::string_view body)> onReply) {
  QPlugin::Http::HttpManager::Post(
      BaseURL() + path, form,
      [onReply = std::move(onReply)](const std::optional<std::string>& error,
                                     const engine::WebRequestPtr& www) {
        // The body is a view, to be parsed before onReply returns and not kept. Whenever an error
        // is set, even an empty one, the body is empty.
        onReply(error, www && !error ? www->Text() : std::string_view());
      },
      {}, QPlugin::Http::HttpManager::DEFAUT_TIMEOUT);
}

CorvelLogin::JObjectPtr CorvelLogin::RequestCallback(const std::optional<std::string>& error,
                                                     std::string_view body) {
  // An empty error text passes this check, but its body is empty too, so the code below reads as
  // -1 and the request still fails.
  if (error && !error->empty()) {
    Debug("RequestCallback: " + *error);
    Tip(Localized("GAMECLIENT_CORVELLOGIN_REQUESTCALLBACK_1"));
    return nullptr;
  }
  JObjectPtr reply = Body(body);
  // Success needs an explicit code of 0. The service's own message is shown when it sent one,
  // otherwise the localized general text.
  if (reply->At("code")->OptInt(-1) != 0) {
    JTokenPtr msg = reply->At("msg");
    Tip(msg->IsNone() || msg->IsNull() ? Localized("GAMECLIENT_CORVELLOGIN_REQUESTCALLBACK")
                                       : msg->OptString(""));
    return nullptr;
  }
  // Without "data" the sign-in still succeeds, with an empty open id and token.
  JObjectPtr data = reply->At("data")->OptObject(MakeToken<JObject>());
  // The saved name and password are replaced only when the reply contains them, so a reply without
  // them leaves AutoLogin's values alone.
  if (JTokenPtr name = data->At("username"); !name->IsNone()) SetUsername(name->OptString(""));
  if (JTokenPtr pwd = data->At("password"); !pwd->IsNone()) SetPassword(pwd->OptString(""));
  OpenID = data->At("open_id")->OptString("");
  Token = data->At("token")->OptString("");
  isBindCard = data->At("id_card")->OptBool(false);
  auto result = MakeToken<JObject>();
  result->Set("type", CORVEL_NAME);
  result->Set("appid", AppID);
  result->Set("openid", OpenID);
  result->Set("token", Token);
  return result;
}

void CorvelLogin::Login(const std::string& username, const std::string& password,
                        LoginCallback cb) {
  // The typed name and password are not saved here; that happens in RequestCallback, from the
  // reply. The log line leaves the password out.
  const std::string device = DeviceID();
  Debug("Login: AppID=" + AppID + " Device=" + device + " Version=" + CORVEL_VERSION +
        " Username=" + username);
  WWWForm form;
  form.AddField("username", username);
  form.AddField("pwd", password);
  form.AddField("appid", AppID);
  form.AddField("device", device);
  form.AddField("version", CORVEL_VERSION);
  PostForResult("/ucenter/user/login_with_username", form, std::move(cb));
}

// A visitor is identified by the device id alone. If the service answers with a name and password,
// RequestCallback saves them and AutoLogin can sign the same visitor in next time.
void CorvelLogin::QuickLogin(LoginCallback cb) {
  const std::string device = DeviceID();
  Debug("QuickLogin: AppID=" + AppID + " Device=" + device + " Version=" + CORVEL_VERSION);
  UI::WaitTip::Show();
  WWWForm form;
  form.AddField("appid", AppID);
  form.AddField("device", device);
  form.AddField("version", CORVEL_VERSION);
  PostForResult("/ucenter/user/login_with_visitor", form, std::move(cb));
}

void CorvelLogin::Register(const std::string& username, const std::string& password,
                           LoginCallback cb) {
  // The reply is handled like that of a sign-in, so a successful registration also sets OpenID and
  // Token and needs no separate Login.
  const std::string device = DeviceID();
  Debug("Register: AppID=" + AppID + " Device=" + device + " Version=" + CORVEL_VERSION +
        " Username=" + username);
  UI::WaitTip::Show();
  WWWForm form;
  form.AddField("username", username);
  form.AddField("pwd", password);
  form.AddField("appid", AppID);
  form.AddField("device", device);
  form.AddField("version", CORVEL_VERSION);
  PostForResult("/ucenter/user/register_with_username", form, std::move(cb));
}

// The reply is logged as its code and message only: the rest of it carries identity data.
void CorvelLogin::BindCard(const std::string& cardName, const std::string& cardID,
                           std::function<void(bool)> cb) {
  Debug("BindCard: AppID=" + AppID);
  UI::WaitTip::Show();
  WWWForm form;
  form.AddField("cardname", cardName);
  form.AddField("cardid", cardID);
  // The token tells the service whose account to bind, so a sign-in must have succeeded first.
  form.AddField("token", Token);
  Post("/ucenter/user/bind_card", form,
       [cb = std::move(cb)](const std::optional<std::string>& error, std::string_view body) {
         // Runs first so that the wait layer is gone on every outcome before a tip or the callback
         // puts something else on screen.
         UI::WaitTip::Hide();
         // Cleared before the reply is read, so a failed attempt also drops a true left by an
         // earlier sign-in.
         isBindCard = false;
         if (!error || error->empty()) {
           JObjectPtr reply = Body(body);
           const int code = reply->At("code")->OptInt(-1);
           JTokenPtr msg = reply->At("msg");
           const bool hasMsg = !msg->IsNone() && !msg->IsNull();
           Debug("BindCard: code=" + std::to_string(code) +
                 " msg=" + (hasMsg ? msg->OptString("") : std::string()));
           // A reply without a readable code gives -1 and counts as not bound.
           isBindCard = code == 0;
           if (!isBindCard) Tip(hasMsg ? msg->OptString("") : std::string("实名认证失败"));
         } else {
           Debug("BindCard Error: " + *error);
           // The transport error is shown as it is, whereas RequestCallback shows a localized text
           // for it.
           Tip(*error);
         }
         if (cb) cb(isBindCard);
       });
}

void CorvelLogin::AutoLogin(LoginCallback cb) {
  const std::string username = Username();
  const std::string password = username.empty() ? std::string() : Password();
  // Both values are needed. If one is missing, `cb` gets null before AutoLogin returns, without a
  // request or a tip, so callers must be ready for an immediate answer.
  if (username.empty() || password.empty()) {
    if (cb) cb(nullptr);
    return;
  }
  Login(username, password, std::move(cb));
}

// ---- pages

std::string CorvelLogin::UserCenterURL() {
  auto data = MakeToken<JObject>();
  data->Set("appid", AppID);
  data->Set("device", DeviceID());
  data->Set("openid", OpenID);
  data->Set("token", Token);
  data->Set("username", Username());
  data->Set("redirect", false);
  // The whole object travels as one query value; escaping keeps its quotes, braces and any
  // ampersands from breaking the query. The address contains the sign-in token, so keep it out of
  // the log.
  return WebURL() + kUserCenterPath + "?data=" + engine::PercentEscape(data->ToString());
}

void CorvelLogin::OpenUserCenter() {
  const std::string url = UserCenterURL();
  ClientConfig* config = Config();
  // TV mode shows the address as a QR code instead of opening a browser. A missing host or
  // configuration counts as not being in TV mode.
  if (config && config->TVMode)
    AccountPages::OpenQRCode(url);
  else
    SystemBrowser::Open(url);
}

// This state is static and outlives the host, so it has to be cleared explicitly. The origins are
// worked out from the environment again, which drops those set by SetBaseURL and SetWebURL; the
// saved name, password and agreement stay.
void CorvelLogin::ResetState() {
  AppID.clear();
  OpenID.clear();
  Token.clear();
  isBindCard = false;
  Base() = StartOrigin("TRISTACK_ACCOUNT_BASE_URL", TRISTACK_ACCOUNT_BASE_URL);
  Web() = StartOrigin("TRISTACK_ACCOUNT_WEB_URL", TRISTACK_ACCOUNT_WEB_URL);
}

}  // namespace GameClient
