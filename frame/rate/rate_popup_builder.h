#pragma once
// The layout of the rate popup, used as the rate manager's template.

#include "engine/core/game_object.h"

namespace frame {

// Fills root (created under the rate canvas) with the popup: a backdrop, a
// body with the title, five star buttons, the feedback panel and the two
// states of the submit mark.
void BuildRatePopup(engine::GameObject& root);

}  // namespace frame
