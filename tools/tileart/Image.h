// A plain RGBA picture (straight alpha, 8 bits a channel, rows top to bottom) with the few
// operations the tile art needs: crop to the visible part, area-averaged resize, alpha
// blending, rounded rectangles, a colour multiply, and PNG output through SDL2_image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tileart {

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
  Image Resized(int width, int height) const;
  // Draws `src` with its top-left corner at (x, y), blending by its alpha.
  void Draw(const Image& src, int x, int y);
  // Fills a rounded rectangle, antialiased at the corners.
  void FillRoundRect(int x, int y, int w, int h, int radius, Rgba colour);
  // Multiplies the colour channels of the rectangle by `factor` / 255 (a covered tile's look).
  void Multiply(int x, int y, int w, int h, Rgba factor);

  // Writes a PNG (RGB without alpha when `opaque`); false, with the reason in `error`, when
  // it cannot.
  bool SavePng(const std::string& path, std::string& error, bool opaque = false) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

Rgba FromHex(std::uint32_t rgb, std::uint8_t alpha = 255);

}  // namespace tileart
