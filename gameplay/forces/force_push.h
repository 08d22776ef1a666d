#pragma once
// The push of a belt or a wind zone: its local direction, normalised
// (zero when shorter than 1e-5), turned into world space by the object's
// transform and scaled by its speed.

#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace gameplay {

engine::Vec3 ForcePush(const engine::Transform& transform, const engine::Vec3& localDirection,
                       float speed);

}  // namespace gameplay
