// The music loop: four bars of a calm I-vi-IV-V progression in C at 80 beats a minute (12 s),
// a soft pad under a plucked arpeggio, a low bass and a sparse bell melody. The wave loops, so
// the tails of the last bar fold back under the first and the loop has no seam.
#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Synth.h"

namespace sfxgen {
namespace {

constexpr double kBeat = 0.75;
constexpr int kBars = 4;

struct Chord {
  int bass;
  int tones[3];
};

// C, Am, F, G.
constexpr Chord kChords[kBars] = {
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {53, 57, 60}}, {43, {55, 59, 62}}};

struct MelodyNote {
  double beat;
  int note;
  double beats;
};

constexpr MelodyNote kMelody[] = {{0, 76, 1.5}, {2, 79, 2},  {4, 76, 1},  {5, 74, 1},  {6, 72, 2},
                                  {8, 72, 1.5}, {10, 69, 2}, {12, 71, 1}, {13, 74, 1}, {14, 79, 2}};

}  // namespace

Wave MakeMusic() {
  Wave w(kBars * 4 * kBeat);
  w.SetLooping(true);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar];
    const double t0 = bar * 4 * kBeat;
    for (int tone : c.tones)
      AddTone(w, {.start = t0,
                  .length = 4 * kBeat + 0.6,
                  .freq = Note(tone),
                  .gain = 0.11,
                  .attack = 0.5,
                  .decay = 6,
                  .release = 0.9,
                  .vibratoHz = 0.3,
                  .vibratoDepth = 0.002,
                  .partials = Pad()});
    for (int half : {0, 2})
      AddTone(w, {.start = t0 + half * kBeat,
                  .length = 1.6,
                  .freq = Note(c.bass),
                  .gain = 0.22,
                  .attack = 0.01,
                  .decay = 0.6,
                  .release = 0.3,
                  .partials = Pluck()});
    const int arp[8] = {c.tones[0] + 12, c.tones[2] + 12, c.tones[0] + 24, c.tones[1] + 24,
                        c.tones[0] + 24, c.tones[2] + 12, c.tones[1] + 12, c.tones[2] + 12};
    for (int i = 0; i < 8; ++i)
      AddTone(w, {.start = t0 + i * kBeat / 2,
                  .length = 0.9,
                  .freq = Note(arp[i]),
                  .gain = 0.07,
                  .attack = 0.004,
                  .decay = 0.25,
                  .release = 0.2,
                  .partials = Pluck()});
  }
  for (const MelodyNote& m : kMelody)
    AddTone(w, {.start = m.beat * kBeat,
                .length = m.beats * kBeat + 0.5,
                .freq = Note(m.note),
                .gain = 0.13,
                .attack = 0.01,
                .decay = 0.7,
                .release = 0.4,
                .vibratoHz = 4.5,
                .vibratoDepth = 0.003,
                .partials = Bell()});
  w.Normalize(0.5);
  return w;
}

}  // namespace sfxgen
