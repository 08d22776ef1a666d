/*
 * Rescales a background once, on creation, from its own size, the reference resolution and the
 * screen's shape.
 */
#include "frame/ui_effects/size_bg_init.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace frame {

SizeBgInit::Fit SizeBgInit::Compute(engine::Vec2 s, engine::Vec2 reference, engine::Vec2 screen) {
  const float rx = reference.x;
  const float ry = reference.y;
  const float w = screen.x;
  const float h = screen.y;
  // A landscape screen fits the image to the reference width, any other to its height, keeping
  // proportions. A 1000 by 1000 image with a 720 by 1280 reference on a 1080 by 2400 screen
  // becomes 1280 by 1280.
  engine::Vec2 size =
      h < w ? engine::Vec2(rx, s.y / (s.x / rx)) : engine::Vec2(s.x / (s.y / ry), ry);
  // The larger aspect over the smaller, so never below 1: here (720 x 2400) / (1280 x 1080) =
  // 1.25. The size becomes 1600 by 1600 and y is (1000 - 1600) / 2 = -300.
  const float factor = h / w > ry / rx ? (rx * h) / (ry * w) : (ry * w) / (rx * h);
  size *= factor;
  return {size, engine::Vec2(0.0f, (s.y - size.y) * 0.5f)};
}

void SizeBgInit::Awake() {
  engine::RectTransform* rect = bg.Get();
  engine::CanvasScaler* scaler = canvasScaler.Get();
  if (!rect || !scaler) {
    engine::Log::Warning(gameObject().name(), "background fitter needs its background and scaler");
    return;
  }
  const engine::Vec2 s = rect->sizeDelta();
  const engine::Vec2 reference = scaler->referenceResolution();
  const engine::Vec2 screen(static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height()));
  // Compute divides by these values, so zeros must be stopped here.
  if (s.x <= 0.0f || s.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f ||
      screen.x <= 0.0f || screen.y <= 0.0f) {
    engine::Log::Warning(gameObject().name(),
                         "background, reference or screen has no area; left as it is");
    return;
  }
  const Fit fit = Compute(s, reference, screen);
  rect->SetSizeDelta(fit.size);
  rect->SetAnchoredPosition(fit.anchoredPosition);
}

}  // namespace frame
