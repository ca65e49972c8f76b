/*
 * Routes page and browser requests to functions plugged in at run time, held in two function-local
 * statics that exist from their first use, whatever the start-up order. Each open tests its
 * function first and logs when it is empty.
 */
#include "client/AccountPages.h"

#include <utility>

#include "engine/base/Log.h"

namespace GameClient {

namespace {
AccountPages& Pages() {
  static AccountPages pages;
  return pages;
}
std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}
}  // namespace

void AccountPages::Use(AccountPages pages) {
  // Replaces the whole set: a function left empty in the new pages is unplugged, even if it was
  // set before.
  Pages() = std::move(pages);
}

void AccountPages::OpenLogin(LoginCallback onLogin) {
  if (Pages().login) {
    Pages().login(std::move(onLogin));
    return;
  }
  engine::LogWarning("[Corvel] no account dialog to log in with");
  if (onLogin) onLogin(nullptr);
}

void AccountPages::OpenBindCard() {
  if (Pages().bindCard)
    Pages().bindCard();
  else
    engine::LogWarning("[Corvel] no account dialog to bind an identity card with");
}

void AccountPages::OpenQRCode(const std::string& url) {
  if (Pages().qrCode)
    Pages().qrCode(url);
  else
    engine::LogWarning("[Corvel] no QR code dialog");
}

void SystemBrowser::Use(std::function<void(const std::string&)> opener) {
  Opener() = std::move(opener);
}

void SystemBrowser::Open(const std::string& url) {
  if (Opener())
    Opener()(url);
  else
    engine::LogInfo("[SystemBrowser] no browser on this platform: a page was not opened");
}

}  // namespace GameClient
