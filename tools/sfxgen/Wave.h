// A mono sound being made: samples as reals in -1..1 at a fixed rate, mixed into by the synth
// (Synth.h) and written as 16-bit PCM WAV.
#pragma once

#include <string>
#include <vector>

namespace sfxgen {

constexpr int kSampleRate = 22050;

class Wave {
 public:
  explicit Wave(double seconds);

  int Length() const { return static_cast<int>(samples_.size()); }
  double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  // Mixing into a sample past either end: dropped, or folded back to the start when the
  // wave is a loop (so tails of the last notes sound under the first ones).
  void Add(int index, double value);
  void SetLooping(bool looping) { looping_ = looping; }

  // Scales the whole wave so its loudest sample reaches `peak`.
  void Normalize(double peak);
  // Short linear fades at both ends (for one-shot effects: no click at start or end).
  void FadeEnds(double seconds);
  // 16-bit little-endian PCM, mono; false with `error` when the file cannot be written.
  bool WriteWav(const std::string& path, std::string& error) const;

 private:
  std::vector<double> samples_;
  bool looping_ = false;
};

}  // namespace sfxgen
