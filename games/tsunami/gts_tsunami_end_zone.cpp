/*
 * Sends waves that touch the trigger back to the pool, which also ends their travel.
 */
#include "games/tsunami/gts_tsunami_end_zone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "games/tsunami/gts_tsunami.h"

namespace tsunami {

void GTS_TsunamiEndZone::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (!object.CompareTag(kWaveTag)) return;
  engine::Transform& t = object.transform();
  glm::vec3 p = t.localPosition();
  p.z = 0.0f;
  t.SetLocalPosition(p);
  // A tagged object without the component gets only the z reset.
  if (GTS_Tsunami* wave = object.GetComponent<GTS_Tsunami>()) wave->ReturnToPool();
}

}  // namespace tsunami
