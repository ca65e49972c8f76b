/*
 * Sends each dialog request to its plugged-in opener, or logs it when that opener is empty. The
 * openers sit in one function-local static, so Use may run even during static initialisation.
 */
#include "game/GameDialogs.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace {
GameDialogs::Openers& Current() {
  static GameDialogs::Openers openers;
  return openers;
}
}  // namespace

void GameDialogs::Use(Openers openers) {
  Current() = std::move(openers);
}

void GameDialogs::ShowWin(int star) {
  if (Current().win) return Current().win(star);
  engine::LogInfo("[WinDialog] Show star=" + std::to_string(star));
}

void GameDialogs::ShowLose() {
  if (Current().lose) return Current().lose();
  engine::LogInfo("[LoseDialog] Show");
}

void GameDialogs::ShowRevive() {
  if (Current().revive) return Current().revive();
  engine::LogInfo("[ReviveDialog] Show");
}
