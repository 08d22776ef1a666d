// The player's footsteps and jump sound (through the audio service the boot
// scene keeps; without one the course is silent).

#include "gameplay/course/course_build.h"
#include "gameplay/sound/character_move_sounds.h"

namespace gameplay {

void BuildCourseMoveSounds(CourseBuild& build) {
  build.player.object->AddComponentWith<CharacterMoveSounds>([&](CharacterMoveSounds& s) {
    s.m_motor = engine::Ref<engine::CharacterMotor>(build.player.motor);
    s.m_movement = engine::Ref<tmpl::NormalMovementState>(build.player.normal);
  });
}

}  // namespace gameplay
