// The part of the target that changes from one frame's draw list to the next: commands that
// both lists share at their start and at their end are taken as drawing the same pixels, and
// everything the commands between them cover (in either list) must be drawn again. The
// target keeps the rest of the previous picture. Lists with nothing between are the same
// picture: nothing to draw.
#pragma once

#include <functional>

#include "engine/render/Blit.h"
#include "engine/render/DrawList.h"

namespace engine::render {

class FrameDamage {
 public:
  // Pixel bounds a text command may cover (its glyphs may leave its box).
  using TextBounds = std::function<PixelRect(const TextCommand&)>;
  // A changed area above this share of the target is drawn whole.
  static constexpr double kWholeShare = 0.6;

  explicit FrameDamage(TextBounds textBounds) : textBounds_(std::move(textBounds)) {}

  // The region of a target of `width` × `height` to draw again for `next` after `previous`
  // was drawn; empty when they draw the same picture.
  PixelRect Changed(const DrawList& previous, const DrawList& next, int width, int height) const;

  // The pixels `command` may touch, within its clip.
  PixelRect Bounds(const DrawCommand& command) const;

  // Whether a command, clipped by the region, draws exactly the pixels it draws unclipped
  // (unscaled copies and fills do; scaled and transformed pictures sample differently when
  // their edges are cut).
  using CutsExactly = std::function<bool(const DrawCommand&)>;
  // `region` grown until it holds every command that does not cut exactly and reaches into
  // it, so that such commands are drawn whole, as in a whole frame.
  PixelRect Grow(const DrawList& list, PixelRect region, int width, int height,
                 const CutsExactly& cutsExactly) const;

 private:
  TextBounds textBounds_;
};

}  // namespace engine::render
