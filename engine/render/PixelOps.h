// Operations on RGBA8 pixel buffers (rows top first, 4 bytes a pixel, straight alpha) that
// backends use to prepare pictures: resampling to a drawn size, greying, cropping.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width × height × 4
};

// Scales to dw × dh: area averaging when shrinking, bilinear when growing, weighted by alpha
// so transparent pixels don't darken the edges. Empty result for empty sizes.
PixelBuffer Resample(const PixelBuffer& src, int dw, int dh);

// The part x, y, w, h (clamped to the picture).
PixelBuffer Crop(const PixelBuffer& src, int x, int y, int w, int h);

// Draws `src` over `dst` with its top-left corner at x, y (straight-alpha "over"; parts
// outside `dst` are skipped).
void BlendOver(PixelBuffer& dst, const PixelBuffer& src, int x, int y);

// Multiplies every pixel's colour by r, g, b (0..255 each), alpha kept.
void Tint(PixelBuffer& buf, uint8_t r, uint8_t g, uint8_t b);

// How far two pictures of the same size are apart, for screenshot tests: the mean absolute
// difference per colour channel (0..255) and the count of pixels with a channel off by more
// than `farThreshold`. Pictures of different sizes are infinitely far apart.
struct ImageDifference {
  double meanChannelDiff = 0;
  long long farPixels = 0;
  bool sameSize = true;
  // Within a tolerance: mean at most `maxMean`, and at most `maxFarFraction` of the pixels far.
  bool Within(double maxMean, double maxFarFraction, long long pixelCount) const {
    return sameSize && meanChannelDiff <= maxMean &&
           static_cast<double>(farPixels) <= maxFarFraction * static_cast<double>(pixelCount);
  }
};
ImageDifference CompareImages(const PixelBuffer& a, const PixelBuffer& b, int farThreshold = 40);

// Replaces colour by its luminance (Rec. 601 weights), alpha kept.
void MakeGrey(std::span<uint8_t> rgba);

}  // namespace engine::render
