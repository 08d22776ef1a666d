// The roll of an egg's five pets over the whole draw range, with the edges
// of each share, through an injected draw.
#include <gtest/gtest.h>

#include "idle/pets/pet_roll.h"

namespace idle {
namespace {

TEST(PetRollTest, DrawsGiveThePetsByTheTableShares) {
  struct Case {
    int r;
    int pet;
  };
  const Case cases[] = {{0, 0},  {39, 0}, {40, 1}, {69, 1}, {70, 2},  {84, 2},
                        {85, 3}, {94, 3}, {95, 4}, {99, 4}, {-1, -1}, {100, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(PetForRoll(c.r), c.pet) << "r = " << c.r;
    EXPECT_EQ(RollPet([&] { return c.r; }), c.pet) << "r = " << c.r;
  }
  int counts[5] = {};
  for (int r = 0; r < 100; ++r) ++counts[PetForRoll(r)];
  EXPECT_EQ(counts[0], 40);
  EXPECT_EQ(counts[1], 30);
  EXPECT_EQ(counts[2], 15);
  EXPECT_EQ(counts[3], 10);
  EXPECT_EQ(counts[4], 5);
}

}  // namespace
}  // namespace idle
