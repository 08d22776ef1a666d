#pragma once
// The round's placeholder looks: a unit cube drawn in one colour, in a
// material of its own named after the object; a box object of that look.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tsunami {

// A cube renderer in the colour on the object.
void PaintCube(engine::GameObject& go, const engine::Color& color);

// A painted cube object at center (world position), scaled to
// size and turned by rotation, solid (a box collider) when collider is set.
engine::GameObject& PaintedBox(engine::Runtime& runtime, const std::string& name,
                               const engine::Vec3& center, const engine::Vec3& size,
                               const engine::Color& color, bool collider,
                               engine::Transform* parent = nullptr,
                               const engine::Quat& rotation = engine::QuatIdentity);

}  // namespace tsunami
