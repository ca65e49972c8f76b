// The counters that start again every calendar day (the lucky spins taken today). Saved as
// one JSON object under "TodayInfo" of the enciphered settings, members named by the counter's
// type; the moment of the last clearing under "TodayRefreshTime". The counters are cleared
// only when the service loads (once per application start) on a day after the last clearing.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Event.h"
#include "game/IService.h"
#include "screens/TodayType.h"

namespace UI {

class TodayService : public IService {
 public:
  // The registry's Today service, or none.
  static TodayService* Ins();

  void Load() override;
  void Save() override;
  // Clears the counters when the last clearing lies before today's local midnight (or there
  // was none), and stores `now` as the clearing moment.
  void CheckRefresh();
  void CheckRefresh(std::int64_t now);

  // The counter's value; when it has none, `def` is stored and answered.
  int GetValue(TodayType type, int def);
  void SetValue(TodayType type, int value);

  // Raised when the counters are cleared.
  engine::Event<> OnTodayChange;

 private:
  std::map<TodayType, int> _todayValues;
};

}  // namespace UI
