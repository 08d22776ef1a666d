#pragma once
// The navigation test course as a scene (hub --scene NavTestCourse): twenty
// chasers (red) follow a target (yellow) that the keyboard drives across the
// course (nav_test_course.h), around the walls, up the ramps onto the
// platform, and stand at the shore when the target is on the island. Keys
// and the chasers' state are on screen; the window front-end draws the baked
// surface over the course on F2.

#include <string_view>

namespace engine {

inline constexpr std::string_view kNavTestCourseSceneName = "NavTestCourse";
inline constexpr int kNavTestCourseBuildIndex = 102;
inline constexpr int kNavTestCourseChasers = 20;

void RegisterNavTestCourseScene();

}  // namespace engine
