// SDL2_mixer on the dummy driver: files load and play, missing files fail softly.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"

namespace engine::sdl {
namespace {

// A short 16-bit mono WAV of silence.
std::string WriteWav(const std::filesystem::path& path) {
  const uint32_t rate = 22050, samples = 2205, bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  std::string zeros(bytes, '\0');
  out.write(zeros.data(), bytes);
  return path.string();
}

TEST(SdlAudio, PlaysEffectsAndMusicOnTheDummyDriver) {
  auto dir = std::filesystem::temp_directory_path() / "tristack-sdl-audio";
  std::filesystem::create_directories(dir);
  const std::string wav = WriteWav(dir / "click.wav");
  auto audio = SdlAudio::Open(true);
  ASSERT_TRUE(audio);
  EXPECT_TRUE(audio->PlayEffect(wav, 1));
  EXPECT_TRUE(audio->PlayEffect(wav, 0.5f));
  EXPECT_TRUE(audio->PlayMusic(wav, 0.5f, true));
  audio->PauseMusic();
  audio->ResumeMusic();
  audio->SetMusicVolume(0.1f);
  audio->StopMusic();
  audio->StopEffects();
  LogCapture log;
  EXPECT_FALSE(audio->PlayEffect((dir / "none.wav").string(), 1));
  EXPECT_FALSE(audio->PlayMusic((dir / "none.ogg").string(), 1, true));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  audio.reset();
  std::filesystem::remove_all(dir);
}

TEST(SdlAudio, VolumesOutOfRangeAreClamped) {
  auto audio = SdlAudio::Open(true);
  ASSERT_TRUE(audio);
  const struct {
    float volume;
    int mix;
  } cases[] = {{0.5f, 64},   {1e10f, MIX_MAX_VOLUME}, {1.7e10f, MIX_MAX_VOLUME},
               {-1e10f, 0},  {2.0f, MIX_MAX_VOLUME},  {NAN, 0},
               {INFINITY, 0}};
  for (const auto& c : cases) {
    audio->SetMusicVolume(c.volume);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.mix) << c.volume;
  }
}

}  // namespace
}  // namespace engine::sdl
