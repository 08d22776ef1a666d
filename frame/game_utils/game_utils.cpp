/*
 * Turns numbers into short texts by comparing them with a table of powers of 1000, dividing by the
 * one reached and writing truncated digits plus a suffix. The double and float forms share
 * templates, while 64-bit integers take a separate path of exact integer division. The same class
 * also scales values by mutation, draws random picks and computes two geometry formulas. The skin
 * picks read the global skin controller, and both pick methods draw from the engine's shared
 * random source; the number and geometry methods depend on their arguments alone.
 */
#include "frame/game_utils/game_utils.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "frame/settings/game_settings.h"

namespace frame {
namespace {

// Entry n pairs with GameUtils::Suffixes[n], so a table may be shorter than the suffix list but
// never longer.
constexpr std::array<double, 10> kPowersD = {1.0,  1e3,  1e6,  1e9,  1e12,
                                             1e15, 1e18, 1e21, 1e24, 1e27};
constexpr std::array<float, 10> kPowersF = {1.0f,  1e3f,  1e6f,  1e9f,  1e12f,
                                            1e15f, 1e18f, 1e21f, 1e24f, 1e27f};
// Ends at 1000^6 because the next power no longer fits an int64, whose maximum is about 9.22e18;
// integers therefore reach "Qi" at most.
constexpr std::array<std::int64_t, 7> kPowersI = {
    1, 1000, 1000000, 1000000000, 1000000000000, 1000000000000000, 1000000000000000000};

// Compares against the powers themselves: floor(log10(v) / 3) can put an
// exact power a step too low through rounding ("1000K"), and it would run
// past the table from 1e30 on. The last suffix carries everything above.
template <typename T, std::size_t N>
int SuffixIndex(T v, const std::array<T, N>& powers) {
  // For 1000000 the index climbs past 1000 and 1000000 and stops before 1e9, giving 2. NaN fails
  // the first comparison and stays at 0.
  int n = 0;
  while (n + 1 < static_cast<int>(N) && v >= powers[static_cast<std::size_t>(n + 1)]) ++n;
  return n;
}

template <typename T>
bool HasTenthsT(T v) {
  // 12.5 compares 125 with 120 and has tenths; 12.05 compares 120 with 120 and has none, although
  // it is not whole.
  return std::trunc(v * T(10)) != std::trunc(v) * T(10);
}

// Below this magnitude a value's tenths fit an int64 and are written with
// integer formatting, several times faster than fixed-point formatting.
constexpr double kIntegerPathLimit = 9.0e17;

// format_int keeps its digits in its own fixed buffer, so no temporary string is allocated here.
void AppendDigits(std::string& out, std::uint64_t v) {
  const fmt::format_int digits(v);
  out.append(digits.data(), digits.size());
}

// Writes v truncated toward zero to whole units, or to one decimal (never
// "-0").
template <typename T>
void AppendTruncated(std::string& out, T v, bool oneDecimal) {
  const double scaled = static_cast<double>(v) * (oneDecimal ? 10.0 : 1.0);
  // The negated test also catches NaN, which compares false with everything. Converting NaN or an
  // out-of-range value to int64 would be undefined, so such values must not reach the cast below.
  if (!(std::fabs(scaled) < kIntegerPathLimit)) {  // huge, infinite or NaN
    out.append(oneDecimal ? fmt::format("{:.1f}", std::trunc(v * T(10)) / T(10) + T(0))
                          : fmt::format("{:.0f}", std::trunc(v) + T(0)));
    return;
  }
  // With one decimal, -12.34 becomes -123 and reads "-12.3". A value such as -0.05 becomes integer
  // 0, which has no sign, and that is how "-0.0" is avoided.
  const auto units = static_cast<std::int64_t>(oneDecimal ? std::trunc(v * T(10)) : std::trunc(v));
  if (units < 0) out.push_back('-');
  const std::uint64_t magnitude =
      units < 0 ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
  if (!oneDecimal) {
    AppendDigits(out, magnitude);
    return;
  }
  // The last digit of the magnitude is the tenth: 123 splits into 12 and 3. The sign was written
  // before, so both parts are unsigned.
  AppendDigits(out, magnitude / 10);
  out.push_back('.');
  out.push_back(static_cast<char>('0' + magnitude % 10));
}

template <typename T>
void AppendWhole(std::string& out, T v) {
  AppendTruncated(out, v, false);
}

template <typename T>
void AppendOneDecimal(std::string& out, T v) {
  AppendTruncated(out, v, true);
}

template <typename T, std::size_t N>
void WriteNumberT(T v, bool integerOnly, std::string& out, const std::array<T, N>& powers) {
  out.clear();
  // Written as a negation so that NaN joins the negatives and small values here, rather than going
  // on to be scaled.
  if (!(v >= T(1000))) {
    if (integerOnly || !HasTenthsT(v)) {
      AppendWhole(out, v);
    } else {
      AppendOneDecimal(out, v);
    }
    return;
  }
  // integerOnly is not consulted from here on: 1500 reads "1.5K" even when it is true.
  const int n = SuffixIndex(v, powers);
  const T scaled = v / powers[static_cast<std::size_t>(n)];
  // The test runs on the scaled value, so 2050000 becomes 2.05, shows no tenth and reads "2M".
  if (HasTenthsT(scaled)) {
    AppendOneDecimal(out, scaled);
  } else {
    AppendWhole(out, scaled);
  }
  out.append(GameUtils::Suffixes[static_cast<std::size_t>(n)]);
}

void AppendInteger(std::string& out, std::int64_t v) {
  // Negative numbers of any size end here and are written in full.
  if (v < 1000) {
    const fmt::format_int digits(v);
    out.append(digits.data(), digits.size());
    return;
  }
  const int n = SuffixIndex(v, kPowersI);
  const std::int64_t divisor = kPowersI[static_cast<std::size_t>(n)];
  const fmt::format_int whole(v / divisor);
  out.append(whole.data(), whole.size());
  // The remainder is below the divisor, so this quotient is 0 to 9: 1950 leaves 950, and 950 / 100
  // gives 9 for "1.9K", while 1050 gives 0 and reads "1K". The divisor is at least 1000 here, so a
  // tenth of it is never zero.
  const auto tenth = static_cast<char>((v % divisor) / (divisor / 10));
  if (tenth != 0) {
    out.push_back('.');
    out.push_back(static_cast<char>('0' + tenth));
  }
  out.append(GameUtils::Suffixes[static_cast<std::size_t>(n)]);
}

// Saturates before the cast, since converting a double outside the int range is undefined. NaN
// fails the first comparison and yields the minimum.
int TruncateToInt(double product) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  if (!(product > kMin)) return std::numeric_limits<int>::min();
  if (!(product < kMax)) return std::numeric_limits<int>::max();
  return static_cast<int>(product);
}

}  // namespace

