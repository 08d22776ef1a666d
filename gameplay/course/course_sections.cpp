#include "gameplay/course/course_sections.h"

namespace gameplay {

// A section is added with its builder's declaration and one entry in the
// list below; its file is course_<name>.cpp.
void BuildCourseLandmarks(CourseBuild& build);
void BuildCourseQuests(CourseBuild& build);
void BuildCourseTutorial(CourseBuild& build);
void BuildCourseWidgets(CourseBuild& build);

std::span<const CourseSection> CourseSections() {
  static constexpr CourseSection kSections[] = {
      {"landmarks", &BuildCourseLandmarks},
      {"quests", &BuildCourseQuests},
      {"tutorial", &BuildCourseTutorial},
      {"widgets", &BuildCourseWidgets},
  };
  return kSections;
}

}  // namespace gameplay
