/*
 * Scales the turn by frame time, so speed does not depend on frame rate: 30 degrees per second
 * over 0.02 s gives 0.6 degrees.
 */
#include "games/tsunami/rotate_wood.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/math.h"

namespace tsunami {

void RotateWood::Update() {
  const float degrees = _rotationSpeed * engine::Time::deltaTime();
  engine::Transform& t = transform();
  // Turns about different axes do not commute, so with several flags on this order affects the
  // result.
  if (_rotationY) t.Rotate(engine::AngleAxis(degrees, engine::Vec3Up), true);
  if (_rotationZ) t.Rotate(engine::AngleAxis(degrees, engine::Vec3Forward), true);
  if (_rotationX) t.Rotate(engine::AngleAxis(degrees, engine::Vec3Right), true);
}

}  // namespace tsunami
