// The account dialog's five panels and the QR code dialog drawn headless at 1080 x 1920 in
// English and Chinese, written to the temporary folder ("tristack-pages/<lang>-<page>.png")
// to be looked at. One row per page: a row says how to open it, so the table folds into a
// shared page table as it is. Each row checks that the page drew and that no template, text
// or picture was missing; a page that shows a QR code has it read back from the screenshot
// by a decoder (zbar) as the address it was drawn from.
#include <gtest/gtest.h>
#include <zbar.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "GameFixture.h"
#include "client/Client.h"
#include "client/CorvelLogin.h"
#include "engine/sdl/SdlWindow.h"
#include "screens/CorvelUI.h"
#include "screens/QRCodeDialog.h"

namespace screenstest {
namespace {

struct PageRow {
  const char* name;
  std::function<void(Game&)> open;
  std::function<std::string()> qrText = {};  // the QR code the page shows, if any
};

// The QR codes zbar finds in a picture.
std::vector<std::string> QRCodesIn(const engine::render::PixelBuffer& picture) {
  std::vector<unsigned char> grey(static_cast<size_t>(picture.width) * picture.height);
  for (size_t i = 0; i < grey.size(); ++i) {
    const uint8_t* p = &picture.rgba[i * 4];
    grey[i] = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 3);
  }
  zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  zbar::zbar_image_t* image = zbar::zbar_image_create();
  zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
  zbar::zbar_image_set_size(image, static_cast<unsigned>(picture.width),
                            static_cast<unsigned>(picture.height));
  zbar::zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
  std::vector<std::string> found;
  if (zbar::zbar_scan_image(scanner, image) > 0) {
    for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(image); s;
         s = zbar::zbar_symbol_next(s))
      found.emplace_back(zbar::zbar_symbol_get_data(s), zbar::zbar_symbol_get_data_length(s));
  }
  zbar::zbar_image_destroy(image);
  zbar::zbar_image_scanner_destroy(scanner);
  return found;
}

const char* kQRCodeUrl = "https://m.example.com/user/my.html?data=%7B%22appid%22%3A%22a%22%7D";

void Corvel(UI::CorvelUIType type) {
  UI::CorvelUI::Show("app", nullptr, type, nullptr);
}

const PageRow kRows[] = {
    {"corvel-login", [](Game&) { Corvel(UI::CorvelUIType::Login); }},
    {"corvel-register",
     [](Game& g) {
       Corvel(UI::CorvelUIType::Login);
       g.world().Steps(2);
       if (auto* ui = g.world().FindObjectOfType<UI::CorvelUI>()) ui->ShowRegister();
     }},
    {"corvel-findpassword",
     [](Game& g) {
       GameClient::Client::Ins()->Config->TVMode = true;  // a TV box: the page is a QR code
       Corvel(UI::CorvelUIType::Login);
       g.world().Steps(2);
       if (auto* ui = g.world().FindObjectOfType<UI::CorvelUI>()) ui->DoFindPassword();
     },
     [] { return GameClient::CorvelLogin::FindPassword(); }},
    {"corvel-bindcard", [](Game&) { Corvel(UI::CorvelUIType::BindCard); }},
    {"corvel-about", [](Game&) { Corvel(UI::CorvelUIType::About); }},
    {"qrcode", [](Game&) { UI::QRCodeDialog::Show(kQRCodeUrl); },
     [] { return std::string(kQRCodeUrl); }},
};

class AccountPagesShots : public ::testing::TestWithParam<std::tuple<const char*, const PageRow*>> {
};

TEST_P(AccountPagesShots, ThePageDraws) {
  const auto [lang, row] = GetParam();
  const auto dir = std::filesystem::temp_directory_path() / "tristack-pages";
  std::filesystem::create_directories(dir);
  Game g(Game::Options{.dataDir = {}, .seed = 7, .lang = lang, .draw = true});
  ASSERT_TRUE(g.ReachMainBoard());
  row->open(g);
  g.world().Steps(20);
  const std::string file = (dir / (std::string(lang) + "-" + row->name + ".png")).string();
  ASSERT_TRUE(g.Shot(file));
  if (row->qrText) {
    auto picture = engine::sdl::LoadPng(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(QRCodesIn(*picture), std::vector<std::string>{row->qrText()});
  }
  for (const auto& e : g.world().log().Entries())
    if (e.text.find("[Template]") != std::string::npos ||
        e.text.find("no such") != std::string::npos ||
        e.text.find("missing") != std::string::npos ||
        e.text.find("[QRCode]") != std::string::npos ||
        e.text.find("[CorvelUI]") != std::string::npos)
      ADD_FAILURE() << e.text;
}

INSTANTIATE_TEST_SUITE_P(Pages, AccountPagesShots,
                         ::testing::Combine(::testing::Values("en", "zh"), ::testing::ValuesIn([] {
                                              std::vector<const PageRow*> rows;
                                              for (const PageRow& r : kRows) rows.push_back(&r);
                                              return rows;
                                            }())),
                         [](const auto& info) {
                           std::string n = std::string(std::get<0>(info.param)) + "_" +
                                           std::get<1>(info.param)->name;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace
}  // namespace screenstest
