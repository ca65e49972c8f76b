// The piggy-bank settings of "PigConfig" (first row): the two money marks (Level2 is the
// ceiling), the money one lucky elimination adds and the video counts of the take-out buttons.
#pragma once

struct PigCongig {
  int Level1 = 0;
  int Level2 = 0;
  int CoinFromEliminate = 0;
  int Ad1 = 0;
  int Ad2 = 0;
  int Ad3 = 0;
  int Ad4 = 0;
};
