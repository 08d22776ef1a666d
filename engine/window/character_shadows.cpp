/*
 * Casts a ray down from each active motor's feet and turns the first hit that is not a character
 * into a ground spot. A motor yields at most one spot, and the list stays empty when the runtime
 * has no physics world or motor system.
 */
#include "engine/window/character_shadows.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/motor/character_motor.h"
#include "engine/motor/motor_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// The ray starts this far up inside the capsule, so a character standing on
// the ground still finds it.
constexpr float kRayLift = 0.2f;

}  // namespace

void CollectCharacterShadows(Runtime& runtime, const CharacterShadowSettings& settings,
                             std::vector<GroundSpot>& out) {
  out.clear();
  auto* world = runtime.FindService<PhysicsWorld>();
  // maxHeight is a divisor below; the negated test turns away zero, negative and NaN values.
  if (!world || !(settings.maxHeight > 0.0f)) return;
  auto* motors = world->FindExtension<MotorSystem>();
  if (!motors) return;
  for (CharacterMotor* motor : motors->motors()) {
    if (!motor || !motor->isActiveAndEnabled()) continue;
    const Vec3 feet = motor->transform().position();
    const Vec3 origin = feet + Vec3Up * kRayLift;
    // The lift is added to the length, so the ray still reaches maxHeight below the feet.
    const std::vector<RaycastHit> hits =
        world->RaycastAll(origin, -Vec3Up, settings.maxHeight + kRayLift, kAllLayers,
                          QueryTriggerInteraction::Ignore);
    // Takes the first hit that qualifies, so the spot depends on hits coming nearest first.
    for (const RaycastHit& hit : hits) {
      if (!hit.collider || hit.collider->characterMotor()) continue;  // a character, not ground
      // Ground between the ray's start and the feet would give a negative height; it counts as 0.
      const float height = std::max(0.0f, feet.y - hit.point.y);
      const float t = Clamp01(height / settings.maxHeight);
      if (t >= 1.0f) break;
      GroundSpot spot;
      spot.position = hit.point;
      spot.normal = hit.normal;
      // With the default settings and a radius of 0.5, the spot is 1.3 wide on the ground; at 3 m,
      // t is 0.5, the width 1.04 and the opacity 0.225.
      spot.diameter = 2.0f * motor->capsuleRadius() * settings.sizeFactor *
                      Lerp(1.0f, settings.sizeAtMaxHeight, t);
      spot.color = {0.0f, 0.0f, 0.0f, Clamp01(settings.opacity) * (1.0f - t)};
      out.push_back(spot);
      break;
    }
  }
}

}  // namespace engine
