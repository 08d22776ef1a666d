/*
 * Turns each reported contact into its own tween sequence, with no record of objects already
 * breaking. Disabling the component only stops new sequences; those under way are linked to their
 * objects, not to it.
 */
#include "gameplay/props/breakable_platform_manager.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "gameplay/props/break_contact_reporter.h"

namespace gameplay {

void BreakablePlatformManager::OnEnable() {
  reports_ = BreakContactReporter::OnBreakContact().Connect(
      [this](engine::GameObject& object) { Break(object); });
}

void BreakablePlatformManager::OnDisable() {
  reports_.Disconnect();
}

void BreakablePlatformManager::Break(engine::GameObject& object) {
  engine::Ref<engine::GameObject> target(object);
  engine::Transform& t = object.transform();
  engine::Sequence sequence = engine::tween::NewSequence();
  // With the default settings the shrink starts 1.3 s after the report, the object goes inactive
  // at 1.8 s, returns at 6.8 s and is full size at 7.3 s.
  sequence.AppendInterval(kBreakDelay)
      .Append(engine::tween::Scale(t, 0.0f, timeBreak))
      .AppendCallback([target] {
        if (engine::GameObject* go = target.Get()) go->SetActive(false);
      })
      .AppendInterval(timeRevive)
      .AppendCallback([target] {
        if (engine::GameObject* go = target.Get()) {
          go->SetActive(true);
          go->transform().SetLocalScale(engine::Vec3(0.0f));
        }
      })
      .Append(engine::tween::Scale(t, 1.0f, kReviveGrowTime));
  // The callbacks hold only the Ref; the sequence ends with the object.
  sequence.SetLink(object);
}

}  // namespace gameplay
