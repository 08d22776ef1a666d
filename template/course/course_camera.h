#pragma once
// The course's cameras: the main camera (tagged, with the brain that follows
// the live virtual camera) and a follow camera orbiting behind a character,
// turned by the "Look X" axis and pulled in front of whatever stands between
// the character and it (characters on kCharacterLayer are looked past).

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace tmpl {

engine::GameObject& BuildCourseMainCamera(engine::Runtime& runtime);
engine::VirtualCamera& BuildCourseFollowCamera(engine::Runtime& runtime, engine::GameObject& target);

}  // namespace tmpl
