// QR codes as pictures: a text is encoded (libqrencode, error correction level M, 8-bit
// mode so any UTF-8 text is taken as it is), drawn black on white with a quiet zone of four
// modules, and put into a texture of the engine's picture registry under a caller's name, on
// a raw image. Drawing the same name again replaces the pixels and keeps the texture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class RawImage;
}

namespace UI {

struct QRMatrix {
  int size = 0;               // modules per side
  std::vector<uint8_t> dark;  // size × size, rows top first; 1 = a dark module
  bool At(int x, int y) const { return dark[static_cast<size_t>(y * size + x)] != 0; }
};

struct QRPixels {
  int side = 0;               // pixels per side
  std::vector<uint8_t> rgba;  // side × side × 4
};

class QRCodeImage {
 public:
  static constexpr int kQuietModules = 4;
  static constexpr int kModulePixels = 8;

  // None when the text is empty or too long for any QR code version.
  static std::optional<QRMatrix> Encode(std::string_view text);
  // Black modules of `modulePixels` square pixels on white, with the quiet zone.
  static QRPixels Draw(const QRMatrix& matrix, int modulePixels = kModulePixels);
  // Encodes `text`, creates the texture `name` in the registry of the image's world and shows
  // it on `image`. False (logged, the image left as it was) when the text cannot be encoded or
  // there is no registry.
  static bool Show(engine::ui::RawImage& image, std::string_view name, std::string_view text);
};

}  // namespace UI
