/*
 * Converts enumeration values to and from their text through name tables indexed by the integer
 * value. Both parsers share one helper that tries a decimal integer first and an exact name
 * second.
 */
#include "frame/hooks/brainrot_enums.h"

#include <array>
#include <cstddef>

#include "frame/util/text_numbers.h"

namespace frame {
namespace {

// Order must match the enumeration. A value added there without a name here prints as an empty
// text and is rejected when parsed.
constexpr std::array<std::string_view, 10> kMutationNames = {
    "Default", "Emerald", "Gold",     "Blood",   "Diamond",
    "Lava",    "Galaxy",  "Electric", "RainBow", "Radioactive"};
constexpr std::array<std::string_view, 2> kEventTypeNames = {"None", "Rainbow"};

// Index of a defined value given as a decimal integer or as its name.
template <std::size_t N>
std::optional<int> ParseDefined(std::string_view text,
                                const std::array<std::string_view, N>& names) {
  // Numeric text is settled here and never compared with the names: "8" gives 8, "12" gives
  // nothing.
  if (const std::optional<int> value = ParseWholeText<int>(text)) {
    if (*value >= 0 && *value < static_cast<int>(N)) return value;
    return std::nullopt;
  }
  for (std::size_t i = 0; i < N; ++i) {
    // Case matters: "Rainbow" is an event type but not a mutation, whose name is "RainBow".
    if (names[i] == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToString(Brainrot_Mutation mutation) {
  // A negative value wraps to a huge index and so fails the same bound check.
  const auto i = static_cast<std::size_t>(mutation);
  return i < kMutationNames.size() ? kMutationNames[i] : std::string_view{};
}

std::string_view ToString(Brainrot_EventAdminType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < kEventTypeNames.size() ? kEventTypeNames[i] : std::string_view{};
}

std::optional<Brainrot_Mutation> ParseMutation(std::string_view text) {
  if (const auto v = ParseDefined(text, kMutationNames)) return static_cast<Brainrot_Mutation>(*v);
  return std::nullopt;
}

std::optional<Brainrot_EventAdminType> ParseEventAdminType(std::string_view text) {
  if (const auto v = ParseDefined(text, kEventTypeNames)) {
    return static_cast<Brainrot_EventAdminType>(*v);
  }
  return std::nullopt;
}

}  // namespace frame