// 2500000 gives {2.5, 2}. Negative values and NaN come back unchanged with index 0.
GameUtils::Abbreviation GameUtils::Abbreviate(double v) {
  if (!(v >= 1000.0)) return {v, 0};
  const int n = SuffixIndex(v, kPowersD);
  return {v / kPowersD[static_cast<std::size_t>(n)], n};
}

GameUtils::AbbreviationF GameUtils::Abbreviate(float v) {
  if (!(v >= 1000.0f)) return {v, 0};
  const int n = SuffixIndex(v, kPowersF);
  return {v / kPowersF[static_cast<std::size_t>(n)], n};
}

bool GameUtils::HasTenths(double v) {
  return HasTenthsT(v);
}
bool GameUtils::HasTenths(float v) {
  return HasTenthsT(v);
}

void GameUtils::WriteNumber(double v, bool integerOnly, std::string& text) {
  WriteNumberT(v, integerOnly, text, kPowersD);
}

void GameUtils::WriteFloat(float v, bool integerOnly, std::string& text) {
  WriteNumberT(v, integerOnly, text, kPowersF);
}

std::string GameUtils::FormatNumber(double v, bool integerOnly) {
  std::string text;
  WriteNumber(v, integerOnly, text);
  return text;
}

std::string GameUtils::FormatFloat(float v, bool integerOnly) {
  std::string text;
  WriteFloat(v, integerOnly, text);
  return text;
}

