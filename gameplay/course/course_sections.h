#pragma once
// The sections of the gameplay test course, in build order (see
// course_build.h). Each is a feature of the gameplay layer placed on the
// course by its own file, course_<feature>.cpp.

#include <span>
#include <string_view>

#include "gameplay/course/course_build.h"

namespace gameplay {

struct CourseSection {
  std::string_view name;
  void (*build)(CourseBuild& build);
};

std::span<const CourseSection> CourseSections();

}  // namespace gameplay
