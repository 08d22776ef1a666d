#pragma once
// Shared static helpers: number texts with suffixes, mutation multipliers,
// random distinct picks and two geometry formulas.
//
// Number texts: below 1000 a number is written plain; from 1000 it is divided
// by the largest power of 1000 it reaches (up to 1000^9) and written with that
// power's suffix: whole when its first decimal digit is 0, else with that one
// digit (truncated, never rounded up, so 999999 reads "999.9K"). Negative
// values are never abbreviated. The Write/Set forms fill a caller's string in
// place (cleared first) and allocate nothing once it has grown to size, for
// counters updated every frame.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "frame/hooks/brainrot_enums.h"

namespace engine {
class Text;
}

namespace frame {

// What a brainrot label shows: its price, or its profit (with a per-second
// suffix).
enum class TypeTextDisplayBrainRot : int { Price = 0, Profit = 1 };

class GameUtils {
 public:
  // Index n stands for 1000^n.
  static constexpr std::array<std::string_view, 10> Suffixes = {"",   "K",  "M",  "B",  "T",
                                                                "Qa", "Qi", "Sx", "Sp", "Oc"};
  // Prefix and profit suffix of SetAbbreviatedText.
  static constexpr std::string_view AbbreviatedPrefix = "$";
  static constexpr std::string_view ProfitSuffix = "/s";
  // Percent chances of the five pets of an egg, in order.
  static constexpr std::array<int, 5> PetChances = {40, 30, 15, 10, 5};

  struct Abbreviation {
    double scaled;
    int index;  // suffix index
  };
  struct AbbreviationF {
    float scaled;
    int index;
  };
  // v < 1000 gives (v, 0); otherwise (v / 1000^n, n) with n the largest power
  // of 1000 not above v, at most 9.
  static Abbreviation Abbreviate(double v);
  static AbbreviationF Abbreviate(float v);
  // The first decimal digit after truncation toward zero is not 0.
  static bool HasTenths(double v);
  static bool HasTenths(float v);

  static std::string FormatNumber(double v, bool integerOnly);
  static std::string FormatFloat(float v, bool integerOnly);
  // FormatNumber into text (replacing its contents).
  static void WriteNumber(double v, bool integerOnly, std::string& text);
  static void WriteFloat(float v, bool integerOnly, std::string& text);
  // An integer's text, computed exactly in integers. integerOnly changes
  // nothing for integers; it is kept so that callers read like the double
  // forms.
  static void SetNumberText(std::int64_t v, std::string& text, bool integerOnly);
  // AbbreviatedPrefix, the number as SetNumberText writes it, and for Profit
  // the ProfitSuffix.
  static void SetAbbreviatedText(std::int64_t v, std::string& text, TypeTextDisplayBrainRot kind,
                                 bool integerOnly);
  // Integer division by the largest power of 1000 reached (no decimals),
  // with the table's suffixes up to trillions and "Qa" / "Qi" above.
  static std::string FormatLongShort(std::int64_t v);

  // value x 1.5 (Gold), 3.5 (Blood), 3 (Diamond), 4 (RainBow), else x 1;
  // truncated and kept within the int range.
  static int ApplyMutationMultiplier(int value, Brainrot_Mutation mutation);
  // value x 2 (Blood), 1.5 (Diamond), 2.5 (RainBow), else x 1; truncated.
  static std::int64_t ApplyMutationMultiplierLong(int value, Brainrot_Mutation mutation);

  // Picks count distinct values of 0..domain-1 into result[0..count-1] by a
  // partial Fisher-Yates shuffle over work. Wrong sizes log an error and
  // leave result unchanged.
  static void PickRandomUnique(std::span<int> work, std::span<int> result, int count, int domain);
  // count picks (with repetition) among the skins of the global skin
  // controller's list that the player does not own; empty when all are owned.
  static std::vector<int> PickRandomUnownedSkins(int count);

  struct SegmentPoint {
    engine::Vec3 point;
    float distance;  // along the segment from its start
  };
  static SegmentPoint ClosestPointOnSegment(const engine::Vec3& p, const engine::Vec3& a,
                                            const engine::Vec3& b);
  // A point of the arc from a to b of height h above the straight line along
  // up; t is clamped for the line but not for the arc term.
  static engine::Vec3 ParabolaPoint(const engine::Vec3& a, const engine::Vec3& b, float h, float t,
                                    const engine::Vec3& up);

  // Library operations kept for the games.
  // Below 5000 unchanged; below 10^6 down to whole thousands; else millions.
  static int RoundDownInt(int v);
  // Up to 4999 unchanged; below 10^6 thousands; below 10^9 millions; up to
  // 999999999999 billions; from 10^12 unchanged.
  static std::int64_t RoundDownLong(std::int64_t v);
  // The offline-cash line of the shared constants with the abbreviated value
  // (one truncated decimal when it has tenths) and its suffix.
  static void SetAbbreviatedMoneyText(std::int64_t v, std::string& text);
  // Plain digits, no grouping, whatever the locale.
  static std::string FormatInvariant(int v);
  // The layer of UI objects.
  static constexpr int UiLayer = 5;
  // True when any UI object under the pointer is on the UI layer.
  static bool IsPointerOverUI();
  // Position of the nearest (or farthest) transform by squared distance,
  // skipping empty entries and the reference itself; zero for an empty list
  // or no reference.
  static engine::Vec3 FindNearestOrFarthest(std::span<engine::Transform* const> transforms,
                                            const engine::Transform* reference, bool farthest);
  // Position plus independent uniform offsets in [-r, r] on x and z.
  static engine::Vec3 RandomJitterXZ(const engine::Vec3& position, float r);
  // Counts text from from to to over 2 s with the default ease, writing the
  // value rounded half to even on every step and exactly to at the end.
  static void CountUpText(engine::Text& text, int from, int to);
};

// The short number text of the 67 game's health bar and dollar shop,
// computed in single precision with at most one (truncated) decimal.
class TB_NumberFormat {
 public:
  static constexpr std::string_view ThousandsSuffix = "K";
  static constexpr std::string_view TrillionsSuffix = "T";
  static std::string FormatShort(std::int64_t v);
};

}  // namespace frame
