/*
 * Routes each effect to one of two borrowed pointers, the player first and the sound service
 * otherwise; whoever sets a pointer must clear it before its target dies.
 */
#include "game/SoundEffects.h"

#include "engine/audio/SoundService.h"

namespace {
SoundEffects::Player* gPlayer = nullptr;
engine::audio::SoundService* gService = nullptr;
}  // namespace

void SoundEffects::SetPlayer(Player* player) {
  gPlayer = player;
}

SoundEffects::Player* SoundEffects::CurrentPlayer() {
  return gPlayer;
}

void SoundEffects::Use(engine::audio::SoundService* service) {
  gService = service;
}

void SoundEffects::Play(std::string_view path) {
  if (gPlayer)
    gPlayer->PlayEffect(path);
  else if (gService)
    gService->PlayOneShot(path);
}
