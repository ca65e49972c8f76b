/*
 * Lays out the week's rows, marks the one to take and pays it. OnUIShow has the service re-test
 * the streak before it reads the signed count, because that count decides which rows are ticked
 * and which is today's. Both buttons end in SignIn, the video one only when its callback comes.
 * SignIn checks again that the day is open, pays through the row, records the day in the service
 * and lets SetBtn switch the buttons.
 */
#include "screens/SignDialog.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/Services.h"
#include "game/StatEvent.h"
#include "screens/AdService.h"
#include "screens/AudioManager.h"
#include "screens/ModMenu.h"
#include "screens/SignData.h"
#include "screens/SignService.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::SignDialog, "SignDialog")
    .field("itemTemplate", &UI::SignDialog::itemTemplate)
    .field("day7", &UI::SignDialog::day7)
    .field("itemParent", &UI::SignDialog::itemParent)
    .field("btns", &UI::SignDialog::btns)
    .field("alreadyGetObj", &UI::SignDialog::alreadyGetObj)
    .field("columns", &UI::SignDialog::columns)
    .field("cellStep", &UI::SignDialog::cellStep)
    .method("OnSignClick", &UI::SignDialog::OnSignClick)
    .method("OnDoubleClick", &UI::SignDialog::OnDoubleClick)
    .method("OnCloseClick", &UI::SignDialog::OnCloseClick);

namespace UI {

void SignDialog::Show() {
  ModMenu::OverlayDialog<SignDialog>();
  AudioManager::PlaySfx("Audio/dialog");
}

void SignDialog::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  std::vector<SignData> rows;
  try {
    rows = SignData::LoadTable();
  } catch (const std::exception& e) {
    engine::LogError(e.what());
    return;
  }
  SignService* service = SignService::Ins();
  // Re-tested here as well as at start-up: the application may have stayed open past
  // midnight since, with a missed day or a finished week behind it.
  if (service) service->CheckSign();
  // The count is also the index of the next row to take: with 3 days signed, rows 0 to 2 are
  // ticked and row 3 is today's. At 7 no row matches, and _todayItem stays empty.
  const int s = service ? service->SignedCount() : 0;
  // A pooled dialog shown again drops the copies of its last showing.
  for (auto& item : items_)
    if (SignItem* it = item.Get(); it && it != day7.Get()) world().Destroy(&it->object());
  items_.clear();
  _todayItem.Reset();
  SignItem* proto = itemTemplate.Get();
  engine::Vector2 origin{};
  if (proto)
    if (auto* r = proto->GetComponent<engine::ui::RectTransform>()) origin = r->anchoredPosition();
  for (int i = 0; i < SignService::kDays; ++i) {
    SignItem* item = nullptr;
    if (i == SignService::kDays - 1) {
      item = day7.Get();
    } else if (proto) {
      engine::Object* parent = itemParent ? itemParent.Get() : proto->object().parent();
      engine::Object* copy = engine::Instantiate(proto->object(), parent);
      copy->SetName("Day" + std::to_string(i + 1));
      // The template is hidden at the end of each showing, so a copy made on a later one has to be
      // switched on by itself.
      copy->SetActive(true);
      if (auto* r = copy->GetComponent<engine::ui::RectTransform>()) {
        // A column count of 0 or less becomes 1, since the count is a divisor below.
        const int cols = columns > 0 ? columns : 1;
        // Columns run right and rows run down. With 3 columns and a step of 280 by 300, day 5 (i =
        // 4) lands in column 1 of row 1, at x + 280 and y - 300 from the template.
        r->SetAnchoredPosition({origin.x + cellStep.x * static_cast<float>(i % cols),
                                origin.y - cellStep.y * static_cast<float>(i / cols)});
      }
      item = copy->GetComponent<SignItem>();
    }
    // An absent row is stored as an empty reference too, so that position i remains day i + 1.
    items_.emplace_back(item);
    if (!item) continue;
    item->SetItem(rows[static_cast<size_t>(i)], i < s);
    if (i == s) _todayItem = item;
  }
  if (proto) proto->object().SetActive(false);
  SetBtn();
}

void SignDialog::OnUIClose() {
  AudioManager::PlaySfx("Audio/dialog");
  QUI::UIBehaviour::OnUIClose();
}

void SignDialog::SetBtn() {
  SignService* service = SignService::Ins();
  // After today's sign-in _todayItem may already point at tomorrow's row when the dialog is shown
  // again; AlreadyGet is what keeps the buttons hidden then.
  const bool open = _todayItem && !(service && service->AlreadyGet());
  for (auto& b : btns)
    if (engine::Object* o = b.Get()) o->SetActive(open);
  if (engine::Object* o = alreadyGetObj.Get()) o->SetActive(!open);
}

void SignDialog::OnSignClick() {
  SignIn(false);
}

void SignDialog::OnDoubleClick() {
  // Counts the click, whether or not a video follows.
  GameClient::StatEvent::Ad_DailyAwardGet.Trigger(
      GameClient::StatEvent::One("Ad_DailyAwardGet", 1));
  AdService* ads = AdService::Ins();
  if (!ads) return;
  engine::Ref<SignDialog> self(this);
  ads->ShowVideo([self] {
    // The dialog may be gone when the video ends, and then nothing is paid.
    if (SignDialog* d = self.Get()) d->SignIn(true);
  });
}

void SignDialog::OnCloseClick() {
  QUI::UIStack::CloseGroupOf(object());
}

void SignDialog::SignIn(bool byAd) {
  SignService* service = SignService::Ins();
  SignItem* today = _todayItem.Get();
  if (!today || (service && service->AlreadyGet())) return;
  today->SetTick();
  // The coins and the signed mark reach the file in one write.
  CommonService::Payout payout(Services::Common());
  today->GetReward(byAd);
  // Must come before SetBtn, which asks AlreadyGet: the buttons give way to the taken mark only
  // once the sign-in time is set.
  if (service) service->SignIn();
  SetBtn();
}

}  // namespace UI
