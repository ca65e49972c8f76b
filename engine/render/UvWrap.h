// Texture wrap for meshes whose texture coordinates leave 0..1 (a scrolling texture offset, a
// tiling scale): the picture repeats. Backends that only sample inside the picture draw the
// result of WrapUvs instead: every triangle is cut along the whole-number lines of its
// texture coordinates and each piece is moved into 0..1, so the repeat is exact.
#pragma once

#include "engine/render/DrawCommand.h"

namespace engine::render {

// True when some texture coordinate of `mesh` is outside 0..1.
bool NeedsUvWrap(const MeshCommand& mesh);

// The same picture with every texture coordinate inside 0..1 (positions and colours are
// interpolated along the cuts). A triangle that would need more than `maxCells` pieces (a
// huge tiling) is dropped rather than cut into millions; `dropped` counts them when given.
MeshCommand WrapUvs(const MeshCommand& mesh, int maxCells = 4096, int* dropped = nullptr);

}  // namespace engine::render
