/*
 * Spawns a fresh object with a world text on every call, even for a repeated name, and returns the
 * text for further changes.
 */
#include "gameplay/course/course_labels.h"

#include "engine/core/game_object.h"

namespace gameplay {

engine::WorldText& AddCourseLabel(engine::Runtime& runtime, const std::string& text,
                                  const engine::Vec3& at, const engine::Color& color,
                                  engine::Transform* parent) {
  engine::GameObject& go = runtime.CreateGameObject("Label " + text, parent);
  if (parent) {
    go.transform().SetLocalPosition(at);
  } else {
    go.transform().SetPosition(at);
  }
  auto& label = go.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(color);
  // Both sizes equal those BillboardLabel sets in course_interact.cpp; change them together to
  // keep the labels matching.
  label.SetFontSize(40);
  label.SetCharacterSize(0.1f);
  return label;
}

}  // namespace gameplay
