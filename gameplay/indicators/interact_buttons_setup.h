// The interact buttons a scene with interactables needs: a main button with
// two sub-buttons over the point the nearest interactable gives, the
// controller that fills them, and the player as the actor the proximity scan
// measures from.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "gameplay/indicators/button_click_screen_indicator.h"

namespace gameplay {

ButtonClickScreenIndicator& AddInteractButtons(engine::Runtime& runtime, engine::Canvas* hud,
                                               engine::GameObject& player);

}  // namespace gameplay
