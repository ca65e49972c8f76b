// The few sound-making pieces the game's effects and music are built from: tones made of
// harmonic partials with an attack and an exponential decay (bells, plucks, soft pads), pitch
// glides, and filtered noise bursts. Everything is computed from the arguments alone, so the
// same call always gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sfxgen/Wave.h"

namespace sfxgen {

struct Partial {
  double ratio;  // of the fundamental
  double gain;
  double decayScale = 1;  // higher partials usually fade sooner: < 1
};

struct Tone {
  double start = 0;     // seconds into the wave
  double length = 0.2;  // seconds until the release ends the tone
  double freq = 440;    // Hz at the start
  double freqEnd = 0;   // Hz at the end of a glide (0: no glide)
  double gain = 0.5;
  double attack = 0.005;                   // seconds
  double decay = 0.15;                     // seconds to fall to 1/e
  double release = 0.02;                   // seconds of fade at the end of `length`
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the frequency
  std::vector<Partial> partials{{1, 1}};
};

// A tone's timbres.
std::vector<Partial> Sine();
std::vector<Partial> Bell();    // bright, inharmonic shimmer on top
std::vector<Partial> Pluck();   // a soft plucked string
std::vector<Partial> Hollow();  // odd partials: a soft square, for the dull "no" sounds
std::vector<Partial> Pad();     // warm, for sustained chords

void AddTone(Wave& wave, const Tone& tone);

// A burst of noise through a one-pole low-pass (`brightness` 0..1), fading with `decay`.
void AddNoise(Wave& wave, double start, double length, double gain, double decay, double brightness,
              std::uint32_t seed);

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi);

}  // namespace sfxgen
