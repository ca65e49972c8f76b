// The client of the studio's account service: user-name login, visitor login, registration,
// identity-card binding and the user-centre page, with the saved user name and password.
// Requests are form POSTs under "/ucenter/user/" on the account origin (a setting: the build's
// TRISTACK_ACCOUNT_BASE_URL, else the environment's); the user-centre page lives on a second
// origin (TRISTACK_ACCOUNT_WEB_URL). Only https origins are taken, and plain http only on this
// machine's loopback address, so a password never travels in the clear; the engine verifies
// the peer's certificate and host name.
//
// Failures reach the caller as null (logins) or false (binding), after a short tip with the
// service's message or the localized fallback. With the configuration's Log on, each request
// writes a "[Corvel]" debug line with its non-secret inputs; passwords, tokens, card numbers,
// login replies and the user-centre address are never written. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JObject.h"
#include "foundation/security/WWWForm.h"

namespace GameClient {

class CorvelLogin {
 public:
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;
  using LoginCallback = std::function<void(JObjectPtr)>;

  static constexpr const char* CORVEL_NAME = "zelvo";
  static constexpr const char* CORVEL_APPID = "Corvel_AppID";
  static constexpr const char* CORVEL_VERSION = "1000000";
  static constexpr const char* CORVEL_USERNAME = "Corvel_Username";
  static constexpr const char* CORVEL_PASSWORD = "Corvel_Password";
  static constexpr const char* CORVEL_USERAGREE = "Corvel_UserAgree";
  static constexpr const char* kTermsPath = "/ucenter/user/license.html";
  static constexpr const char* kPrivacyPath = "/ucenter/user/privacy.html";
  static constexpr const char* kResetPasswordPath = "/ucenter/user/reset_password.html";
  static constexpr const char* kUserCenterPath = "/user/my.html";
  static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

  // ---- origins (scheme and host, no trailing slash). A refused origin is logged and the
  // previous one kept; false then.
  static bool SetBaseURL(std::string origin);
  static const std::string& BaseURL();
  static bool SetWebURL(std::string origin);
  static const std::string& WebURL();
  static std::string TERMS_URL() { return BaseURL() + kTermsPath; }
  static std::string PRIVACY_URL() { return BaseURL() + kPrivacyPath; }

  // ---- the state of the current sign-in (memory only)
  static inline std::string AppID;
  static inline std::string OpenID;
  static inline std::string Token;
  static inline bool isBindCard = false;
  static void SetAppID(std::string appID) { AppID = std::move(appID); }

  // ---- saved (enciphered settings; the password is also sealed with the install's key)
  static std::string Username();
  static void SetUsername(std::string_view name);
  static std::string Password();
  static void SetPassword(std::string_view password);
  static bool UserAgree();
  static void SetUserAgree(bool agreed);

  // ---- requests
  static void Login(const std::string& username, const std::string& password, LoginCallback cb);
  static void QuickLogin(LoginCallback cb);
  static void Register(const std::string& username, const std::string& password, LoginCallback cb);
  static void BindCard(const std::string& cardName, const std::string& cardID,
                       std::function<void(bool)> cb);
  // Null at once when no user name or password is saved, else Login with the saved pair.
  static void AutoLogin(LoginCallback cb);

  // ---- pages
  static std::string FindPassword() { return BaseURL() + kResetPasswordPath; }
  static std::string UserAgreement() { return TERMS_URL(); }
  // The user-centre address with the sign-in data as JSON in "?data=" (percent-encoded).
  static std::string UserCenterURL();
  // Shows it as a QR code in TV mode, else opens it in the system browser.
  static void OpenUserCenter();

  // Forgets the in-memory sign-in and the origins' overrides (tests).
  static void ResetState();

 private:
  static void Post(
      const std::string& path, const QPlugin::WWWForm& form,
      std::function<void(const std::optional<std::string>& error, std::string_view body)> onReply);
  // Post, with the reply read by RequestCallback and handed to `cb`.
  static void PostForResult(const std::string& path, const QPlugin::WWWForm& form,
                            LoginCallback cb);
  static JObjectPtr RequestCallback(const std::optional<std::string>& error, std::string_view body);
};

}  // namespace GameClient
