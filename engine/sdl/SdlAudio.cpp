// SDL2_mixer backend.
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace engine::sdl {
namespace {
// Clamped before rounding: a huge or NaN volume must not overflow into silence or full blast.
int MixVolume(float v) {
  if (!std::isfinite(v)) v = 0;
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

namespace {

// Sends what is written to stderr to /dev/null while it lives. The sound libraries below SDL
// (ALSA above all) write their own error lines there while probing for a device; on a
// machine without a sound card that is a dozen lines at every start.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(bool dummyDriver) {
  if (dummyDriver) SDL_SetHint("SDL_AUDIODRIVER", "dummy");
  // Probe quietly; a failure is told in one line of our own once stderr is back.
  std::string failure;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else {
      Mix_Init(MIX_INIT_OGG);
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        failure = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (!failure.empty()) {
    LogWarning("[Audio] no sound device (" + failure + "): playing without sound");
    return nullptr;
  }
  Mix_AllocateChannels(16);
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) LogWarning("[Audio] cannot load " + file + ": " + Mix_GetError());
  chunks_[file] = c;
  return c;
}

bool SdlAudio::PlayEffect(const std::string& file, float volume) {
  Mix_Chunk* c = Chunk(file);
  if (!c) return false;
  int channel = Mix_PlayChannel(-1, c, 0);
  if (channel < 0) return false;  // every channel busy: the effect is dropped
  Mix_Volume(channel, MixVolume(volume));
  return true;
}

bool SdlAudio::PlayMusic(const std::string& file, float volume, bool loop) {
  Mix_Music* m = Mix_LoadMUS(file.c_str());
  if (!m) {
    LogWarning("[Audio] cannot load music " + file + ": " + Mix_GetError());
    return false;
  }
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = m;
  Mix_VolumeMusic(MixVolume(volume));
  return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void SdlAudio::PauseMusic() {
  Mix_PauseMusic();
}
void SdlAudio::ResumeMusic() {
  Mix_ResumeMusic();
}
void SdlAudio::StopMusic() {
  Mix_HaltMusic();
}
void SdlAudio::SetMusicVolume(float volume) {
  Mix_VolumeMusic(MixVolume(volume));
}
void SdlAudio::StopEffects() {
  Mix_HaltChannel(-1);
}

}  // namespace engine::sdl