void GameUtils::SetNumberText(std::int64_t v, std::string& text, bool /*integerOnly*/) {
  text.clear();
  AppendInteger(text, v);
}

// A profit of 1500 reads "$1.5K/s". The text is cleared once at the start, because AppendInteger
// only appends.
void GameUtils::SetAbbreviatedText(std::int64_t v, std::string& text, TypeTextDisplayBrainRot kind,
                                   bool /*integerOnly*/) {
  text.clear();
  text.append(AbbreviatedPrefix);
  AppendInteger(text, v);
  if (kind == TypeTextDisplayBrainRot::Profit) text.append(ProfitSuffix);
}

std::string GameUtils::FormatLongShort(std::int64_t v) {
  struct Step {
    std::int64_t below;
    std::int64_t divisor;
    std::string_view suffix;
  };
  // Rows must stay in ascending order of their exclusive limit, because the first row whose limit
  // exceeds v is used. 1999999 passes the first row, matches the second and gives "1M".
  static constexpr std::array<Step, 5> kSteps = {{
      {1000000, 1000, Suffixes[1]},
      {1000000000, 1000000, Suffixes[2]},
      {1000000000000, 1000000000, Suffixes[3]},
      {1000000000000000, 1000000000000, Suffixes[4]},
      {1000000000000000000, 1000000000000000, "Qa"},
  }};
  if (v < 1000) return fmt::format("{}", v);
  for (const Step& step : kSteps) {
    if (v < step.below) return fmt::format("{}{}", v / step.divisor, step.suffix);
  }
  // Reached from 10^18 up; the largest int64 reads "9Qi".
  return fmt::format("{}{}", v / 1000000000000000000, "Qi");
}

int GameUtils::ApplyMutationMultiplier(int value, Brainrot_Mutation mutation) {
  double factor = 1.0;
  switch (mutation) {
    case Brainrot_Mutation::Gold:
      factor = 1.5;
      break;
    case Brainrot_Mutation::Blood:
      factor = 3.5;
      break;
    case Brainrot_Mutation::Diamond:
      factor = 3.0;
      break;
    case Brainrot_Mutation::RainBow:
      factor = 4.0;
      break;
    default:
      break;
  }
  // The product is formed in double, so it cannot overflow before the clamp: 2000000000 with
  // RainBow gives the int maximum. Truncation goes toward zero, so 3 with Gold gives 4 and -3
  // gives -4.
  return TruncateToInt(value * factor);
}

// The factors differ from those of ApplyMutationMultiplier, so the two are not interchangeable:
// 100 with Blood gives 200 here and 350 there. Multiplying before halving keeps the half until the
// end.
std::int64_t GameUtils::ApplyMutationMultiplierLong(int value, Brainrot_Mutation mutation) {
  // An int times at most 2.5 always fits: the products are exact halves.
  switch (mutation) {
    case Brainrot_Mutation::Blood:
      return std::int64_t{value} * 2;
    case Brainrot_Mutation::Diamond:
      return std::int64_t{value} * 3 / 2;
    case Brainrot_Mutation::RainBow:
      return std::int64_t{value} * 5 / 2;
    default:
      return value;
  }
}

