/*
 * Fills in one shop offer when it starts: it records itself as the latest offer, reads the price
 * for itemType, and writes price and quantity into whichever texts are set.
 */
#include "game/Props.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"

ENGINE_COMPONENT(Props, "Props")
    .field("PriceText", &Props::PriceText)
    .field("itemType", &Props::itemType)
    .field("PorpNumText", &Props::PorpNumText)
    .field("buyNum", &Props::buyNum);

void Props::Start() {
  ins_ = engine::Ref<Props>(this);
  buyCoin = DataController::Instance()->GetItemCost(itemType);
  if (PriceText) PriceText->SetText(std::to_string(buyCoin));
  if (PorpNumText) PorpNumText->SetText("x" + std::to_string(buyNum));
}
