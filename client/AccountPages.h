// The pages the login code opens but cannot name: the account dialog (login and bind-card
// modes) and the QR-code dialog live in the screens, above this library. The screens plug
// them in at start-up; until then each open is logged and a login is answered with null, so
// a caller always hears back.
#pragma once

#include <functional>
#include <string>

#include "engine/json/JObject.h"

namespace GameClient {

struct AccountPages {
  using LoginCallback = std::function<void(QPlugin::Data::Json::JObjectPtr)>;

  // The account dialog in login mode; `onLogin` hears the login result (or null) once.
  std::function<void(LoginCallback onLogin)> login;
  // The account dialog in bind-card mode, with no login callback.
  std::function<void()> bindCard;
  // An address shown as a QR code (TV boxes have no browser).
  std::function<void(const std::string& url)> qrCode;

  static void Use(AccountPages pages);
  static void OpenLogin(LoginCallback onLogin);
  static void OpenBindCard();
  static void OpenQRCode(const std::string& url);
};

// Opens an address in the system browser. This build's desktop stand-in has none: the open
// is logged (without the address, which may carry a sign-in token) unless an opener is set.
struct SystemBrowser {
  static void Use(std::function<void(const std::string& url)> opener);
  static void Open(const std::string& url);
};

}  // namespace GameClient
