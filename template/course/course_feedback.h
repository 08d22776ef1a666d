#pragma once
// What the test course shows the player about the race: the screen fades to
// red while the player lies dead and back when it is respawned, a dead
// character's body falls over, and "Goal!" appears at the goal.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "template/course/test_course.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_death_state.h"

namespace tmpl {

// Eases a full-screen image's alpha toward `deadAlpha` while the participant
// is dead and toward 0 otherwise, at `fadeSpeed` alpha per second.
class DeathFade : public engine::Component {
 public:
  void Update() override;

  engine::Ref<CheckpointParticipant> participant;
  engine::Ref<engine::Image> image;
  float deadAlpha = 0.6f;
  float fadeSpeed = 1.5f;
};

// On a checkpoint volume: turns it the passed colour once the player has
// been through it.
class CheckpointShade : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Ref<engine::GameObject> player;

 private:
  bool passed_ = false;
};

// Lays the character's body on its side while its death state runs.
void DropBodyOnDeath(ParkourDeathState& death, engine::GameObject* meshRoot);

// The fade, the goal banner (shown when `goal` is reached).
void BuildCourseFeedback(engine::Runtime& runtime, CheckpointParticipant& player, CourseGoal* goal);

}  // namespace tmpl
