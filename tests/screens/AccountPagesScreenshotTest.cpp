// The account dialog's five panels and the QR code dialog drawn headless at 1080 x 1920 in
// English and Chinese, written to the temporary folder ("tristack-pages/<lang>-<page>.png")
// to be looked at. One row per page: a row says how to open it, so the table folds into a
// shared page table as it is. Each row checks that the page drew and that no template, text
// or picture was missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "GameFixture.h"
#include "client/Client.h"
#include "screens/CorvelUI.h"
#include "screens/QRCodeDialog.h"

namespace screenstest {
namespace {

struct PageRow {
  const char* name;
  std::function<void(Game&)> open;
};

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
     }},
    {"corvel-bindcard", [](Game&) { Corvel(UI::CorvelUIType::BindCard); }},
    {"corvel-about", [](Game&) { Corvel(UI::CorvelUIType::About); }},
    {"qrcode", [](Game&) { UI::QRCodeDialog::Show("https://m.example.com/user/my.html"); }},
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
  EXPECT_TRUE(g.Shot((dir / (std::string(lang) + "-" + row->name + ".png")).string()));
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
