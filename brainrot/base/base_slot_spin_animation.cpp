/*
 * Starts and stops a rotation sequence as the slots of a base fill and empty. Awake subscribes to
 * the base's two events, Play stores the running sequence in the slot, and Stop finds it there, so
 * this component keeps no list of its own.
 */
#include "brainrot/base/base_slot_spin_animation.h"

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace brainrot {

void BaseSlotSpinAnimation::Awake() {
  if (!m_base) m_base = engine::Ref<Brainrot_BaseManager>(gameObject().GetComponent<Brainrot_BaseManager>());
  Brainrot_BaseManager* base = m_base.Get();
  if (!base) return;
  activated_ = base->OnSlotActivated.Connect([this](Brainrot_BaseSlot& s) { Play(s); });
  deactivated_ = base->OnSlotDeactivated.Connect([](Brainrot_BaseSlot& s) { Stop(s); });
}

void BaseSlotSpinAnimation::Play(Brainrot_BaseSlot& slot) {
  const gameplay::LocalRotationSequence* sequence = m_rotateSequence.Get();
  Brainrot* b = slot.brainrot();
  BrainrotMeshView* view = b ? b->m_meshComponent.Get() : nullptr;
  if (!sequence || !view) return;
  // Without a renderer the view's own transform turns instead.
  engine::MeshRenderer* renderer = view->m_renderer.Get();
  engine::Transform& mesh = renderer ? renderer->transform() : view->transform();
  // The old sequence is killed first, or it would lose its handle and could no longer be stopped.
  slot.m_animSequence.Kill();
  slot.m_animSequence = sequence->PlayOn(mesh);
  // Each slot draws its own delay, so brainrots placed together start turning at different
  // moments.
  slot.m_animSequence.SetDelay(engine::Random::Range(kMinDelay, kMaxDelay));
}

void BaseSlotSpinAnimation::Stop(Brainrot_BaseSlot& slot) {
  slot.m_animSequence.Kill();
  slot.m_animSequence = engine::Sequence();
}

}  // namespace brainrot
