/*
 * Turns the scaler's settings into one scale number and has the canvas on the same object fit
 * itself again whenever a setting changes.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  mode_ = mode;
  Refit();
}

void CanvasScaler::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  Refit();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  referenceResolution_ = resolution;
  // Lets a new resolution without area be reported once more.
  warned_ = false;
  Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::isnan(match) ? 0.0f : Clamp01(match);
  Refit();
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  // The negated comparisons also catch NaN, which would otherwise reach the logarithms.
  if (!(referenceResolution_.x > 0.0f) || !(referenceResolution_.y > 0.0f) || !(screen.x > 0.0f) ||
      !(screen.y > 0.0f)) {
    if (!warned_) {
      warned_ = true;
      Log::Warning(name(), "canvas scaler reference resolution {}x{} has no area; scale 1 used",
                   referenceResolution_.x, referenceResolution_.y);
    }
    return 1.0f;
  }
  const float logWidth = std::log2(screen.x / referenceResolution_.x);
  const float logHeight = std::log2(screen.y / referenceResolution_.y);
  // Blending logarithms makes doubling and halving cancel out: with a 720x1280 reference, a
  // 1440x640 screen gives logs 1 and -1, and match 0.5 yields scale 1, where a plain average would
  // give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

// Does nothing for a disabled or nested canvas, since only an active root is fitted to the screen.
void CanvasScaler::Refit() {
  Canvas* canvas = gameObject().GetComponent<Canvas>();
  if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvas->FitToScreen();
}

}  // namespace engine
