#pragma once
// The pointer visuals the tutorial steps share: the tap gesture, the
// pointing hand (at a world object or position, or attached to a UI
// element) and the guide line from the player to the current target.
//
//   if (auto* guide = TutorialGuide::Instance()) {
//     guide->ShowLine(player.transform(), sign.transform());
//     guide->PointAt(sign.transform(), false);
//   }
//
// One per scene (a second one removes itself). The hand goes back to the
// parent it had when the guide was created on DetachPointer.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/math/math.h"
#include "engine/render/line_renderer.h"

namespace gameplay {

// A line from a start object to an end object, redrawn every frame: 0.05
// above the start's position and 0.5 above the end's.
class GuideLine : public engine::Component {
 public:
  static constexpr float kStartLift = 0.05f;
  static constexpr float kEndLift = 0.5f;

  engine::Ref<engine::LineRenderer> m_line;
  engine::Ref<engine::GameObject> m_start;
  engine::Ref<engine::GameObject> m_end;
  // Kept as given; the line is drawn the same either way.
  bool m_fixedY = false;

  void SetEnds(engine::Transform& start, engine::Transform& end, bool fixedY);
  void Update() override;
};

class TutorialGuide : public engine::SingletonComponent<TutorialGuide> {
 public:
  static constexpr float kDetachedScale = 2.5f;

  engine::Ref<engine::GameObject> m_tapGesture;
  // The pointing hand.
  engine::Ref<engine::GameObject> m_pointGesture;
  engine::Ref<GuideLine> m_line;

  void ShowLine(engine::Transform& from, engine::Transform& to);
  void HideLine();
  void HideAll();
  void SetTapGesture(bool on);
  // The hand at t's position, its x scale negative when mirrored.
  void PointAt(engine::Transform& t, bool mirrored);
  void PointAtPosition(const engine::Vec3& position);
  // The hand on a UI element, at its origin and scale 1.
  void AttachPointer(engine::Transform& ui);
  // Back to the hand's first parent at scale 2.5, hidden.
  void DetachPointer();
  void HidePointer();

 protected:
  void OnSingletonAwake() override;

 private:
  void ShowHand(bool shown);

  // The hand's parent when the guide was created (none: the scene root).
  engine::Ref<engine::GameObject> pointerParent_;
};

}  // namespace gameplay
