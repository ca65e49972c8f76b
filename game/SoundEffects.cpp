#include "game/SoundEffects.h"

#include "engine/audio/SoundService.h"

namespace {
engine::audio::SoundService* gService = nullptr;
}

void SoundEffects::Use(engine::audio::SoundService* service) {
  gService = service;
}

void SoundEffects::Play(std::string_view path) {
  if (gService) gService->PlayOneShot(path);
}
