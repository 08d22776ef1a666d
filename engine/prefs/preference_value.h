#pragma once
// A stored preference value: a 32-bit integer, a single-precision float or a
// text. The alternative index doubles as the type code written to disk.

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

}  // namespace engine
