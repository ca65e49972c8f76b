#include "screens/SoundOutput.h"

#include "engine/core/World.h"

namespace UI {
namespace {
// Kept as a World extension, so each World (and each test) has its own.
struct SoundOutputSlot {
  engine::audio::SoundService* service = nullptr;
};
}  // namespace

void SoundOutput::Use(engine::World& world, engine::audio::SoundService* service) {
  world.Extension<SoundOutputSlot>().service = service;
}

engine::audio::SoundService* SoundOutput::Of(engine::World& world) {
  SoundOutputSlot* slot = world.FindExtension<SoundOutputSlot>();
  return slot ? slot->service : nullptr;
}

}  // namespace UI
