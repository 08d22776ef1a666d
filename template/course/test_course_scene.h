#pragma once
// The template's test course as a scene: a checkpoint race over the course
// from its layout, with a player on the keyboard (arrows or WASD, space
// jumps, C crouches, J holds the jetpack) and the on-screen controls
// (course_controls.h), a follow camera turned by dragging the right half of
// the screen, a shield, and three racing bots. Racers die on the kill
// pieces, by falling (also below the layout's kill height) and when stuck,
// and come back at their last checkpoint two seconds later; the screen
// fades red meanwhile. The goal shows "Goal!".

#include <string_view>

namespace tmpl {

inline constexpr std::string_view kTestCourseSceneName = "TemplateTestCourse";
inline constexpr int kTestCourseBuildIndex = 100;

void RegisterTestCourseScene();

}  // namespace tmpl
