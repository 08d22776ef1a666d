#pragma once
// The gameplay layer's test course as a scene: the template's checkpoint
// race (the course from its layout, a parkour player with a jetpack on the
// keyboard and the on-screen controls, a follow camera, a shield) with the
// gameplay features placed on it section by section (course_sections.cpp).
// A HUD shows the controls help; each section adds the keys it reads.

#include <string_view>

namespace gameplay {

inline constexpr std::string_view kGameplayTestCourseSceneName = "GameplayTestCourse";
inline constexpr int kGameplayTestCourseBuildIndex = 101;

void RegisterGameplayTestCourseScene();

}  // namespace gameplay
