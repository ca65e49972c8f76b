// The sound service over the capturing backend.
#include <gtest/gtest.h>

#include "engine/audio/CapturingAudioBackend.h"
#include "engine/audio/SoundService.h"
#include "engine/base/Log.h"

namespace engine::audio {
namespace {

using Kind = AudioCall::Kind;

struct Fixture {
  CapturingAudioBackend backend;
  SoundService sound{backend, [](std::string_view p) -> std::optional<std::string> {
                       if (p.starts_with("Audio/")) return "/snd/" + std::string(p) + ".ogg";
                       return std::nullopt;
                     }};
};

TEST(SoundService, EffectsPlayOnceEachAtTheEffectVolume) {
  Fixture f;
  f.sound.SetEffectVolume(0.5f);
  EXPECT_TRUE(f.sound.PlayOneShot("Audio/click"));
  EXPECT_TRUE(f.sound.PlayOneShot("Audio/click", 0.5f));
  ASSERT_EQ(f.backend.Calls().size(), 2u);
  EXPECT_EQ(f.backend.Calls()[0].file, "/snd/Audio/click.ogg");
  EXPECT_FLOAT_EQ(f.backend.Calls()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(f.backend.Calls()[1].volume, 0.25f);
}

TEST(SoundService, VolumeZeroPlaysNothingAndStopsEffects) {
  Fixture f;
  f.sound.SetEffectVolume(0);
  EXPECT_FALSE(f.sound.PlayOneShot("Audio/click"));
  EXPECT_TRUE(f.backend.Effects().empty());
  EXPECT_EQ(f.backend.Calls().back().kind, Kind::StopEffects);
  f.sound.SetEffectVolume(7);  // clamped
  EXPECT_EQ(f.sound.EffectVolume(), 1);
}

TEST(SoundService, MissingSoundsAreLoggedOnce) {
  LogCapture log;
  Fixture f;
  EXPECT_FALSE(f.sound.PlayOneShot("Nope/x"));
  EXPECT_FALSE(f.sound.PlayOneShot("Nope/x"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("[Audio] no sound \"Nope/x\""));
}

TEST(SoundService, MusicLoopsPausesResumesAndStops) {
  Fixture f;
  EXPECT_TRUE(f.sound.PlayMusic("Audio/bgm"));
  EXPECT_TRUE(f.sound.IsMusicPlaying());
  EXPECT_TRUE(f.sound.PlayMusic("Audio/bgm"));  // already playing: not restarted
  f.sound.PauseMusic();
  f.sound.PauseMusic();  // once only
  EXPECT_TRUE(f.sound.IsMusicPaused());
  f.sound.ResumeMusic();
  f.sound.SetMusicVolume(0.25f);
  f.sound.StopMusic();
  EXPECT_EQ(f.sound.CurrentMusic(), "");
  f.sound.ResumeMusic();  // nothing to resume
  std::vector<Kind> kinds;
  for (const AudioCall& c : f.backend.Calls()) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Music, Kind::Pause, Kind::Resume, Kind::MusicVolume,
                                      Kind::Stop}));
  EXPECT_TRUE(f.backend.Calls()[0].loop);
}

TEST(SoundService, UnplayableMusicLeavesTheStateAlone) {
  LogCapture log;
  Fixture f;
  f.sound.PlayMusic("Audio/a");
  f.backend.MarkUnplayable("/snd/Audio/b.ogg");
  EXPECT_FALSE(f.sound.PlayMusic("Audio/b"));
  EXPECT_EQ(f.sound.CurrentMusic(), "Audio/a");
  EXPECT_TRUE(log.Contains("cannot play music"));
}

}  // namespace
}  // namespace engine::audio
