/*
 * Raises onClick in the frame mouse button 0 goes down, if the raycast through the pointer reports
 * this object.
 */
#include "frame/dev/mouse_down_relay.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "frame/dev/pointer_ray.h"

namespace frame {

void MouseDownRelay::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  glm::vec3 origin;
  glm::vec3 direction;
  if (!PointerRay(engine::Input::mousePosition(), origin, direction)) return;
  engine::RaycastHit hit;
  if (!engine::PhysicsWorld::Of(gameObject().runtime()).Raycast(origin, direction, hit)) return;
  // Objects are compared by address, so a hit on a collider that sits on a child object does not
  // count.
  if (hit.collider && &hit.collider->gameObject() == &gameObject()) onClick.Raise();
}

}  // namespace frame
