#pragma once
// Sits on a character and reports, through one static event, each contact
// with a breakable object as it begins: the object is the one a collider
// belongs to, breakable when it carries the tag kBreakableTag.
//
// A contact is what the character motor touches: the ground it stands on
// (found or not stable alike) and what its movement sweeps hit (the
// movement hits of the character's states). The motor keeps a skin of
// air between the capsule and what it touches, so the physics world's own
// collision events never see these contacts. The touched objects of one
// physics step are compared with those of the step before, in the next
// step's FixedUpdate: an object reports once when its contact begins, not
// in every step the character stays on it; stepping off and back on
// reports again.
//
// Each report is handled by every subscriber (BreakablePlatformManager).

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"

namespace gameplay {

class BreakContactReporter : public engine::Component {
 public:
  static constexpr std::string_view kBreakableTag = "Breakable";

  // Raised once when a contact with a breakable object begins.
  static engine::Event<engine::GameObject&>& OnBreakContact();
  static void ResetStatics();

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void Note(engine::Collider& collider);

  engine::Ref<engine::CharacterMotor> motor_;
  engine::ConnectionSet hits_;
  // Breakable objects touched since the last FixedUpdate, and before it.
  std::vector<engine::Ref<engine::GameObject>> touching_;
  std::vector<engine::Ref<engine::GameObject>> touched_;
};

}  // namespace gameplay
