// SDL2_mixer on the dummy driver: files load and play, missing files fail softly.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/support/TempPath.h"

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
  auto dir = ::tests::UniqueTempPath("tristack-sdl-audio");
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

namespace engine::sdl {
namespace {

// What a process writes to stderr (fd 2) while `fn` runs.
template <typename Fn>
std::string StderrOf(Fn&& fn) {
  std::fflush(stderr);
  char path[] = "/tmp/tristack-stderr-XXXXXX";
  const int file = ::mkstemp(path);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(file, STDERR_FILENO);
  fn();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  ::close(file);
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::remove(path);
  return text;
}

// The real device probe (ALSA here): where there is no sound card, nothing of the sound
// libraries reaches stderr and one line of ours says the game plays without sound; where
// there is one, it opens.
TEST(SdlAudio, TheDeviceProbeIsQuietAndAFailureIsOneLineOfOurs) {
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  LogCapture log;
  std::unique_ptr<SdlAudio> audio;
  const std::string written = StderrOf([&] { audio = SdlAudio::Open(false); });
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(written.find("ALSA"), std::string::npos) << written;
  if (!audio) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Audio] no sound device ("));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "playing without sound"));
    int lines = 0;
    for (const auto& e : log.Entries()) lines += e.text.rfind("[Audio]", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
  }
  audio.reset();
}

}  // namespace
}  // namespace engine::sdl