void GameUtils::PickRandomUnique(std::span<int> work, std::span<int> result, int count,
                                 int domain) {
  // The sign is tested before the cast, since a negative domain would turn into a huge unsigned
  // size.
  if (domain < 0 || static_cast<std::size_t>(domain) > work.size()) {
    engine::Log::Error("GameUtils", "PickRandomUnique: work holds {} values, domain is {}",
                       work.size(), domain);
    return;
  }
  if (count < 0 || count > domain || static_cast<std::size_t>(count) > result.size()) {
    engine::Log::Error("GameUtils",
                       "PickRandomUnique: cannot pick {} of {} values into a result of {}", count,
                       domain, result.size());
    return;
  }
  // Refilled on every call, so the caller's earlier contents of work do not matter and are lost.
  for (int i = 0; i < domain; ++i) work[static_cast<std::size_t>(i)] = i;
  for (int k = 0; k < count; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    // Drawing from k onward leaves the slots already picked alone, which keeps the picks distinct.
    // With domain 4 and draws 2 then 2, work goes 0 1 2 3, 2 1 0 3, 2 0 1 3, and the result is 2,
    // 0.
    const auto j = static_cast<std::size_t>(engine::Random::Range(k, domain));
    std::swap(work[ki], work[j]);
    result[ki] = work[ki];
  }
}

std::vector<int> GameUtils::PickRandomUnownedSkins(int count) {
  const SkinController& skins = GameSettings::CubraSkinController;
  std::vector<int> unowned;
  const int skinCount = skins.SkinCount();
  for (int i = 0; i < skinCount; ++i) {
    if (!skins.IsSkinOwned(i)) unowned.push_back(i);
  }
  std::vector<int> picks;
  // Leaves before the draw, whose result is dereferenced below without a test and so needs a
  // non-empty list.
  if (unowned.empty() || count <= 0) return picks;
  picks.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) picks.push_back(*engine::Random::Pick(unowned));
  return picks;
}

GameUtils::SegmentPoint GameUtils::ClosestPointOnSegment(const engine::Vec3& p,
                                                         const engine::Vec3& a,
                                                         const engine::Vec3& b) {
  const engine::Vec3 direction = engine::SafeNormalize(b - a);
  // t is the length of the projection of p on the line, held within the segment. From (0,0,0) to
  // (10,0,0), the point (12,3,0) projects to 12, is clamped to 10 and yields the end point.
  const float t = engine::Clamp(glm::dot(p - a, direction), 0.0f, glm::length(b - a));
  return {a + direction * t, t};
}

engine::Vec3 GameUtils::ParabolaPoint(const engine::Vec3& a, const engine::Vec3& b, float h,
                                      float t, const engine::Vec3& up) {
  // The factor is 0 at both ends, 0.75 at t = 0.25 and 1 in the middle. Outside 0 to 1 it turns
  // negative: t = 1.5 gives -3, which puts the point 3h below the end.
  const float arc = 1.0f - 4.0f * (t - 0.5f) * (t - 0.5f);
  return engine::Lerp(a, b, t) + engine::SafeNormalize(up) * (h * arc);
}

std::string TB_NumberFormat::FormatShort(std::int64_t v) {
  float scaled = 0.0f;
  std::string_view suffix;
  // Trillions are the last step, so larger values keep "T" with more digits: 5 * 10^15 reads
  // "5000T".
  if (v > 999999999999) {
    scaled = static_cast<float>(v) / 1e12f;
    suffix = TrillionsSuffix;
  } else if (v > 999999999) {
    scaled = static_cast<float>(v) / 1e9f;
    suffix = GameUtils::Suffixes[3];
  } else if (v > 999999) {
    scaled = static_cast<float>(v) / 1e6f;
    // Negative values also satisfy this and are written plain.
    suffix = GameUtils::Suffixes[2];
  } else if (v < 1000) {
    return fmt::format("{}", v);
  } else {
    scaled = static_cast<float>(v) / 1000.0f;
    suffix = ThousandsSuffix;
  }
  // scaled < 1e7 here, so tenths fit an integer.
  const auto tenths = static_cast<std::int64_t>(std::trunc(scaled * 10.0f));
  // 1234567 gives 12 tenths and reads "1.2M"; 2000 gives 20 and drops the zero to read "2K".
  if (tenths % 10 != 0) return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
  return fmt::format("{}{}", tenths / 10, suffix);
}

}  // namespace frame
