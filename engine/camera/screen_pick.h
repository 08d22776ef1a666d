#pragma once
// The ray through a screen pixel from the main camera, for picking objects
// with physics queries.

#include <optional>

#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace engine {

// nullopt when there is no main camera.
std::optional<Ray> ScreenPointToPickRay(const Vec2& screenPoint);

}  // namespace engine
