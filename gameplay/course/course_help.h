#pragma once
// The controls help in the top left corner of the gameplay test course: one
// line per control, each section adding the keys it reads.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

namespace gameplay {

class CourseHelp : public engine::Component {
 public:
  // Adds a line ("R: revive offer") and rewrites the text.
  void AddLine(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }

  engine::Ref<engine::Text> text;

 private:
  std::vector<std::string> lines_;
};

// The help's panel on the HUD, with the template course's controls listed.
CourseHelp& BuildCourseHelp(engine::Transform& hud);

}  // namespace gameplay
