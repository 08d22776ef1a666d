/*
 * Fills a small sheet with rectangles of mixed sizes until the packer refuses one, comparing each
 * placement with the earlier ones. It then tries impossible sizes and starts over with an emptied
 * sheet.
 */
#include "engine/window/shelf_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Placed {
  glm::ivec2 at;
  glm::ivec2 size;
};

// Rectangles exactly the padding apart do not overlap: with a at x = 0, 5 wide and padding 1, b at
// x = 6 passes because 6 < 6 is false.
bool Overlap(const Placed& a, const Placed& b, int padding) {
  return a.at.x < b.at.x + b.size.x + padding && b.at.x < a.at.x + a.size.x + padding &&
         a.at.y < b.at.y + b.size.y + padding && b.at.y < a.at.y + a.size.y + padding;
}

TEST(ShelfPackerTest, PlacementsStayApartInsideTheSheetUntilItIsFull) {
  ShelfPacker packer(64, 64, 1);
  packer.Reset(8);
  std::vector<Placed> placed;
  // Only a refused insert ends the loop. Widths run from 5 to 11 and heights from 4 to 8.
  for (int i = 0;; ++i) {
    glm::ivec2 size{5 + i % 7, 4 + i % 5};
    std::optional<glm::ivec2> at = packer.Insert(size.x, size.y);
    if (!at) break;
    // The reset to 8 reserves the rows above y = 8.
    EXPECT_GE(at->y, 8);
    EXPECT_LE(at->x + size.x, 64);
    EXPECT_LE(at->y + size.y, 64);
    for (const Placed& other : placed) EXPECT_FALSE(Overlap({*at, size}, other, 1)) << i;
    placed.push_back({*at, size});
  }
  EXPECT_GT(placed.size(), 20u);
  EXPECT_FALSE(packer.Insert(65, 1).has_value());
  EXPECT_FALSE(packer.Insert(-1, 1).has_value());
  packer.Reset(0);
  EXPECT_EQ(packer.Insert(10, 10), glm::ivec2(0, 0));
}

}  // namespace
}  // namespace engine
