/*
 * Sounds add up in one buffer of doubles and stay unbounded there, so overlapping tones may pass 1
 * in size. Normalize brings the peak to a chosen level and FadeEnds tapers the ends, both in
 * place. WriteWav leaves the samples alone and clips whatever still exceeds full scale, so scaling
 * has to come before writing.
 */
#include "tools/sfxgen/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfxgen {
namespace {

void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

Wave::Wave(double seconds)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0) {}

void Wave::Add(int index, double value) {
  const int n = Length();
  if (n == 0) return;
  // % keeps the sign of the dividend, hence the second step: with n = 100, -1 becomes 99 and 103
  // becomes 3.
  if (looping_) index = ((index % n) + n) % n;
  if (index < 0 || index >= n) return;
  samples_[static_cast<std::size_t>(index)] += value;
}

void Wave::Normalize(double peak) {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  const double k = peak / loudest;
  for (double& s : samples_) s *= k;
}

void Wave::FadeEnds(double seconds) {
  const int n = Length();
  // Half the length at most, so the two ramps never cross and scale a sample twice.
  const int fade = std::min(n / 2, static_cast<int>(seconds * kSampleRate));
  for (int i = 0; i < fade; ++i) {
    const double k = static_cast<double>(i) / fade;
    samples_[static_cast<std::size_t>(i)] *= k;
    samples_[static_cast<std::size_t>(n - 1 - i)] *= k;
  }
}

bool Wave::WriteWav(const std::string& path, std::string& error) const {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // format chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 1, 2);   // mono
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * 2, 4);  // bytes a second
  PutLe(out, 2, 2);                // bytes a frame
  PutLe(out, 16, 2);               // bits a sample
  out += "data";
  PutLe(out, dataBytes, 4);
  for (double s : samples_) {
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open or write leaves the stream failed, so this one test covers them too.
  if (!file.flush()) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace sfxgen
