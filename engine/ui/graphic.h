#pragma once
// Something a canvas draws: the base of images and texts. A graphic has a
// colour and may be a raycast target (hit by taps); it belongs to the
// nearest canvas above it. Graphics of inactive objects, and disabled
// graphics, are neither drawn nor hit.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Canvas;
class RectTransform;
class UiSystem;

class Graphic : public Component {
 public:
  Graphic() = default;
  // Copies the colour and the raycast flag.
  Graphic(const Graphic& other);

  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  RectTransform& rectTransform();
  // The nearest canvas on this object or above it, or nullptr.
  Canvas* canvas() const;
  // The colour's alpha times the alphas of the canvas groups above.
  float InheritedAlpha() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;

  Color color_ = Color::White();
  bool raycastTarget_ = true;
  Ref<RectTransform> rect_;
  UiSystem* system_ = nullptr;
  int registrySlot_ = -1;
};

}  // namespace engine
