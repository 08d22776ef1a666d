#pragma once
// Which contacts kill a character: an object with the character's kill tag
// kills unless the shield is on; an object with the instant-death tag kills
// even through the shield.

#include <string_view>

#include "engine/core/game_object.h"

namespace tmpl {

inline constexpr std::string_view kInstantDeathTag = "InstantDeath";

bool IsDeadlyContact(const engine::GameObject& other, std::string_view killTag);

}  // namespace tmpl
