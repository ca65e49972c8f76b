// The audio manager from its shipped template, driven through a capturing sound backend:
// the two players, their stored on/off switches, the sound buttons, and the game core's
// effects routed through the effect player.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/CapturingAudioBackend.h"
#include "engine/audio/SoundService.h"
#include "engine/io/EngineIo.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/testing/World.h"
#include "engine/ui/EventHandlers.h"
#include "game/SoundEffects.h"
#include "screens/AudioManager.h"
#include "screens/AudioPlayer.h"
#include "screens/AudioSource.h"
#include "screens/AutoAudioBtn.h"
#include "screens/MusicBtn.h"
#include "screens/PlaySfxOnEnable.h"
#include "screens/SoundOutput.h"

namespace {

using engine::audio::AudioCall;

// A World with the sound output plugged in and, on demand, the shipped audio manager. Sounds
// resolve through the built-in resources, so a path without a checked-in file is missing.
class Audio {
 public:
  // The resolver answers with the bare file name, so tests compare "bgm.wav" and not a path that
  // depends on the machine. A path that resolves to no file gives nullopt, which the service takes
  // as a missing sound.
  explicit Audio(std::string dataDir = {})
      : world_({.dataDir = std::move(dataDir)}),
        service_(backend_, [this](std::string_view p) -> std::optional<std::string> {
          auto file =
              engine::EngineIo::Of(world_).resources().Resolve(p, engine::ResourceKind::Sound);
          if (!file) return std::nullopt;
          return file->filename().string();
        }) {
    UI::SoundOutput::Use(world_, &service_);
  }
  // Runs before any member is destroyed. world_ is declared first and so goes last; without this
  // detach it would still hold a pointer to a service that is already gone while it tears down.
  ~Audio() { UI::SoundOutput::Use(world_, nullptr); }

  // The manager is made on first use, so a test can write settings before the template reads them.
  // The step lets its components start. root_ is not cleared when a test destroys the object, so
  // Manager(), Music() and Sfx() must not be called after that.
  UI::AudioManager& Manager() {
    if (!root_) {
      root_ = engine::TemplateLibrary::Of(world_).Instantiate("UI/AudioManager");
      world_.Step();
    }
    return *root_->GetComponent<UI::AudioManager>();
  }
  UI::AudioPlayer& Music() { return *Manager().musicPlayer; }
  UI::AudioPlayer& Sfx() { return *Manager().sfxPlayer; }
  engine::SettingsStore& Settings() { return engine::EngineIo::Of(world_).settings(); }

  engine::testing::World& world() { return world_; }
  engine::audio::CapturingAudioBackend& backend() { return backend_; }
  engine::audio::SoundService& service() { return service_; }
  engine::Object* root() { return root_; }

 private:
  // The order matters: service_ is built from backend_, and its resolver reads world_, so both
  // have to be declared before it.
  engine::testing::World world_;
  engine::audio::CapturingAudioBackend backend_;
  engine::audio::SoundService service_;
  engine::Object* root_ = nullptr;
};

// Keeps the recorded order, so back() on the result is the latest call of that kind.
std::vector<AudioCall> CallsOf(const engine::audio::CapturingAudioBackend& b, AudioCall::Kind k) {
  std::vector<AudioCall> out;
  for (const AudioCall& c : b.Calls())
    if (c.kind == k) out.push_back(c);
  return out;
}

TEST(AudioManager, TemplateStartsTheLoopingMusicAndPlaysEffects) {
  Audio a;
  UI::AudioManager& m = a.Manager();
  EXPECT_EQ(UI::AudioManager::Ins(), &m);
  auto music = CallsOf(a.backend(), AudioCall::Kind::Music);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].file, "bgm.wav");
  EXPECT_TRUE(music[0].loop);
  EXPECT_TRUE(a.Music().Source()->isPlaying());

  UI::AudioManager::PlaySfx("Audio/dialog");
  EXPECT_EQ(a.backend().Effects(), std::vector<std::string>{"dialog.wav"});
}

