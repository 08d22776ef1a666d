#include "gameplay/course/course_sections.h"

namespace gameplay {

// A section is added with its builder's declaration and one entry in the
// list below; its file is course_<name>.cpp.
void BuildCourseLandmarks(CourseBuild& build);
void BuildCourseProps(CourseBuild& build);
void BuildCourseQuests(CourseBuild& build);

std::span<const CourseSection> CourseSections() {
  static constexpr CourseSection kSections[] = {
      {"landmarks", &BuildCourseLandmarks},
      {"props", &BuildCourseProps},
      {"quests", &BuildCourseQuests},
  };
  return kSections;
}

}  // namespace gameplay
