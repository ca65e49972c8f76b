// Antialiased fills of simple shapes described by an inside test, and picture loading.
#pragma once

#include <functional>
#include <string>

#include "tools/artkit/Image.h"

namespace metaart {

// Fills every point where `inside(x, y)` holds with `colour`, 4 x 4 samples a pixel.
void Fill(artkit::Image& picture, const std::function<bool(double, double)>& inside,
          artkit::Rgba colour);
// A PNG read into a picture; an empty one (with `error`) when it cannot be read.
artkit::Image LoadPng(const std::string& path, std::string& error);
// Inside tests.
bool InRoundedRect(double x, double y, double left, double top, double w, double h, double r);
bool InDisc(double x, double y, double cx, double cy, double r);
bool InPolygon(double x, double y, const double* xy, int points);

}  // namespace metaart