TEST(AudioManager, GameCoreEffectsGoThroughTheEffectSwitch) {
  Audio a;
  a.Manager();
  EXPECT_EQ(SoundEffects::CurrentPlayer(), &a.Manager());
  SoundEffects::Play("Audio/eliminate");
  a.Sfx().SetEnableState(false);
  // Dropped while the switch is off, not queued: the same path is asked for twice, yet appears
  // once in the list of effects.
  SoundEffects::Play("Audio/GetPigMoney");
  a.Sfx().SetEnableState(true);
  SoundEffects::Play("Audio/GetPigMoney");
  EXPECT_EQ(a.backend().Effects(), (std::vector<std::string>{"eliminate.wav", "GetPigMoney.wav"}));

  // No step follows the destruction, so both global pointers have to be cleared at once; otherwise
  // the game core would go on playing through a dead manager.
  a.world().Destroy(a.root());
  EXPECT_EQ(SoundEffects::CurrentPlayer(), nullptr);
  EXPECT_EQ(UI::AudioManager::Ins(), nullptr);
}

TEST(AudioPlayer, SwitchedOffPlaysNothingAndOnAgainPlaysAtTheDefault) {
  Audio a;
  UI::AudioPlayer& sfx = a.Sfx();
  sfx.SetEnableState(false);
  // The fallback of -1 tells a stored 0 from a key that was not written at all.
  EXPECT_EQ(a.Settings().GetFloat("SfxVol", -1), 0.f);
  sfx.Play("Audio/dialog");
  // The static entry point has to obey the same switch as a direct call on the player.
  UI::AudioManager::PlaySfx("Audio/win");
  EXPECT_TRUE(a.backend().Effects().empty());

  sfx.SetEnableState(true);
  EXPECT_EQ(sfx.Vol(), 1.f);
  sfx.Play("Audio/win");
  auto effects = CallsOf(a.backend(), AudioCall::Kind::Effect);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].volume, 1.f);
  EXPECT_EQ(a.Settings().GetFloat("SfxVol", -1), 1.f);
}

TEST(AudioPlayer, VolumesAreKeptAcrossStartsInThePlainStore) {
  std::string folder = ::testing::TempDir() + "audio_keep";
  // Clears what an aborted earlier run may have left, since stored volumes would change the
  // result.
  std::filesystem::remove_all(folder);
  {
    Audio a(folder);
    a.Music().SetEnableState(false);
    a.Sfx().SetVol(0.5f);
    // Written out before the scope ends, because the second Audio starts from the folder alone.
    a.Settings().Save();
  }
  {
    Audio a(folder);
    EXPECT_EQ(a.Music().Vol(), 0.f);
    EXPECT_FALSE(a.Music().EnableState());
    EXPECT_EQ(a.Sfx().Vol(), 0.5f);
    // Music switched off still runs, silently, so switching it on lets it be heard at once.
    auto volumes = CallsOf(a.backend(), AudioCall::Kind::MusicVolume);
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.back().volume, 0.f);
    // One start of the track although its volume is 0. Switching on afterwards then needs no new
    // start, just the volume change to 1 checked below.
    EXPECT_EQ(CallsOf(a.backend(), AudioCall::Kind::Music).size(), 1u);
    a.Music().SetEnableState(true);
    EXPECT_EQ(CallsOf(a.backend(), AudioCall::Kind::MusicVolume).back().volume, 1.f);
  }
  std::filesystem::remove_all(folder);
}

TEST(MusicBtn, HalfVolumeReadsOffAndAClickSetsTheDefault) {
  Audio a;
  // Has to come before Manager(), which creates the player that reads the stored volume. A half
  // volume is audible but counts as off, because the player is not at its default of 1.
  a.Settings().SetFloat("SfxVol", 0.5f);
  UI::AudioManager& m = a.Manager();
  EXPECT_FALSE(m.sfxPlayer->EnableState());

  engine::Object* button = a.world().CreateObject("SoundButton");
  // Inactive while it is built, so that the button is first enabled with its fields set and shows
  // the right one of the two pictures.
  button->SetActive(false);
  engine::Object* on = a.world().CreateObject("On", button);
  engine::Object* off = a.world().CreateObject("Off", button);
  auto* b = button->AddComponent<UI::MusicBtn>();
  b->isVoice = true;
  b->open = on;
  b->close = off;
  button->SetActive(true);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());

  // From 0.5, which reads as off, the click goes to 1 and not to 0; the next click goes from 1 to
  // 0.
  b->OnClick();
  EXPECT_EQ(m.sfxPlayer->Vol(), 1.f);
  EXPECT_EQ(a.Settings().GetFloat("SfxVol", -1), 1.f);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  b->OnClick();
  EXPECT_EQ(m.sfxPlayer->Vol(), 0.f);
  EXPECT_TRUE(off->activeSelf());
  // The music button switches the music player, not the effects.
  b->isVoice = false;
  // isVoice is a plain field, so the button is disabled and enabled again to take up the other
  // player before the click. The effect volume stays at the 0 left by the click before.
  button->SetActive(false);
  button->SetActive(true);
  b->OnClick();
  EXPECT_EQ(m.musicPlayer->Vol(), 0.f);
  EXPECT_EQ(m.sfxPlayer->Vol(), 0.f);
}

