// Resource reading for the resource checks.
#include "tests/tools/resources/ResourceFiles.h"

#include <fstream>
#include <sstream>

namespace tools_test {

// Binary mode keeps the bytes untranslated, which the fixed offsets in ReadPngSize depend on. An
// existing but empty file gives an empty string, not nullopt.
std::optional<std::string> ReadResource(const std::string& relative) {
  std::ifstream in(std::string(TRISTACK_RESOURCES_DIR) + "/" + relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

QPlugin::Data::Json::JTokenPtr LoadJsonResource(const std::string& relative) {
  const auto text = ReadResource(relative);
  if (!text) return nullptr;
  return QPlugin::Data::Json::JToken::Parse(*text);
}

std::optional<PngSize> ReadPngSize(const std::string& relative) {
  const auto bytes = ReadResource(relative);
  // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width and height big-endian.
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The size test comes first because the reads below reach byte 23: width is in bytes 16-19,
  // height in 20-23.
  if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, kSignature, 8) != 0 ||
      bytes->compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  auto be32 = [&](std::size_t at) {
    int v = 0;
    // The unsigned char cast stops bytes of 0x80 and above from being sign-extended. Bytes 00 00
    // 04 38 give 4 * 256 + 56 = 1080.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>((*bytes)[at + i]);
    return v;
  };
  return PngSize{be32(16), be32(20)};
}

}  // namespace tools_test
