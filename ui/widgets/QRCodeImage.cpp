/*
 * Turns a text into a picture on screen in three steps: Encode makes a grid of dark and light
 * modules, Draw enlarges that grid into RGBA bytes, and Show runs both and hands the bytes to the
 * texture registry. Encode and Draw use no engine state, so they work without a world. Show
 * settles the text and the registry before it creates a texture or changes the image.
 */
#include "ui/widgets/QRCodeImage.h"

#include <qrencode.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UISystem.h"

namespace UI {

std::optional<QRMatrix> QRCodeImage::Encode(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The library allocates the code, so it must go back through QRcode_free; the deleter does that
  // on each way out. The length is passed along because a string_view need not end in a zero byte,
  // and version 0 lets the library pick the smallest size that fits.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()),
                        reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M),
      &QRcode_free);
  if (!code) return std::nullopt;
  QRMatrix m;
  m.size = code->width;
  m.dark.resize(static_cast<size_t>(m.size) * static_cast<size_t>(m.size));
  // Bit 0 of each module byte is its colour; the other bits describe its role.
  for (size_t i = 0; i < m.dark.size(); ++i) m.dark[i] = code->data[i] & 1;
  return m;
}

QRPixels QRCodeImage::Draw(const QRMatrix& matrix, int modulePixels) {
  QRPixels out;
  // The quiet zone counts on both sides: 21 modules become 21 + 2 * 4 = 29, which at 8 pixels each
  // gives a side of 232.
  const int modules = matrix.size + 2 * kQuietModules;
  out.side = modules * modulePixels;
  // Filling with 0xFF makes the whole picture opaque white, so the loops below write dark modules
  // alone.
  out.rgba.assign(static_cast<size_t>(out.side) * static_cast<size_t>(out.side) * 4, 0xFF);
  for (int y = 0; y < matrix.size; ++y) {
    for (int x = 0; x < matrix.size; ++x) {
      if (!matrix.At(x, y)) continue;
      for (int py = 0; py < modulePixels; ++py) {
        const size_t row = static_cast<size_t>((y + kQuietModules) * modulePixels + py);
        for (int px = 0; px < modulePixels; ++px) {
          const size_t col = static_cast<size_t>((x + kQuietModules) * modulePixels + px);
          uint8_t* p = &out.rgba[(row * static_cast<size_t>(out.side) + col) * 4];
          p[0] = p[1] = p[2] = 0;  // alpha stays opaque
        }
      }
    }
  }
  return out;
}

bool QRCodeImage::Show(engine::ui::RawImage& image, std::string_view name, std::string_view text) {
  std::optional<QRMatrix> matrix = Encode(text);
  if (!matrix) {
    engine::LogWarning("[QRCode] the text cannot be drawn as a QR code");
    return false;
  }
  engine::ui::UISystem* ui = engine::ui::UISystem::Of(image.world());
  engine::render::TextureRegistry* textures = ui ? ui->textures() : nullptr;
  if (!textures) {
    engine::LogWarning("[QRCode] no picture registry to draw into");
    return false;
  }
  const QRPixels pixels = Draw(*matrix);
  const engine::render::TextureId id =
      textures->Create(name, pixels.side, pixels.side, pixels.rgba);
  image.SetTexture(id);
  image.textureSize =
      engine::Vector2{static_cast<float>(pixels.side), static_cast<float>(pixels.side)};
  return true;
}

}  // namespace UI
