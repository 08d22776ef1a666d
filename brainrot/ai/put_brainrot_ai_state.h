#pragma once
// A bot's behaviour state that puts its oldest hot-bar brainrot on its base:
// on entering it picks one of the base's first eight slots at random and
// walks there; within 1 horizontally and 2 vertically it puts down. A
// brainrot standing on that slot is discarded (back to the pool, the slot
// cleared), whether or not the bot has anything to place; then, when the
// bot holds a hot-bar brainrot, the oldest goes into its hand and onto the
// slot (Brainrot_BaseSlot::Interact). Done is set after the one attempt.
// Carrying the brainrot home is the fetching state's.

#include <functional>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/base/brainrot_base_slot.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "template/ai/ai_state.h"

namespace brainrot {

class PutBrainrotAIState : public tmpl::AIState {
 public:
  static constexpr int kSlotChoices = 8;  // the first eight slots of the base
  static constexpr float kArriveHorizontal = 1.0f;
  static constexpr float kArriveVertical = 2.0f;

  engine::Ref<Brainrot_BaseManager> m_manager;  // set by the bot's brain at start
  engine::Vec3 m_targetPosition{0.0f};
  engine::Ref<Brainrot_BaseSlot> m_targetSlot;
  tmpl::AIWaitTimer m_wait;  // only ticked here; others may start it
  engine::Ref<BrainrotCarrier> m_user;
  bool Done = false;
  // Draws an int in [min, maxExclusive); engine::Random when unset.
  std::function<int(int, int)> draw;

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;

  // Empties the gear's body slot on the bot's gear controller and wears it.
  virtual void EquipBrainrot(BrainrotGear& gear);

 private:
  void PutDown();
};

}  // namespace brainrot
