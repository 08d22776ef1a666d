/*
 * Writes one log line under this object's name for each physics event whose switch is on; the four
 * handlers are independent and share no state.
 */
#include "frame/dev/collision_logger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace frame {

namespace {
// The other object may no longer exist when the event arrives, so a placeholder stands in. The
// pointer belongs to the object's name, so use it at once and do not keep it.
const char* NameOf(const engine::Collision& collision) {
  return collision.gameObject ? collision.gameObject->name().c_str() : "(gone)";
}
}  // namespace

void CollisionLogger::OnTriggerEnter(engine::Collider& other) {
  if (logTriggerEnter) engine::Log::Info(name(), "trigger enter: {}", other.gameObject().name());
}

void CollisionLogger::OnTriggerExit(engine::Collider& other) {
  if (logTriggerExit) engine::Log::Info(name(), "trigger exit: {}", other.gameObject().name());
}

void CollisionLogger::OnCollisionEnter(const engine::Collision& collision) {
  if (logCollisionEnter) engine::Log::Info(name(), "collision enter: {}", NameOf(collision));
}

void CollisionLogger::OnCollisionExit(const engine::Collision& collision) {
  if (logCollisionExit) engine::Log::Info(name(), "collision exit: {}", NameOf(collision));
}

}  // namespace frame
