#pragma once
// Sets the scale factor of the root canvas on its object: a constant, or
// one that makes the reference resolution fit the screen, matching its
// width, its height or a blend of both (0 = width, 1 = height; the blend is
// taken on a logarithmic scale).

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode);
  // Used in ConstantPixelSize mode.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution);
  float matchWidthOrHeight() const { return match_; }
  // Clamped to [0, 1].
  void SetMatchWidthOrHeight(float match);

  // The canvas scale for a screen of this size. A reference resolution
  // without area gives 1 (with one warning).
  float ComputeScaleFactor(Vec2 screen) const;

  void OnEnable() override { Refit(); }
  void OnDisable() override { Refit(); }

 private:
  void Refit();

  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  float scaleFactor_ = 1.0f;
  Vec2 referenceResolution_{720.0f, 1280.0f};
  float match_ = 0.0f;
  mutable bool warned_ = false;
};

}  // namespace engine
