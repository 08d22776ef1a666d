#pragma once
// Chooses, before the first frame, whether the canvas on this object scales
// with the screen's height (screens at least as wide as the reference
// aspect) or its width (narrower screens); a screen-space-camera canvas is
// also given the main camera.

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace frame {

class CanvasScalerFitter : public engine::Component {
 public:
  float height = 1280.0f;
  float width = 720.0f;
  engine::RenderMode renderMode = engine::RenderMode::ScreenSpaceOverlay;

  // 1 (match height) when the screen is at least as wide as width : height.
  float MatchFor(float screenWidth, float screenHeight) const {
    return screenWidth / screenHeight >= width / height ? 1.0f : 0.0f;
  }

  void Start() override;
};

}  // namespace frame
