#pragma once
// The idle spin of the brainrots placed on a base: when a slot of the base
// gets a brainrot, the rotation sequence plays on the brainrot's mesh after
// a random delay in [0.2, 1.0] s and is kept in the slot; when the slot loses
// it, that sequence stops. The base is the one on the same object unless set.

#include "brainrot/base/brainrot_base_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/props/sequence_players.h"

namespace brainrot {

class BaseSlotSpinAnimation : public engine::Component {
 public:
  static constexpr float kMinDelay = 0.2f;
  static constexpr float kMaxDelay = 1.0f;

  engine::Ref<gameplay::LocalRotationSequence> m_rotateSequence;
  engine::Ref<Brainrot_BaseManager> m_base;

  void Awake() override;

 private:
  void Play(Brainrot_BaseSlot& slot);
  static void Stop(Brainrot_BaseSlot& slot);

  engine::ScopedConnection activated_;
  engine::ScopedConnection deactivated_;
};

}  // namespace brainrot
