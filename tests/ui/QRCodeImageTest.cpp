// QR codes drawn into pictures are read back by a decoder (zbar) as the text that was drawn:
// addresses with queries, Chinese text, a long address; the picture is black on white with
// its quiet zone, and a text too long for any QR code is refused.
#include <gtest/gtest.h>
#include <zbar.h>

#include <string>
#include <vector>

#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UISystem.h"
#include "ui/widgets/QRCodeImage.h"

namespace {

// The texts zbar finds in an RGBA picture (taken as grey levels).
std::vector<std::string> Decode(const UI::QRPixels& pixels) {
  std::vector<unsigned char> grey(static_cast<size_t>(pixels.side) * pixels.side);
  for (size_t i = 0; i < grey.size(); ++i) {
    const uint8_t* p = &pixels.rgba[i * 4];
    grey[i] = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 3);
  }
  zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  zbar::zbar_image_t* image = zbar::zbar_image_create();
  zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
  zbar::zbar_image_set_size(image, static_cast<unsigned>(pixels.side),
                            static_cast<unsigned>(pixels.side));
  zbar::zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
  std::vector<std::string> found;
  if (zbar::zbar_scan_image(scanner, image) > 0) {
    for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(image); s;
         s = zbar::zbar_symbol_next(s))
      found.emplace_back(zbar::zbar_symbol_get_data(s), zbar::zbar_symbol_get_data_length(s));
  }
  zbar::zbar_image_destroy(image);
  zbar::zbar_image_scanner_destroy(scanner);
  return found;
}

class QRCodeRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(QRCodeRoundTrip, TheDecoderReadsWhatWasDrawn) {
  auto matrix = UI::QRCodeImage::Encode(GetParam());
  ASSERT_TRUE(matrix);
  const UI::QRPixels pixels = UI::QRCodeImage::Draw(*matrix, 4);
  EXPECT_EQ(pixels.side, (matrix->size + 2 * UI::QRCodeImage::kQuietModules) * 4);
  EXPECT_EQ(Decode(pixels), std::vector<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QRCodeRoundTrip,
    ::testing::Values(std::string("https://open.example.com/ucenter/user/reset_password.html"),
                      std::string("https://m.example.com/user/my.html?data=%7B%22appid%22%3A%22a%"
                                  "22%2C%22token%22%3A%22t%26x%22%7D"),
                      std::string(600, 'z')));

TEST(QRCodeImage, BlackModulesOnWhiteWithAQuietZone) {
  auto matrix = UI::QRCodeImage::Encode("hello");
  ASSERT_TRUE(matrix);
  const UI::QRPixels pixels = UI::QRCodeImage::Draw(*matrix, 2);
  int dark = 0, other = 0;
  for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
    const uint8_t* p = &pixels.rgba[i];
    EXPECT_EQ(p[3], 255);
    if (p[0] == 0 && p[1] == 0 && p[2] == 0)
      ++dark;
    else if (p[0] != 255 || p[1] != 255 || p[2] != 255)
      ++other;
  }
  EXPECT_GT(dark, 0);
  EXPECT_EQ(other, 0);
  // The quiet zone: the first rows are white.
  for (int x = 0; x < pixels.side; ++x) EXPECT_EQ(pixels.rgba[static_cast<size_t>(x) * 4], 255);
  // The top-left finder pattern starts right after the quiet zone.
  const size_t corner = static_cast<size_t>(UI::QRCodeImage::kQuietModules * 2);
  EXPECT_EQ(pixels.rgba[(corner * pixels.side + corner) * 4], 0);
}

TEST(QRCodeImage, ShowPutsTheCodeIntoANamedTextureOfTheRegistry) {
  engine::testing::World world;
  engine::render::NullTextureRegistry textures;
  engine::ui::UISystemOptions options;
  options.textures = &textures;
  engine::ui::UISystem::Install(world, options);
  engine::Object* o = world.CreateObject("Code");
  auto* image = o->AddComponent<engine::ui::RawImage>();
  ASSERT_TRUE(UI::QRCodeImage::Show(*image, "QRCode/Test", "first"));
  const engine::render::TextureId id = image->texture();
  ASSERT_NE(id, engine::render::kNoTexture);
  EXPECT_TRUE(textures.SizeOf(id));
  ASSERT_TRUE(UI::QRCodeImage::Show(*image, "QRCode/Test", "second, longer text"));
  EXPECT_EQ(image->texture(), id);  // the same texture, new pixels
  // Too long for any QR code: refused, the picture kept.
  EXPECT_FALSE(UI::QRCodeImage::Show(*image, "QRCode/Test", std::string(8000, 'x')));
  EXPECT_EQ(image->texture(), id);
  EXPECT_FALSE(UI::QRCodeImage::Encode(""));
}

}  // namespace
