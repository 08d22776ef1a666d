/*
 * Turns the first contact with a key into a one-way change of the door. OnOpened is raised when
 * the swing has only been started, so listeners run before the door stands fully open.
 */
#include "gameplay/items/door.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "gameplay/items/item_base.h"

namespace gameplay {

void G4_Door::OnTriggerEnter(engine::Collider& other) {
  if (opened_ || !other.gameObject().CompareTag(kKeyTag)) return;
  auto* key = other.gameObject().GetComponent<G4_ItemKey>();
  if (!key) {
    engine::Log::Warning(gameObject().name(), "'{}' carries the key tag but is no key; the door stays shut",
                         other.gameObject().name());
    return;
  }
  // Set before the key, the waypoint and the listeners are called, so a trigger call arriving
  // during any of them returns at the top.
  opened_ = true;
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
  key->Use();
  if (tmpl::Waypoint* waypoint = waypointWait.Get()) waypoint->SetCanMove(true);
  engine::tween::LocalRotate(transform(), {0.0f, 0.0f, 90.0f}, kOpenSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLink(gameObject());
  OnOpened.Raise();
}

}  // namespace gameplay
