#pragma once
// The item name of an unlock popup: plain, or animated (the rainbow tag on
// the name's AnimatedText) for the dearest items. Both forms go through the
// AnimatedText when there is one, so a plain name clears an earlier effect.

#include <string>
#include <string_view>

#include "engine/ui/animated_text.h"
#include "engine/ui/text.h"

namespace idle {

inline constexpr std::string_view kUnlockAnimatedNameFormat = "<rainb>{}</rainb>";

void ShowUnlockName(engine::Text* name, engine::AnimatedText* animation, const std::string& itemName,
                    bool animated);

}  // namespace idle
