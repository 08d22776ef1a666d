#pragma once
// Tags the 67 triggers tell characters apart by.

#include <string_view>

#include "frame/constants/game_constants.h"

namespace g67 {

inline constexpr std::string_view kPlayerTag = frame::GameConstants::PlayerTag;
inline constexpr std::string_view kBotTag = "Bot";

}  // namespace g67
