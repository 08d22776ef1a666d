/*
 * Checks the number formatters, mutation multipliers, random picks and curve geometry, mostly
 * through tables of inputs and expected results. The number and geometry tests are pure; the pick
 * tests use the frame fixture for its captured log and, for unowned skins, a live settings
 * profile. Across the formatters decimals are cut, never rounded up, and negative values stay
 * unabbreviated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "frame/game_utils/game_utils.h"
#include "frame/settings/game_settings.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/unlock_test_support.h"

namespace frame {
namespace {

using engine::LogLevel;
using engine::Vec3;
using GameUtilsTest = testing::FrameFixture;

// Index 0 means no scaling and each further step divides by a thousand. The index stops at 9, so
// from 1e30 on the scaled value grows instead: 2.5e33 gives 2.5e6 at index 9.
TEST(GameUtilsNumbers, AbbreviationPicksThePowerOfAThousandReached) {
  struct Case {
    double v;
    double scaled;
    int index;
  };
  const Case cases[] = {
      {0.0, 0.0, 0},          {999.0, 999.0, 0}, {-5e6, -5e6, 0},   {1000.0, 1.0, 1},
      {999999.0, 999.999, 1}, {1e6, 1.0, 2},     {1.5e6, 1.5, 2},   {1e9, 1.0, 3},
      {1e12, 1.0, 4},         {1e15, 1.0, 5},    {1e18, 1.0, 6},    {1e21, 1.0, 7},
      {1e24, 1.0, 8},         {1e27, 1.0, 9},    {1e30, 1000.0, 9}, {2.5e33, 2.5e6, 9},
  };
  for (const Case& c : cases) {
    const GameUtils::Abbreviation a = GameUtils::Abbreviate(c.v);
    EXPECT_DOUBLE_EQ(a.scaled, c.scaled) << c.v;
    EXPECT_EQ(a.index, c.index) << c.v;
  }
  EXPECT_EQ(GameUtils::Abbreviate(1e6f).index, 2);
  EXPECT_EQ(GameUtils::Abbreviate(1e30f).index, 9);
}

// Looks at the first decimal alone, cut towards zero: 2.09 has a 0 there and gives false, and so
// does -2.05, while -2.1 gives true.
TEST(GameUtilsNumbers, TenthsAreTheTruncatedFirstDecimal) {
  struct Case {
    double v;
    bool tenths;
  };
  for (const Case c : {Case{2.09, false}, Case{2.1, true}, Case{2.0, false}, Case{999.999, true},
                       Case{-2.1, true}, Case{-2.05, false}}) {
    EXPECT_EQ(GameUtils::HasTenths(c.v), c.tenths) << c.v;
  }
}

// The integer flag matters only below a thousand: 12.34 becomes 12, but 1100 stays 1.1K. Cutting
// instead of rounding keeps 999999 at 999.9K, so a text never reaches 1000K. A small negative such
// as -0.5 must give 0 without a sign.
TEST(GameUtilsNumbers, FormatNumberAroundEachSuffixBoundary) {
  struct Case {
    double v;
    bool integerOnly;
    const char* text;
  };
  const Case cases[] = {
      {0.0, false, "0"},
      {999.0, false, "999"},
      {999.0, true, "999"},
      {12.34, false, "12.3"},
      {12.34, true, "12"},
      {12.05, false, "12"},
      {-0.5, true, "0"},
      {-12.34, false, "-12.3"},
      {-5000.0, false, "-5000"},  // negatives are never abbreviated
      {-1e20, true, "-100000000000000000000"},
      {1000.0, false, "1K"},
      {1050.0, false, "1K"},
      {1100.0, false, "1.1K"},
      {1100.0, true, "1.1K"},
      {2300.0, false, "2.3K"},
      {999999.0, false, "999.9K"},
      {1e6, false, "1M"},
      {1.25e6, false, "1.2M"},
      {999999999.0, false, "999.9M"},
      {1e9, false, "1B"},
      {1e12, false, "1T"},
      {1e15, false, "1Qa"},
      {1e18, false, "1Qi"},
      {1e21, false, "1Sx"},
      {1e24, false, "1Sp"},
      {1e27, false, "1Oc"},
      {4.5e27, false, "4.5Oc"},
      {1e30, false, "1000Oc"},  // the last suffix carries everything above
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtils::FormatNumber(c.v, c.integerOnly), c.text) << c.v;
  }
  // Values no counter should hold still give a text.
  EXPECT_EQ(GameUtils::FormatNumber(std::numeric_limits<double>::quiet_NaN(), true), "nan");
  // For infinity and huge values only a non-empty text is required; its wording is left open.
  EXPECT_FALSE(GameUtils::FormatNumber(std::numeric_limits<double>::infinity(), false).empty());
  EXPECT_FALSE(GameUtils::FormatNumber(1e300, false).empty());
}

TEST(GameUtilsNumbers, FormatFloatFollowsTheSameRules) {
  struct Case {
    float v;
    const char* text;
  };
  for (const Case c : {Case{999.0f, "999"}, Case{1000.0f, "1K"}, Case{1500.0f, "1.5K"},
                       Case{1e6f, "1M"}, Case{2.5e9f, "2.5B"}, Case{1e30f, "1000Oc"}}) {
    EXPECT_EQ(GameUtils::FormatFloat(c.v, false), c.text) << c.v;
  }
  // 3.75 is cut to 3, not rounded to 4.
  EXPECT_EQ(GameUtils::FormatFloat(3.75f, true), "3");
}

// The ends of the 64-bit range are included. The largest value gives 9.2Qi, while the smallest,
// whose positive counterpart does not fit the type, is written out in full.
TEST(GameUtilsNumbers, SetNumberTextWritesExactIntegerTextsIntoTheGivenString) {
  struct Case {
    std::int64_t v;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {-42000, "-42000"},
      {1000, "1K"},
      {1050, "1K"},
      {1100, "1.1K"},
      {999999, "999.9K"},
      {1000000, "1M"},
      {1999999999, "1.9B"},
      {1000000000000, "1T"},
      {1000000000000000, "1Qa"},
      {std::numeric_limits<std::int64_t>::max(), "9.2Qi"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  // Starts with text in place to show that the contents are replaced, not appended to.
  std::string text = "old contents";
  for (const Case& c : cases) {
    GameUtils::SetNumberText(c.v, text, false);
    EXPECT_EQ(text, c.text) << c.v;
  }
  // Price labels get the prefix; profit labels also the per-second suffix.
  GameUtils::SetAbbreviatedText(1500, text, TypeTextDisplayBrainRot::Price, false);
  EXPECT_EQ(text, "$1.5K");
  GameUtils::SetAbbreviatedText(20, text, TypeTextDisplayBrainRot::Profit, false);
  EXPECT_EQ(text, "$20/s");
}

TEST(GameUtilsNumbers, SetNumberTextReusesTheStringsStorage) {
  std::string text;
  // 32 characters hold any of the texts below. If the function built a new string and moved it in,
  // the data pointer would change.
  text.reserve(32);
  const char* storage = text.data();
  for (std::int64_t v : {std::int64_t{1}, std::int64_t{1500}, std::int64_t{999999999999}}) {
    GameUtils::SetNumberText(v, text, false);
    EXPECT_EQ(text.data(), storage);
  }
}

// Whole-number division drops the rest: 999999 / 1000 gives 999K and 1999999999 gives 1B.
TEST(GameUtilsNumbers, FormatLongShortDividesWithoutDecimals) {
  struct Case {
    std::int64_t v;
    const char* text;
  };
  const Case cases[] = {
      {999, "999"},
      {1000, "1K"},
      {999999, "999K"},
      {1000000, "1M"},
      {1999999999, "1B"},
      {1000000000000, "1T"},
      {-5000000, "-5000000"},
      {1000000000000000, "1Qa"},
      {1000000000000000000, "1Qi"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtils::FormatLongShort(c.v), c.text) << c.v;
}

// Unlike FormatLongShort this keeps one cut decimal, so 1500 gives 1.5K and 999999 gives 999.9K.
TEST(GameUtilsNumbers, ShortFormatUsesItsOwnThresholds) {
  struct Case {
    std::int64_t v;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},          {999, "999"},       {1000, "1K"},
      {1500, "1.5K"},    {999999, "999.9K"}, {1000000, "1M"},
      {2500000, "2.5M"}, {1000000000, "1B"}, {1000000000000, "1T"},
      {-1500, "-1500"},
  };
  for (const Case& c : cases) EXPECT_EQ(TB_NumberFormat::FormatShort(c.v), c.text) << c.v;
}

// The two functions use different factors for the same mutation. On 101 the int version gives 151
// for Gold (1.5), 353 for Blood (3.5), 303 for Diamond (3) and 404 for RainBow (4). The 64-bit one
// leaves Gold at 101 and uses 2, 1.5 and 2.5 for the others. Fractions are dropped, as in 151.5 to
// 151.
TEST(GameUtilsMutations, MultipliersByMutation) {
  using M = Brainrot_Mutation;
  struct Case {
    M mutation;
    int value;
    int times;
    std::int64_t timesLong;
  };
  const Case cases[] = {
      {M::Default, 101, 101, 101},  {M::Gold, 101, 151, 101},    {M::Blood, 101, 353, 202},
      {M::Diamond, 101, 303, 151},  {M::RainBow, 101, 404, 252}, {M::Lava, 101, 101, 101},
      {M::Radioactive, -3, -3, -3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtils::ApplyMutationMultiplier(c.value, c.mutation), c.times);
    EXPECT_EQ(GameUtils::ApplyMutationMultiplierLong(c.value, c.mutation), c.timesLong);
  }
  // Products beyond the int range stay at its end.
  EXPECT_EQ(GameUtils::ApplyMutationMultiplier(std::numeric_limits<int>::max(), M::RainBow),
            std::numeric_limits<int>::max());
  // The 64-bit version does not stop at the int limit. The expected value is widened before the
  // multiplication, which would overflow in int.
  EXPECT_EQ(GameUtils::ApplyMutationMultiplierLong(std::numeric_limits<int>::max(), M::RainBow),
            std::int64_t{std::numeric_limits<int>::max()} * 5 / 2);
}

TEST_F(GameUtilsTest, PickRandomUniqueGivesDistinctValuesAndRefusesWrongSizes) {
  engine::Random::InitState(7);
  std::array<int, 6> work{};
  std::array<int, 6> result{};
  // Drawing 6 out of 6 must give a permutation, so the sorted result is exactly 0 to 5.
  GameUtils::PickRandomUnique(work, result, 6, 6);
  std::array<int, 6> sorted = result;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));

  std::array<int, 3> picks{};
  for (int round = 0; round < 20; ++round) {
    // The scratch array may be larger than the domain: 6 places for values 0 to 4.
    GameUtils::PickRandomUnique(work, picks, 3, 5);
    for (int p : picks) EXPECT_TRUE(p >= 0 && p < 5);
    EXPECT_NE(picks[0], picks[1]);
    EXPECT_NE(picks[0], picks[2]);
    EXPECT_NE(picks[1], picks[2]);
  }

  struct Bad {
    std::size_t workSize;
    std::size_t resultSize;
    int count;
    int domain;
  };
  // Each row breaks one rule: scratch space smaller than the domain, more picks than values, a
  // result too short for the count, a negative count, a negative domain.
  for (const Bad b :
       {Bad{3, 6, 2, 5}, Bad{6, 6, 6, 5}, Bad{6, 2, 3, 5}, Bad{6, 6, -1, 5}, Bad{6, 6, 1, -2}}) {
    // Cleared per row, so a message from an earlier row cannot satisfy this one.
    logs_.Clear();
    std::vector<int> w(b.workSize, 0);
    // -9 is never a valid pick, so any write to the result shows up even when the call is refused.
    std::vector<int> r(b.resultSize, -9);
    GameUtils::PickRandomUnique(w, r, b.count, b.domain);
    EXPECT_TRUE(logs_.Contains(LogLevel::Error, "PickRandomUnique")) << b.count << "/" << b.domain;
    EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](int v) { return v == -9; }));
  }
}

TEST_F(GameUtilsTest, UnownedSkinPicksComeFromTheSkinsNotOwned) {
  SO_ShopData skins = testing::MakeSkins({0, 0, 0, 0});
  Create("Settings").AddComponentWith<GameSettings>([&](GameSettings& s) {
    s.m_skinData = &skins;
  });
  SkinController& controller = GameSettings::CubraSkinController;
  // Skin 0 is owned from the start, so with 2 unlocked just 1 and 3 remain.
  controller.UnlockSkin(2);
  // 30 picks from two skins: unlike PickRandomUnique, repeats are allowed.
  const std::vector<int> picks = GameUtils::PickRandomUnownedSkins(30);
  ASSERT_EQ(picks.size(), 30u);
  for (int p : picks) EXPECT_TRUE(p == 1 || p == 3) << p;

  controller.UnlockSkin(1);
  controller.UnlockSkin(3);
  // With every skin owned the result is empty, not shorter than asked by some picks.
  EXPECT_TRUE(GameUtils::PickRandomUnownedSkins(5).empty());
  EXPECT_TRUE(GameUtils::PickRandomUnownedSkins(0).empty());
}

// The distance is measured along the segment from a, not from the point to the line: for (4, 3, 0)
// it is 4, not 3. Points beyond an end are held there, giving 0 or the full length 10.
TEST(GameUtilsGeometry, ClosestPointOnSegmentIsClampedToItsEnds) {
  const Vec3 a{0, 0, 0};
  const Vec3 b{10, 0, 0};
  struct Case {
    Vec3 p;
    Vec3 point;
    float distance;
  };
  for (const Case& c : {Case{{4, 3, 0}, {4, 0, 0}, 4.0f}, Case{{-5, 1, 0}, {0, 0, 0}, 0.0f},
                        Case{{15, 0, 2}, {10, 0, 0}, 10.0f}}) {
    const GameUtils::SegmentPoint s = GameUtils::ClosestPointOnSegment(c.p, a, b);
    EXPECT_NEAR(glm::length(s.point - c.point), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(s.distance, c.distance);
  }
  // A segment of no length gives its start.
  const GameUtils::SegmentPoint s = GameUtils::ClosestPointOnSegment({3, 3, 3}, a, a);
  EXPECT_EQ(s.point, a);
  EXPECT_EQ(s.distance, 0.0f);
}

// The results fit a rise of 4 * height * t * (1 - t): 4 at t = 0.5, 0 at both ends, and 4 * 4 *
// 1.5 * -0.5 = -12 at t = 1.5.
TEST(GameUtilsGeometry, ParabolaRisesToItsHeightHalfway) {
  const Vec3 a{0, 0, 0};
  const Vec3 b{10, 0, 0};
  // Length 2 on purpose: used as it is, it would double the height at the middle to 8.
  const Vec3 up{0, 2, 0};  // normalised
  EXPECT_NEAR(glm::length(GameUtils::ParabolaPoint(a, b, 4, 0.5f, up) - Vec3{5, 4, 0}), 0, 1e-5f);
  EXPECT_NEAR(glm::length(GameUtils::ParabolaPoint(a, b, 4, 0.0f, up) - a), 0, 1e-5f);
  EXPECT_NEAR(glm::length(GameUtils::ParabolaPoint(a, b, 4, 1.0f, up) - b), 0, 1e-5f);
  // Past the end the line stays at b while the arc keeps falling.
  EXPECT_NEAR(glm::length(GameUtils::ParabolaPoint(a, b, 4, 1.5f, up) - Vec3{10, -12, 0}), 0,
              1e-4f);
  // A zero up vector has no direction; the result is the plain midpoint, without a rise and
  // without NaN.
  EXPECT_EQ(GameUtils::ParabolaPoint(a, b, 4, 0.5f, Vec3{0, 0, 0}), (Vec3{5, 0, 0}));
}

}  // namespace
}  // namespace frame
