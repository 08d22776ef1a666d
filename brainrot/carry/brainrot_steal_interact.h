#pragma once
// The steal button on a slot of a bot's base: offered only while the slot
// holds a brainrot (the interactable joins the proximity service when the
// slot is filled and leaves it when emptied) and marked as an
// advertisement. Its interaction asks for a rewarded advertisement
// ("rw_steal_brainrot"); on success the analytics event
// "rw_steal_brainrot" ("minigame_index"), confetti, and the slot hands its
// brainrot to the player (user 0): onto the hot-bar, into the hand, saved.
// The bot's base is not saved. A failure shows the watch-video-failed
// toast.
//
// Trace: "game brainrot_stolen slot=<id> kind=<id>".

#include <string_view>

#include "brainrot/base/brainrot_base_slot.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/interact/event_interact.h"

namespace brainrot {

class BrainrotStealInteract : public engine::Component {
 public:
  static constexpr std::string_view kStealEvent = "rw_steal_brainrot";

  engine::Ref<Brainrot_BaseSlot> m_slot;
  engine::Ref<gameplay::EventInteract> m_interact;

  void Awake() override;
  // Offered or not by what the slot holds once the scene stands.
  void Start() override;
  void OnStealRewarded();

 private:
  void RequestSteal();

  engine::ScopedConnection activated_;
  engine::ScopedConnection deactivated_;
};

}  // namespace brainrot
