#pragma once
// The round's placeholder looks: a unit cube drawn in one colour, in a
// material of its own named after the object.

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"

namespace tsunami {

// A cube renderer in the colour on the object.
void PaintCube(engine::GameObject& go, const engine::Color& color);

}  // namespace tsunami
