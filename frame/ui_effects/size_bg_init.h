#pragma once
// Makes a background image cover the screen whatever its aspect ratio,
// scaled from the canvas's reference resolution, when it is created.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace frame {

class SizeBgInit : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> bg;
  engine::Ref<engine::CanvasScaler> canvasScaler;

  void Awake() override;

  // The size and anchored position for a background of size s, a reference
  // resolution and a screen of that size.
  struct Fit {
    engine::Vec2 size;
    engine::Vec2 anchoredPosition;
  };
  static Fit Compute(engine::Vec2 s, engine::Vec2 reference, engine::Vec2 screen);
};

}  // namespace frame
