#pragma once
// The pickable side of a pooled brainrot: a gear with an interactable. While
// its brainrot is paused (carried in a stack) it cannot be interacted with.
//
// Taking: the interaction's action is TryTake(0) (the player). A user that
// cannot take (dead) or whose stack is full is refused: the brainrot stays
// on the ground, interactable. A bot, or the player on a plain pickup,
// takes at once; the player on a pickup whose interactable carries the ads
// flag takes after a rewarded advertisement ("rw_lucky_take_brainrot_map";
// a failure shows the watch-video-failed toast). Take stacks it on the
// user's back, marks it taken and leaves the proximity service.
//
// Trace: "game brainrot_taken user=<id> kind=<id> rarity=<name>".

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/interact/event_interact.h"
#include "template/gear/gear.h"

namespace brainrot {

class Brainrot;

class BrainrotGear : public tmpl::Gear {
 public:
  engine::Ref<Brainrot> m_brainrot;
  engine::Ref<gameplay::EventInteract> m_interact;  // its ads flag marks a paid pickup
  engine::Event<Brainrot&> OnBrainrotTaken;

  // The analytics event of a paid pickup (parameter "minigame_index").
  static constexpr std::string_view kPaidTakeEvent = "rw_lucky_take_brainrot_map";

  void Awake() override;

  void TryTake(int userId);
  // False (nothing changes) for an unknown user or a full stack.
  bool Take(int userId);

  // Registers with or leaves the proximity service and sets the
  // interactable's can-interact flag and enabled state.
  void SetInteractable(bool flag);

  Brainrot* brainrot() const { return m_brainrot.Get(); }

 private:
  engine::ScopedConnection pause_;
};

}  // namespace brainrot