TEST(AudioPlayer, AMissingClipPlaysNothingAndRaisesNoError) {
  Audio a;
  // An unknown path and an empty one are both quiet: no effect reaches the backend and no error is
  // logged.
  a.Sfx().Play("Audio/no_such_sound");
  a.Sfx().Play("");
  UI::AudioManager::PlaySfx("Audio/no_such_sound");
  EXPECT_TRUE(a.backend().Effects().empty());
  EXPECT_EQ(a.world().log().Count(engine::LogLevel::Error), 0u);
}

TEST(AudioManager, PausesAndResumesTheMusicAroundAds) {
  Audio a;
  a.Manager().PauseMusic();
  EXPECT_FALSE(a.Music().Source()->isPlaying());
  a.Manager().UnPauseMusic();
  EXPECT_TRUE(a.Music().Source()->isPlaying());
  // Adds nothing to the counts below: the single music start is the one from the template, and the
  // pause and resume come from the two calls above.
  a.Manager().PlayMusic(3);
  EXPECT_EQ(CallsOf(a.backend(), AudioCall::Kind::Pause).size(), 1u);
  EXPECT_EQ(CallsOf(a.backend(), AudioCall::Kind::Resume).size(), 1u);
  EXPECT_EQ(CallsOf(a.backend(), AudioCall::Kind::Music).size(), 1u);
}

TEST(AudioPlayer, PlayingMusicByPathReplacesTheTrack) {
  Audio a;
  a.Music().Play("Audio/win");
  // The service reports the path that was asked for, not the file name the resolver found.
  EXPECT_EQ(a.service().CurrentMusic(), "Audio/win");
  a.Music().SetEnableState(false);
  a.Music().Play("Audio/bgm");  // switched off: nothing
  EXPECT_EQ(a.service().CurrentMusic(), "Audio/win");
  // A disabled music source stops its track.
  a.Music().object().SetActive(false);
  EXPECT_EQ(a.service().CurrentMusic(), "");
}

TEST(SoundButtons, ClickAndShowPlayTheirSounds) {
  Audio a;
  a.Manager();
  engine::Object* button = a.world().CreateObject("Button");
  button->AddComponent<UI::AutoAudioBtn>();
  // Hands the click straight to the handler components on the object, so the test needs no canvas,
  // pointer position or hit test.
  engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
      button, [](engine::ui::IPointerClickHandler& h) {
        engine::ui::PointerEventData e;
        h.OnPointerClick(e);
      });
  engine::Object* panel = a.world().CreateObject("Panel");
  // Inactive until the clip is set, because the sound plays on enabling. It is enabled twice
  // below, which gives "win.wav" twice after the one "click.wav".
  panel->SetActive(false);
  panel->AddComponent<UI::PlaySfxOnEnable>()->clip = "Audio/win";
  engine::Object* silent = a.world().CreateObject("Silent");
  silent->AddComponent<UI::PlaySfxOnEnable>();  // empty clip: nothing
  panel->SetActive(true);
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(a.backend().Effects(), (std::vector<std::string>{"click.wav", "win.wav", "win.wav"}));
}

// Every sound path the game plays has a checked-in sound.
TEST(AudioResources, EverySoundOfTheGameIsThere) {
  // The manager is not created here: the lookup needs just the world's resources, and no sound is
  // played.
  Audio a;
  for (const char* path : {"Audio/dialog", "Audio/getmoney", "Audio/win", "Audio/nomoney",
                           "Audio/lose", "Audio/click", "Audio/clear", "Audio/revive", "Audio/prop",
                           "Audio/eliminate", "Audio/GetPigMoney", "Audio/bgm"})
    EXPECT_TRUE(
        engine::EngineIo::Of(a.world()).resources().Exists(path, engine::ResourceKind::Sound))
        << path;
}

}  // namespace
