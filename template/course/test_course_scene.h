#pragma once
// The template's test course as a scene: the course, a player on the
// keyboard (arrows or WASD, space jumps, C crouches, J holds the jetpack)
// and the on-screen joystick, a follow camera turned by dragging the right
// half of the screen, a shield, and three bots walking the route. No
// checkpoint race runs: a player killed by the kill block returns to the
// start.

#include <string_view>

namespace tmpl {

inline constexpr std::string_view kTestCourseSceneName = "TemplateTestCourse";
inline constexpr int kTestCourseBuildIndex = 100;

void RegisterTestCourseScene();

}  // namespace tmpl
