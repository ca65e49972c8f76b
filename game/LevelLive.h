// Whether the level being played is live: its clock runs and its tiles and props answer.
// One writer decides it from two inputs: whether the level wants to run (started, revived;
// not yet started, ended) and how many holds lie on it (each open dialog, a shuffle in
// flight). The level is live only when it wants to run and nothing holds it, so no path can
// make it live under an open dialog, and a hold released never makes live a level that did
// not want to run. Reads convert to bool; writes go through the methods only.
#pragma once

class LevelLive {
 public:
  operator bool() const { return live_; }
  // The level should run (true) or stop (false); it runs only once no hold is left.
  void Want(bool run) {
    wanted_ = run;
    Apply();
  }
  void Hold() {
    ++holds_;
    Apply();
  }
  // A release without a hold (a dialog closed after the board was built again) does nothing.
  void Release() {
    if (holds_ > 0) --holds_;
    Apply();
  }
  // A new board: no holds, not yet wanted.
  void Reset() {
    holds_ = 0;
    wanted_ = false;
    Apply();
  }
  int holds() const { return holds_; }
  bool wanted() const { return wanted_; }

 private:
  void Apply() { live_ = wanted_ && holds_ == 0; }
  bool live_ = false;
  bool wanted_ = false;
  int holds_ = 0;
};
