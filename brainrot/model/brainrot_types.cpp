/*
 * Converts rarities to and from text through one name table, and holds the shared default event
 * record.
 */
#include "brainrot/model/brainrot_types.h"

#include <array>
#include <charconv>

namespace brainrot {
namespace {

// The order must follow the enum values, since both functions below use the index as the value.
constexpr std::array<std::string_view, kRarityCount> kRarityNames = {
    "COMMON", "UNCOMMON",  "RARE",         "EPIC",   "LEGENDARY", "MYTHIC",
    "COSMIC", "CELESTIAL", "BRAINROT_GOD", "SECRET", "OG"};

}  // namespace

std::string_view ToString(CollectibleRarityEnum rarity) {
  const int i = static_cast<int>(rarity);
  return i >= 0 && i < kRarityCount ? kRarityNames[static_cast<std::size_t>(i)] : "?";
}

std::optional<CollectibleRarityEnum> ParseRarity(std::string_view text) {
  for (int i = 0; i < kRarityCount; ++i) {
    if (kRarityNames[static_cast<std::size_t>(i)] == text) return static_cast<CollectibleRarityEnum>(i);
  }
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number in range: "3" gives EPIC, while "3x", "11" and an empty text
  // give nullopt.
  if (ec == std::errc() && end == text.data() + text.size() && value >= 0 && value < kRarityCount) {
    return static_cast<CollectibleRarityEnum>(value);
  }
  return std::nullopt;
}

const Brainrot_EventAdminData_SO& Brainrot_EventAdminData_SO::None() {
  // Built on the first call and kept until exit, so references to it stay valid.
  static const Brainrot_EventAdminData_SO none;
  return none;
}

}  // namespace brainrot
