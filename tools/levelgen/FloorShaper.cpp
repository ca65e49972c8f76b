// Symmetric floor shapes.
#include "tools/levelgen/FloorShaper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace levelgen {
namespace {

// A cell rests on the 2 x 2 block of cells starting at the same x and y on the floor below, so the
// result is 0 to 4. With no floor below, every cell counts as fully supported.
int Support(const FloorGrid* below, int x, int y) {
  if (!below) return 4;
  return below->Has(x, y) + below->Has(x + 1, y) + below->Has(x, y + 1) + below->Has(x + 1, y + 1);
}

constexpr int kMinSupport = 2;

// Lower scores are filled first; dx and dy are distances from the centre.
double ShapeScore(Shape shape, double dx, double dy, int side) {
  switch (shape) {
    case Shape::Diamond:
      return dx + dy;
    case Shape::Disc:
      return std::sqrt(dx * dx + dy * dy);
    case Shape::Block:
      return std::max(dx, dy);
    case Shape::Cross:
      // Favours the axes: (4, 0) scores 1.2 but (1, 1) scores 2.3, so the arms grow before the
      // corners between them.
      return 2.0 * std::min(dx, dy) + 0.3 * std::max(dx, dy);
    case Shape::Stripes:
      // Every other row first, so the floor below shows through between the stripes.
      return dy + 0.25 * dx + (static_cast<int>(dy + 0.5) % 2 == 1 ? 2.5 : 0.0);
    case Shape::Ring:
      // Lowest at a third of the side from the centre. With side 9, (3, 0) scores 0.3 and the
      // centre 3.
      return std::fabs(std::max(dx, dy) - side / 3.0) + 0.1 * (dx + dy);
    case Shape::Count:
      break;
  }
  return 0.0;
}

}  // namespace

int FloorCapacity(int number, const FloorGrid* below) {
  FloorGrid f(number);
  int n = 0;
  for (int x = 0; x < f.Side(); ++x)
    for (int y = 0; y < f.Side(); ++y) n += Support(below, x, y) >= kMinSupport;
  return n;
}

FloorGrid ShapeFloor(int number, int target, const FloorGrid* below, Shape shape,
                     std::uint64_t noiseSeed) {
  FloorGrid floor(number);
  const int side = floor.Side();
  const double centre = (side - 1) / 2.0;

  // One entry per mirror pair (or lone centre-column cell), scored on its left member.
  struct Candidate {
    double score;
    int x, y;
  };
  std::vector<Candidate> candidates;
  for (int x = 0; x <= (side - 1) / 2; ++x)
    for (int y = 0; y < side; ++y) {
      const int mx = side - 1 - x;
      // Both halves need support, since they are placed together.
      if (Support(below, x, y) < kMinSupport || Support(below, mx, y) < kMinSupport) continue;
      // Seeding per cell makes the noise independent of the target and of loop order. The + 1
      // keeps cell (0, 0) from cancelling the multiplier.
      Rng noise(noiseSeed ^ (static_cast<std::uint64_t>(x * 16 + y + 1) * 0x2545F4914F6CDD1Dull));
      const double score = ShapeScore(shape, std::fabs(x - centre), std::fabs(y - centre), side) +
                           0.6 * noise.Unit() - 0.15 * Support(below, x, y);
      candidates.push_back({score, x, y});
    }
  // A stable sort keeps tied cells in scan order, so the result is repeatable.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
  int count = 0;
  // A pair adds two cells, so the floor can end one above target: pairs alone reach 6 for a target
  // of 5. It ends below target when candidates run out.
  for (const Candidate& c : candidates) {
    if (count >= target) break;
    floor.Set(c.x, c.y, true);
    floor.Set(side - 1 - c.x, c.y, true);
    count = floor.Count();
  }
  return floor;
}

}  // namespace levelgen
