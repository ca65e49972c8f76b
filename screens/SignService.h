// The seven-day sign-in streak: when the player last signed in and how many days of the
// current streak are taken (0..7). Days are local calendar days, so a streak survives a
// daylight-saving change and a sign-in at 23:59 is followed by the next day's at 00:01. It
// opens the sign-in dialog when the main board is first shown on a day not yet signed.
// Saved by itself ("LastSignTime", "SignedCount" of the enciphered settings), not by the
// registry.
#pragma once

#include <cstdint>

#include "game/IService.h"

namespace UI {

class SignService : public IOnlyLoadService {
 public:
  static constexpr int kDays = 7;

  // The registry's Sign service, or none.
  static SignService* Ins();
  ~SignService() override;

  void Load() override;
  // Takes today: the sign-in moment is now, one more day of the streak, both saved at once.
  void SignIn();
  void SignIn(std::int64_t now);
  int SignedCount() const { return signedCount_; }
  std::int64_t LastSignTime() const { return _lastSignTime; }
  // True when the player has signed in on today's calendar day.
  bool AlreadyGet() const;
  bool AlreadyGet(std::int64_t now) const;
  // Whether today is still to be signed; a missed day or a finished week starts the streak
  // over at 0 (saved with the next sign-in).
  bool CheckSign();
  bool CheckSign(std::int64_t now);
  void SaveStatus();

 private:
  void OnMainBoardShow();
  // Bounds the saved sign-in time by the clock at `now`; true when it changed.
  bool BoundToClock(std::int64_t now);
  std::int64_t _lastSignTime = 0;
  int signedCount_ = 0;
  int listener_ = 0;
};

}  // namespace UI
