// The effects. Pitches sit in one key (C major) so sounds that follow each other (a triple,
// then coins into the piggy bank) never clash; effects peak at -3 dBFS, below the music's
// level once the mixer adds them.
#include "tools/sfxgen/Effects.h"

#include "tools/sfxgen/Synth.h"

namespace sfxgen {
namespace {

constexpr double kPeak = 0.7;

Wave Finish(Wave w, double peak = kPeak) {
  w.Normalize(peak);
  w.FadeEnds(0.002);
  return w;
}

// A light tick: a short high blip over a tiny noise transient.
Wave Click() {
  Wave w(0.06);
  AddTone(w, {.start = 0,
              .length = 0.06,
              .freq = 1760,
              .freqEnd = 1320,
              .gain = 0.6,
              .attack = 0.001,
              .decay = 0.012,
              .release = 0.01,
              .partials = Sine()});
  AddNoise(w, 0, 0.02, 0.25, 0.004, 0.6, 11);
  return Finish(w);
}

// A dialog opening or closing: a soft upward "bloop" and a small bell above it.
Wave Dialog() {
  Wave w(0.32);
  AddTone(w, {.start = 0,
              .length = 0.14,
              .freq = Note(67),
              .freqEnd = Note(79),
              .gain = 0.5,
              .attack = 0.004,
              .decay = 0.06,
              .release = 0.03,
              .partials = Sine()});
  AddTone(w, {.start = 0.07,
              .length = 0.25,
              .freq = Note(84),
              .gain = 0.25,
              .attack = 0.003,
              .decay = 0.08,
              .release = 0.05,
              .partials = Bell()});
  return Finish(w);
}

// Three equal tiles vanish: a round, soft pop falling in pitch, with a short sparkle.
Wave Eliminate() {
  Wave w(0.3);
  AddTone(w, {.start = 0,
              .length = 0.12,
              .freq = 880,
              .freqEnd = 330,
              .gain = 0.7,
              .attack = 0.002,
              .decay = 0.05,
              .release = 0.03,
              .partials = Sine()});
  AddNoise(w, 0, 0.03, 0.15, 0.008, 0.3, 7);
  AddTone(w, {.start = 0.05,
              .length = 0.24,
              .freq = Note(88),
              .gain = 0.18,
              .attack = 0.002,
              .decay = 0.06,
              .release = 0.05,
              .partials = Bell()});
  AddTone(w, {.start = 0.09,
              .length = 0.2,
              .freq = Note(91),
              .gain = 0.14,
              .attack = 0.002,
              .decay = 0.05,
              .release = 0.05,
              .partials = Bell()});
  return Finish(w);
}

// Coins gained: the classic two-note coin jingle, bright and quick.
Wave GetMoney() {
  Wave w(0.55);
  AddTone(w, {.start = 0,
              .length = 0.09,
              .freq = Note(83),
              .gain = 0.45,
              .attack = 0.002,
              .decay = 0.2,
              .release = 0.01,
              .partials = Bell()});
  AddTone(w, {.start = 0.08,
              .length = 0.47,
              .freq = Note(88),
              .gain = 0.5,
              .attack = 0.002,
              .decay = 0.16,
              .release = 0.08,
              .partials = Bell()});
  AddNoise(w, 0.08, 0.04, 0.08, 0.01, 0.9, 3);
  return Finish(w);
}

// Money drops into the piggy bank: a metallic clink, then three small rising chimes.
Wave GetPigMoney() {
  Wave w(0.5);
  AddNoise(w, 0, 0.05, 0.2, 0.01, 0.95, 5);
  AddTone(w, {.start = 0,
              .length = 0.12,
              .freq = 2637,
              .gain = 0.25,
              .attack = 0.001,
              .decay = 0.03,
              .release = 0.02,
              .partials = Bell()});
  const int notes[] = {88, 91, 96};  // E6 G6 C7
  for (int i = 0; i < 3; ++i)
    AddTone(w, {.start = 0.06 + 0.07 * i,
                .length = 0.3,
                .freq = Note(notes[i]),
                .gain = 0.3,
                .attack = 0.002,
                .decay = 0.09,
                .release = 0.06,
                .partials = Bell()});
  return Finish(w);
}

// Not enough (coins or props): a dull, low two-step "uh-uh".
Wave NoMoney() {
  Wave w(0.38);
  AddTone(w, {.start = 0,
              .length = 0.14,
              .freq = Note(52),
              .gain = 0.5,
              .attack = 0.006,
              .decay = 0.12,
              .release = 0.03,
              .partials = Hollow()});
  AddTone(w, {.start = 0.16,
              .length = 0.22,
              .freq = Note(48),
              .freqEnd = Note(47),
              .gain = 0.5,
              .attack = 0.006,
              .decay = 0.15,
              .release = 0.06,
              .partials = Hollow()});
  return Finish(w, 0.5);  // a dense tone: as loud as the others at a lower peak
}

// A level won: a bright rising arpeggio up to a held major chord with a shimmer on top.
Wave Win() {
  Wave w(1.6);
  const int arpeggio[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
  for (int i = 0; i < 5; ++i)
    AddTone(w, {.start = 0.09 * i,
                .length = 0.5,
                .freq = Note(arpeggio[i]),
                .gain = 0.35,
                .attack = 0.003,
                .decay = 0.18,
                .release = 0.1,
                .partials = Pluck()});
  for (int n : {72, 76, 79, 84})
    AddTone(w, {.start = 0.45,
                .length = 1.15,
                .freq = Note(n),
                .gain = 0.22,
                .attack = 0.02,
                .decay = 0.5,
                .release = 0.3,
                .vibratoHz = 5,
                .vibratoDepth = 0.003,
                .partials = Bell()});
  for (int i = 0; i < 4; ++i)
    AddTone(w, {.start = 0.5 + 0.1 * i,
                .length = 0.3,
                .freq = Note(96 + (i % 2) * 4),
                .gain = 0.08,
                .attack = 0.002,
                .decay = 0.08,
                .release = 0.05,
                .partials = Bell()});
  return Finish(w);
}

// A level lost: a slow falling minor arpeggio ending on a low, sinking note.
Wave Lose() {
  Wave w(1.4);
  const int notes[] = {67, 63, 60};  // G4 Eb4 C4
  for (int i = 0; i < 3; ++i)
    AddTone(w, {.start = 0.2 * i,
                .length = 0.45,
                .freq = Note(notes[i]),
                .gain = 0.4,
                .attack = 0.005,
                .decay = 0.25,
                .release = 0.1,
                .partials = Pluck()});
  AddTone(w, {.start = 0.6,
              .length = 0.8,
              .freq = Note(55),
              .freqEnd = Note(53),
              .gain = 0.45,
              .attack = 0.01,
              .decay = 0.4,
              .release = 0.3,
              .vibratoHz = 4,
              .vibratoDepth = 0.006,
              .partials = Hollow()});
  return Finish(w);
}

// Two number cells cleared in the mini-game: a light two-note chime.
Wave Clear() {
  Wave w(0.34);
  AddTone(w, {.start = 0,
              .length = 0.2,
              .freq = Note(81),
              .gain = 0.4,
              .attack = 0.002,
              .decay = 0.07,
              .release = 0.04,
              .partials = Bell()});
  AddTone(w, {.start = 0.06,
              .length = 0.28,
              .freq = Note(88),
              .gain = 0.35,
              .attack = 0.002,
              .decay = 0.08,
              .release = 0.06,
              .partials = Bell()});
  return Finish(w);
}

// Revived: a magical upward sweep with a chain of rising sparkles.
Wave Revive() {
  Wave w(0.9);
  AddTone(w, {.start = 0,
              .length = 0.55,
              .freq = Note(60),
              .freqEnd = Note(84),
              .gain = 0.35,
              .attack = 0.05,
              .decay = 0.6,
              .release = 0.2,
              .vibratoHz = 7,
              .vibratoDepth = 0.01,
              .partials = Pad()});
  const int sparkle[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i)
    AddTone(w, {.start = 0.1 + 0.08 * i,
                .length = 0.35,
                .freq = Note(sparkle[i]),
                .gain = 0.18,
                .attack = 0.002,
                .decay = 0.09,
                .release = 0.08,
                .partials = Bell()});
  AddTone(w, {.start = 0.5,
              .length = 0.4,
              .freq = Note(84),
              .gain = 0.3,
              .attack = 0.01,
              .decay = 0.2,
              .release = 0.15,
              .partials = Bell()});
  return Finish(w);
}

// A prop used: a quick whoosh upward that lands on a bright "ting".
Wave Prop() {
  Wave w(0.5);
  AddNoise(w, 0, 0.18, 0.25, 0.1, 0.15, 9);
  AddTone(w, {.start = 0,
              .length = 0.18,
              .freq = 500,
              .freqEnd = 1500,
              .gain = 0.3,
              .attack = 0.03,
              .decay = 0.3,
              .release = 0.04,
              .partials = Sine()});
  AddTone(w, {.start = 0.16,
              .length = 0.34,
              .freq = Note(91),
              .gain = 0.4,
              .attack = 0.002,
              .decay = 0.1,
              .release = 0.08,
              .partials = Bell()});
  return Finish(w);
}

}  // namespace

std::vector<Recipe> AllSounds() {
  return {{"click", Click},
          {"dialog", Dialog},
          {"eliminate", Eliminate},
          {"getmoney", GetMoney},
          {"GetPigMoney", GetPigMoney},
          {"nomoney", NoMoney},
          {"win", Win},
          {"lose", Lose},
          {"clear", Clear},
          {"revive", Revive},
          {"prop", Prop},
          {"bgm", MakeMusic}};
}

}  // namespace sfxgen
