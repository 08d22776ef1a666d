#pragma once
// The brainrot collection's mutation and event-type enumerations. They live
// here so that the save store (brainrot records) and the shared utilities
// (mutation multipliers) can use them without depending on the collection.
// Both are stored and compared as their integer values.

#include <optional>
#include <string_view>

namespace frame {

enum class Brainrot_Mutation : int {
  Default = 0,
  Emerald = 1,
  Gold = 2,
  Blood = 3,
  Diamond = 4,
  Lava = 5,
  Galaxy = 6,
  Electric = 7,
  RainBow = 8,
  Radioactive = 9,
};

enum class Brainrot_EventAdminType : int {
  None = 0,
  Rainbow = 1,
};

// Value names as written in saved texts ("Gold", "RainBow").
std::string_view ToString(Brainrot_Mutation mutation);
std::string_view ToString(Brainrot_EventAdminType type);

// A defined value from its decimal integer ("3") or its exact value name
// ("Blood"); nothing for any other text, including integers of no value.
std::optional<Brainrot_Mutation> ParseMutation(std::string_view text);
std::optional<Brainrot_EventAdminType> ParseEventAdminType(std::string_view text);

}  // namespace frame
