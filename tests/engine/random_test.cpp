/*
 * Pins down the contract of the static Random functions in two ways. Scripted sources feed exact
 * lowest and highest draws to fix the boundary results, while the seeded default generator feeds
 * sampling loops that look at spread and bias. The active source and the generator state are
 * shared by the whole process, so the fixture seeds before each test and detaches any scripted
 * source afterwards.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

namespace engine {
namespace {

// Replays fixed values in a loop and counts the draws taken.
class ScriptedSource : public RandomSource {
 public:
  explicit ScriptedSource(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
  // Wraps around: with values {0, kMax} the third draw is 0 again. The list must not be empty,
  // because the modulo divides by its size.
  std::uint32_t NextU32() override { return values_[draws_++ % values_.size()]; }
  int draws() const { return static_cast<int>(draws_); }

 private:
  std::vector<std::uint32_t> values_;
  std::size_t draws_ = 0;
};

constexpr std::uint32_t kMax = 0xFFFFFFFFu;

class RandomTest : public ::testing::Test {
 protected:
  // The fixed seed makes the statistical tests below repeatable, so their tolerances either hold
  // on each run or fail on each run.
  void SetUp() override { Random::InitState(12345); }
  // Scripted sources are locals of the test body and are gone by now, so the pointer to them must
  // not stay installed.
  void TearDown() override { Random::ResetSource(); }
};

TEST_F(RandomTest, IntRangeEdgeCases) {
  ScriptedSource source({kMax});
  Random::SetSource(&source);
  EXPECT_EQ(Random::Range(5, 5), 5);   // empty
  EXPECT_EQ(Random::Range(5, 2), 5);   // inverted
  EXPECT_EQ(source.draws(), 0);        // neither takes a draw
  EXPECT_EQ(Random::Range(3, 4), 3);   // single value
  EXPECT_EQ(Random::Range(0, 10), 9);  // top of the source stays below the bound
  // The upper bound is exclusive: -10 to -5 covers five values, and the highest is -6.
  EXPECT_EQ(Random::Range(-10, -5), -6);
  // The span here is 2^32 - 1, too large for an int, so the width must not be computed in signed
  // 32-bit arithmetic.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
  ScriptedSource zero({0});
  Random::SetSource(&zero);
  EXPECT_EQ(Random::Range(0, 10), 0);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MIN);
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsAndAcceptsInvertedBounds) {
  ScriptedSource low({0});
  Random::SetSource(&low);
  EXPECT_EQ(Random::Value(), 0.0f);
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
  // Inverted bounds are ordered first: the lowest draw gives 0.1, the smaller bound, and not the
  // first argument.
  EXPECT_EQ(Random::Range(0.7f, 0.1f), 0.1f);
  ScriptedSource high({kMax});
  Random::SetSource(&high);
  EXPECT_EQ(Random::Value(), 1.0f);
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
  EXPECT_EQ(Random::Range(0.7f, 0.1f), 0.7f);
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);

  Random::ResetSource();
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::Range(5.0f, -2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 5.0f);
  }
}

TEST_F(RandomTest, SameSeedGivesSameSequence) {
  auto sample = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0.0f, 100.0f));
    // One integer draw after twenty floats shows that both kinds of Range follow the seed.
    values.push_back(static_cast<float>(Random::Range(0, 1000)));
    return values;
  };
  Random::InitState(7);
  const std::vector<float> first = sample();
  Random::InitState(7);
  EXPECT_EQ(sample(), first);
  Random::InitState(8);
  EXPECT_NE(sample(), first);
}

TEST_F(RandomTest, InjectedSourceReplacesTheGeneratorUntilReset) {
  ScriptedSource source({0, kMax});
  Random::SetSource(&source);
  EXPECT_EQ(Random::Range(0, 4), 0);
  EXPECT_EQ(Random::Range(0, 4), 3);
  EXPECT_EQ(source.draws(), 2);
  Random::ResetSource();
  // Seeding again before each of the two draws puts the generator in the same state, so equal
  // results show that nullptr selects the same generator as ResetSource.
  Random::InitState(99);
  const int fromDefault = Random::Range(0, 1'000'000);
  Random::SetSource(nullptr);  // also falls back to the default generator
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1'000'000), fromDefault);
  // Still two: the detached source was not consulted by the later calls.
  EXPECT_EQ(source.draws(), 2);
}

TEST_F(RandomTest, IntRangeIsEvenWithFixedSeed) {
  std::array<int, 10> counts{};
  for (int i = 0; i < 20000; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 10))];
  for (int c : counts) {
    // 20000 draws over ten values average 2000 each; the limits allow 10 percent either way.
    EXPECT_GT(c, 1800);
    EXPECT_LT(c, 2200);
  }
}

TEST_F(RandomTest, GeometricSamplesStayInTheirShapes) {
  double sumX = 0.0;
  double sumZ = 0.0;
  int innerHalf = 0;
  constexpr int kSamples = 4000;
  for (int i = 0; i < kSamples; ++i) {
    const Vec2 c = Random::InsideUnitCircle();
    ASSERT_LE(glm::length(c), 1.0f + 1e-5f);
    // A circle of radius sqrt(0.5), about 0.707, has half the unit disk's area, so about 2000 of
    // 4000 samples belong inside. Drawing the radius uniformly would put about 2830 there and fail
    // the check below.
    if (glm::length(c) < std::sqrt(0.5f)) ++innerHalf;  // half of the disk's area
    const Vec3 s = Random::InsideUnitSphere();
    ASSERT_LE(glm::length(s), 1.0f + 1e-5f);
    const Vec3 on = Random::OnUnitSphere();
    ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
    sumX += on.x;
    sumZ += on.z;
    const Quat q = Random::RotationUniform();
    ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
  }
  // Uniform over area, not clustered at the centre; surface samples unbiased.
  EXPECT_NEAR(innerHalf, kSamples / 2, kSamples / 20);
  EXPECT_NEAR(sumX / kSamples, 0.0, 0.05);
  EXPECT_NEAR(sumZ / kSamples, 0.0, 0.05);
}

TEST_F(RandomTest, PickReturnsNullForEmptyAndAnElementOtherwise) {
  const std::vector<int> empty;
  EXPECT_EQ(Random::Pick(empty), nullptr);
  std::vector<int> items = {10, 20, 30};
  ScriptedSource source({kMax});
  Random::SetSource(&source);
  int* picked = Random::Pick(items);
  ASSERT_NE(picked, nullptr);
  // The highest draw selects the last element, and the result points into the container instead of
  // at a copy.
  EXPECT_EQ(picked, &items[2]);
}

TEST_F(RandomTest, ShuffleIsAPermutationAndReachesEveryOrder) {
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> items = {1, 2, 3};
    Random::Shuffle(items);
    ++seen[items];
  }
  ASSERT_EQ(seen.size(), 6u);  // all permutations of three, nothing else
  for (const auto& [order, count] : seen) {
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
    // Six orders share 6000 shuffles, about 1000 each, with 15 percent allowed either way.
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }
  std::vector<int> none;
  Random::Shuffle(none);
  std::vector<int> one = {4};
  Random::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{4});
}

TEST_F(RandomTest, ChanceEdgesAndDrawCount) {
  ScriptedSource source({0, kMax});
  Random::SetSource(&source);
  // The highest draw maps to Value() == 1.0, so comparing Value() with the chance needs care at
  // the ends: a plain "less than" would fail for 1.0, and "less or equal" would fail for 0.0.
  EXPECT_FALSE(Random::Chance(0.0f));  // even on the lowest draw
  EXPECT_TRUE(Random::Chance(1.0f));   // even on the highest draw
  EXPECT_FALSE(Random::Chance(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(Random::Chance(-1.0f));
  // Each call takes one draw even when the answer is fixed, unlike an empty integer Range, so the
  // chance passed in does not shift the later sequence.
  EXPECT_EQ(source.draws(), 4);
  Random::ResetSource();
  int hits = 0;
  for (int i = 0; i < 10000; ++i) hits += Random::Chance(0.3f) ? 1 : 0;
  EXPECT_NEAR(hits, 3000, 200);
}

}  // namespace
}  // namespace engine
