#include "game/Services.h"

#include <memory>

namespace UI {

namespace {
struct Registry {
  std::unique_ptr<LevelsService> levels;
  std::unique_ptr<CommonService> common;
};
Registry& Slots() {
  static Registry r;
  return r;
}
Registry& TheRegistry() {
  Registry& r = Slots();
  if (!r.levels) {
    r.levels = std::make_unique<LevelsService>();
    r.levels->Load();
    r.common = std::make_unique<CommonService>();
    r.common->Load(r.levels->TotalLevel);
  }
  return r;
}
}  // namespace

LevelsService& Services::Levels() {
  return *TheRegistry().levels;
}
CommonService& Services::Common() {
  return *TheRegistry().common;
}
void Services::SaveServices() {
  // Services never loaded hold nothing new: loading them only to save would read and parse
  // the level table for nothing (at quit, too).
  if (Slots().common) Slots().common->Save();
}
void Services::Reset() {
  Slots().levels.reset();
  Slots().common.reset();
}

}  // namespace UI
