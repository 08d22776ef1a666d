/*
 * Keeps the ordered list of carried gears and places them in the scene; equipping, the hot-bar and
 * the connections are the carrier's work. Add parents a gear under the graphic, Remove only takes
 * it off the list, and DropAll empties the list and lays the gears in the world.
 */
#include "brainrot/carry/brainrot_stack_gear.h"

#include <algorithm>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace brainrot {

engine::GameObject& BrainrotStackGear::Graphic() const {
  engine::GameObject* graphic = m_equipGraphic.Get();
  return graphic ? *graphic : gameObject();
}

bool BrainrotStackGear::Add(BrainrotGear& gear) {
  if (Full()) return false;
  m_brainrots.emplace_back(&gear);
  engine::Transform& t = gear.transform();
  t.SetParent(&Graphic().transform(), false);
  t.SetLocalRotation(engine::Euler(engine::Vec3(kStackPitch, 0.0f, 0.0f)));
  // The gear is already in the list, hence Count() - 1: the first sits at 0, the second at 1.6,
  // the third at 3.2.
  t.SetLocalPosition(engine::Vec3(0.0f, 1.0f, 0.0f) * (static_cast<float>(Count() - 1) * kSpacing));
  gear.gameObject().SetActive(true);
  return true;
}

void BrainrotStackGear::Remove(BrainrotGear& gear) {
  const auto it = std::find_if(m_brainrots.begin(), m_brainrots.end(),
                               [&gear](const engine::Ref<BrainrotGear>& g) { return g.Get() == &gear; });
  if (it != m_brainrots.end()) m_brainrots.erase(it);
}

void BrainrotStackGear::DropAll() {
  // Moved out first, so a handler of the events raised below that calls Remove or Count meets an
  // empty stack and cannot disturb this loop.
  const std::vector<engine::Ref<BrainrotGear>> dropped = std::move(m_brainrots);
  m_brainrots.clear();
  for (const engine::Ref<BrainrotGear>& ref : dropped) {
    BrainrotGear* gear = ref.Get();
    if (!gear) continue;
    engine::Transform& t = gear->transform();
    engine::Vec3 at = t.position();
    at.y = yDrop;
    t.SetParent(nullptr, true);
    t.SetPosition(at);
    const float yaw = engine::Random::Range(-180.0f, 180.0f);
    t.SetLocalRotation(engine::Euler(engine::Vec3(kStackPitch, yaw, 0.0f)));
    if (Brainrot* b = gear->brainrot()) {
      b->RequestPause.Raise(*b, false);
      b->SetTimerVisible(true);
    }
  }
  OnDropBrainrot.Raise();
}

}  // namespace brainrot
