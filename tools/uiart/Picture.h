// A plain RGBA picture (straight alpha, 8 bits a channel, rows top to bottom) with what the
// UI art needs: antialiased shapes given as a colour-per-point function, alpha blending,
// crop to the visible part, area-averaged resize, and PNG output through SDL2_image.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace uiart {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

Rgba FromHex(std::uint32_t rgb, std::uint8_t alpha = 255);

class Picture {
 public:
  // The colour of a shape at a point in picture pixels, or none outside it.
  using Shape = std::function<std::optional<Rgba>(double x, double y)>;

  Picture() = default;
  Picture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  // Blends `shape` over the picture, sampling each pixel 4 x 4 times for smooth edges.
  void Paint(const Shape& shape);
  // Draws `src` with its top-left corner at (x, y), blending by its alpha.
  void Draw(const Picture& src, int x, int y);
  // The smallest part holding every pixel with alpha > 0 (an empty picture when none has).
  Picture CroppedToAlpha() const;
  // Resized to width x height by averaging the covered source area (alpha-weighted).
  Picture Resized(int width, int height) const;

  // False, with the reason in `error`, when the PNG cannot be written.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  void Blend(int x, int y, double r, double g, double b, double a);

  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace uiart
