#pragma once
// Slides a panel in from a screen edge (the horizontal slides overshoot a
// little and settle) or scales it up, every time its object is enabled
// (Automatic) or when Show is called (Manual); Hide slides or shrinks it
// away and, when Automatic, deactivates the object at the end.
//
// The shown position is the panel's anchored position when the component
// is created; the hidden position is computed once, from the panel's size
// (or the screen's, for a panel stretched to its parent), the first time it
// is needed.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace frame {

enum class ShowType { Automatic = 0, Manual = 1 };
enum class ShowEffectType { Left = 0, Right = 1, Down = 2, Up = 3, Scale = 4 };

class UIShowEffect : public engine::Component {
 public:
  static constexpr float kSettleSeconds = 0.1f;
  // How far beyond the panel's own size a slide starts.
  static constexpr float kHiddenMargin = 100.0f;

  engine::Ref<engine::RectTransform> _rect;  // the panel that moves
  ShowType showType = ShowType::Automatic;
  ShowEffectType showEffectTypeState = ShowEffectType::Left;
  bool setUpdate = true;  // tweens on real time
  float timeShow = 0.25f;
  float effectMove = 15.0f;  // overshoot of the horizontal slides

  void Show();
  void Hide();

  engine::Vec2 shownPosition() const { return shownPos_; }
  engine::Vec2 hiddenPosition() const { return hiddenPos_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ComputeHidden();
  void KillTweens();
  void DeactivateIfAutomatic();

  engine::Vec2 shownPos_{0.0f};
  engine::Vec2 hiddenPos_{0.0f};
  engine::Vec2 overshoot_{0.0f};
  bool hiddenComputed_ = false;
  engine::Vec3 shownScale_{1.0f};
  bool showing_ = false;
};

}  // namespace frame
