// Reading the shipped resources in tests: whole files, JSON documents and PNG sizes.
#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace tools_test {

// The file under resources/ at `relative`, or none when it cannot be read.
std::optional<std::string> ReadResource(const std::string& relative);

// The parsed document (throws the model's JsonException on malformed text); none when the
// file is missing.
QPlugin::Data::Json::JTokenPtr LoadJsonResource(const std::string& relative);

struct PngSize {
  int width = 0, height = 0;
};
// Width and height from the PNG header; none when the file is not a PNG.
std::optional<PngSize> ReadPngSize(const std::string& relative);

}  // namespace tools_test
