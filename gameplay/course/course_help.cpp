/*
 * Builds the on-screen help panel and keeps its lines in a list, from which each AddLine rewrites
 * the whole label.
 */
#include "gameplay/course/course_help.h"

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/text_anchor.h"
#include "frame/popup/ui_build.h"

namespace gameplay {

void CourseHelp::AddLine(std::string_view line) {
  // The line is stored even when there is no label yet; it shows at the next AddLine that finds
  // one.
  lines_.emplace_back(line);
  engine::Text* t = text.Get();
  if (!t) return;
  std::string all;
  for (const std::string& l : lines_) {
    // The break goes before a line, not after it, so the text has no trailing empty row.
    if (!all.empty()) all += '\n';
    all += l;
  }
  t->SetText(all);
}

CourseHelp& BuildCourseHelp(engine::Transform& hud) {
  engine::Image& panel = frame::UiBuild::Image("ControlsHelp", hud, {0.0f, 1.0f}, {190.0f, -280.0f},
                                               {360.0f, 300.0f}, "",
                                               engine::Color{0.1f, 0.1f, 0.15f, 0.55f});
  // The panel is only for reading, so it takes no pointer hits.
  panel.SetRaycastTarget(false);
  engine::Text& label = frame::UiBuild::Label("Text", panel.transform(), frame::UiBuild::kCentre,
                                              {0.0f, 0.0f}, {340.0f, 280.0f}, "", 22.0f);
  label.SetAlignment(engine::TextAnchor::UpperLeft);
  auto& help = panel.gameObject().AddComponent<CourseHelp>();
  // The label must be set before the first AddLine, or the lines would be stored without being
  // shown.
  help.text = engine::Ref<engine::Text>(&label);
  help.AddLine("Arrows / WASD: walk");
  help.AddLine("Space: jump   C: crouch");
  help.AddLine("J: jetpack   drag right half: turn");
  return help;
}

}  // namespace gameplay
