#pragma once
// Labels drawn in the course's world: over a landmark, or over a character
// (a child of it, so that it follows).

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/world_text.h"

namespace gameplay {

// at is the world position, or the local one under parent.
engine::WorldText& AddCourseLabel(engine::Runtime& runtime, const std::string& text,
                                  const engine::Vec3& at, const engine::Color& color,
                                  engine::Transform* parent = nullptr);

}  // namespace gameplay
