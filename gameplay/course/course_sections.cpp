#include "gameplay/course/course_sections.h"

namespace gameplay {

// A section is added with its builder's declaration and one entry in the
// list below; its file is course_<name>.cpp.
void BuildCourseLandmarks(CourseBuild& build);
void BuildCoursePlayer(CourseBuild& build);
void BuildCourseRacers(CourseBuild& build);
void BuildCourseWanderers(CourseBuild& build);
void BuildCourseRaceHud(CourseBuild& build);
void BuildCourseMoveSounds(CourseBuild& build);
void BuildCourseRevive(CourseBuild& build);
void BuildCourseInteract(CourseBuild& build);
void BuildCourseProps(CourseBuild& build);
void BuildCourseQuests(CourseBuild& build);
void BuildCourseTutorial(CourseBuild& build);
void BuildCourseWidgets(CourseBuild& build);
void BuildCourseItems(CourseBuild& build);
void BuildCourseForces(CourseBuild& build);

std::span<const CourseSection> CourseSections() {
  static constexpr CourseSection kSections[] = {
      {"landmarks", &BuildCourseLandmarks},
      // The player's state wiring and deaths.
      {"player", &BuildCoursePlayer},
      {"racers", &BuildCourseRacers},
      {"wanderers", &BuildCourseWanderers},
      // After every bot: the height bar finds them when it is created.
      {"race_hud", &BuildCourseRaceHud},
      {"move_sounds", &BuildCourseMoveSounds},
      {"revive", &BuildCourseRevive},
      {"interact", &BuildCourseInteract},
      {"props", &BuildCourseProps},
      {"quests", &BuildCourseQuests},
      {"tutorial", &BuildCourseTutorial},
      {"widgets", &BuildCourseWidgets},
      {"items", &BuildCourseItems},
      {"forces", &BuildCourseForces},
  };
  return kSections;
}

}  // namespace gameplay
