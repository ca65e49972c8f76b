// The game core's effect route: a plugged-in player takes every effect; without one the
// sound service plays them; with neither they are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/CapturingAudioBackend.h"
#include "engine/audio/SoundService.h"
#include "game/SoundEffects.h"

namespace {

struct RecordingPlayer : SoundEffects::Player {
  std::vector<std::string> played;
  void PlayEffect(std::string_view path) override { played.emplace_back(path); }
};

TEST(SoundEffects, APluggedInPlayerTakesPrecedenceOverTheService) {
  engine::audio::CapturingAudioBackend backend;
  engine::audio::SoundService service(
      backend, [](std::string_view p) { return std::optional<std::string>(std::string(p)); });
  SoundEffects::Play("Audio/eliminate");  // neither: nothing, no crash
  SoundEffects::Use(&service);
  RecordingPlayer player;
  SoundEffects::SetPlayer(&player);
  SoundEffects::Play("Audio/eliminate");
  SoundEffects::SetPlayer(nullptr);
  SoundEffects::Play("Audio/GetPigMoney");
  SoundEffects::Use(nullptr);
  SoundEffects::Play("Audio/GetPigMoney");
  EXPECT_EQ(player.played, std::vector<std::string>{"Audio/eliminate"});
  EXPECT_EQ(backend.Effects(), std::vector<std::string>{"Audio/GetPigMoney"});
}

}  // namespace
