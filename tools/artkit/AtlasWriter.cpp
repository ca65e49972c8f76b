// The sheet and index writer. The JSON is written by hand in a fixed layout so the same
// sprites always give the same bytes (the outputs are checked in and compared).
#include "tools/artkit/AtlasWriter.h"

#include <fstream>

namespace artkit {

bool WriteAtlas(const std::string& dir, const std::string& base, int width, int height,
                const std::vector<PlacedSprite>& sprites, std::string& error) {
  Image sheet(width, height);
  std::string json = "{\n  \"texture\": \"" + base + ".png\",\n  \"sprites\": [";
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const PlacedSprite& s = sprites[i];
    sheet.Draw(*s.picture, s.x, s.y);
    json += (i ? ",\n    " : "\n    ");
    json += "{\"name\": \"" + s.name + "\", \"rect\": [" + std::to_string(s.x) + ", " +
            std::to_string(s.y) + ", " + std::to_string(s.picture->Width()) + ", " +
            std::to_string(s.picture->Height()) + "]";
    if (s.border != std::array<int, 4>{})
      json += ", \"border\": [" + std::to_string(s.border[0]) + ", " + std::to_string(s.border[1]) +
              ", " + std::to_string(s.border[2]) + ", " + std::to_string(s.border[3]) + "]";
    json += "}";
  }
  json += "\n  ]\n}\n";
  std::string why;
  if (!sheet.SavePng(dir + "/" + base + ".png", why)) {
    error = "cannot write " + base + ".png: " + why;
    return false;
  }
  std::ofstream out(dir + "/" + base + ".atlas.json", std::ios::binary | std::ios::trunc);
  out << json;
  out.close();
  if (!out) {
    error = "cannot write " + base + ".atlas.json";
    return false;
  }
  return true;
}

}  // namespace artkit
