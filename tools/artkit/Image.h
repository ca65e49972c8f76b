// A plain RGBA picture (straight alpha, 8 bits a channel, rows top to bottom) with the
// operations every art tool needs: crop to the visible part, area-averaged resize, alpha
// blending and PNG output through SDL2_image. Drawing of a tool's own shapes stays in the tool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artkit {

// Two ways of computing the same area-averaging filter. They agree up to rounding, but not
// byte for byte, and each tool's checked-in pictures were made with one of them: tileart's
// with kSeparable, uiart's with kSinglePass. Keep each tool on its own until its outputs
// are regenerated and checked in again.
enum class AreaResize {
  kSeparable,   // a horizontal then a vertical pass over premultiplied sums
  kSinglePass,  // every target pixel summed over its source rectangle at once
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const std::vector<Rgba>& Pixels() const { return pixels_; }

  // The smallest part holding every pixel with alpha > 0 (an empty image when none has).
  Image CroppedToAlpha() const;
  // Resized to width x height by averaging the covered source area (alpha-weighted).
  Image Resized(int width, int height, AreaResize how) const;
  // Draws `src` with its top-left corner at (x, y), blending by its alpha.
  void Draw(const Image& src, int x, int y);

  // Writes a PNG (RGB without alpha when `opaque`); false, with the reason in `error`, when
  // it cannot.
  bool SavePng(const std::string& path, std::string& error, bool opaque = false) const;

 private:
  Image ResizedSeparable(int width, int height) const;
  Image ResizedSinglePass(int width, int height) const;

  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

Rgba FromHex(std::uint32_t rgb, std::uint8_t alpha = 255);
// A channel value rounded to the nearest byte, clamped to 0..255.
std::uint8_t ToByte(double v);

}  // namespace artkit
