/*
 * Builds sounds by adding sine partials and filtered noise into a Wave. The preset functions
 * supply the partial lists a Tone carries, and Note turns a MIDI number into its frequency.
 * AddTone and AddNoise convert seconds to sample positions and mix through Wave::Add, so calls may
 * overlap in time.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

std::vector<Partial> Sine() {
  return {{1, 1}};
}
// Each entry is frequency ratio, gain and decay scale; the ratios 4.16 and 5.43 are not whole,
// which gives the metallic colour.
std::vector<Partial> Bell() {
  return {{1, 1}, {2.0, 0.45, 0.7}, {3.0, 0.18, 0.5}, {4.16, 0.12, 0.35}, {5.43, 0.06, 0.25}};
}
std::vector<Partial> Pluck() {
  return {{1, 1}, {2, 0.5, 0.6}, {3, 0.25, 0.45}, {4, 0.12, 0.35}, {5, 0.06, 0.3}};
}
std::vector<Partial> Hollow() {
  return {{1, 1}, {3, 0.3, 0.8}, {5, 0.12, 0.7}, {7, 0.05, 0.6}};
}
// The partial at 1.003 beats slowly against the fundamental, about 1.3 times a second at 440 Hz.
std::vector<Partial> Pad() {
  return {{1, 1}, {2, 0.3}, {3, 0.12}, {1.003, 0.5}};
}

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880.
double Note(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void AddTone(Wave& wave, const Tone& t) {
  const int first = static_cast<int>(std::lround(t.start * kSampleRate));
  const int count = static_cast<int>(std::lround(t.length * kSampleRate));
  const double nyquist = kSampleRate / 2.0;
  for (const Partial& p : t.partials) {
    double phase = 0;
    for (int i = 0; i < count; ++i) {
      const double s = static_cast<double>(i) / kSampleRate;
      double f = t.freq;
      // The glide is even in pitch, not in hertz: from 880 to 330 it passes about 539 halfway.
      if (t.freqEnd > 0) f = t.freq * std::pow(t.freqEnd / t.freq, s / t.length);
      if (t.vibratoDepth > 0)
        f *= 1 + t.vibratoDepth * std::sin(2 * std::numbers::pi * t.vibratoHz * s);
      const double pf = f * p.ratio;
      // Phase is summed per sample so a changing frequency causes no jumps, and before the skip
      // below so it stays continuous if the partial drops back under the limit.
      phase += 2 * std::numbers::pi * pf / kSampleRate;
      if (pf >= nyquist * 0.9) continue;  // no aliasing
      double env =
          s < t.attack ? s / t.attack : std::exp(-(s - t.attack) / (t.decay * p.decayScale));
      const double untilEnd = t.length - s;
      if (untilEnd < t.release) env *= untilEnd / t.release;
      wave.Add(first + i, t.gain * p.gain * env * std::sin(phase));
    }
  }
}

void AddNoise(Wave& wave, double start, double length, double gain, double decay, double brightness,
              std::uint32_t seed) {
  const int first = static_cast<int>(std::lround(start * kSampleRate));
  const int count = static_cast<int>(std::lround(length * kSampleRate));
  std::uint32_t state = seed ? seed : 1;
  double low = 0;
  const double k = std::clamp(brightness, 0.01, 1.0);
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;  // the same noise on every run
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    // One-pole low-pass: k = 1 leaves the noise white, smaller values darken it.
    low += k * (white - low);
    const double s = static_cast<double>(i) / kSampleRate;
    double env = std::exp(-s / decay);
    if (length - s < 0.005) env *= (length - s) / 0.005;
    wave.Add(first + i, gain * env * low);
  }
}

}  // namespace sfxgen
