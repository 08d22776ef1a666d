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
  struct Settings {
    Color color = Color::White();
    bool raycastTarget = true;  // taps hit it
    bool operator==(const Settings&) const = default;
  };

  Graphic() = default;
  // Copies the settings; the copy registers with the UI on its own.
  Graphic(const Graphic& other);

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  const Color& color() const { return settings_.color; }
  void SetColor(const Color& color) { settings_.color = color; }
  float alpha() const { return settings_.color.a; }
  void SetAlpha(float alpha) { settings_.color.a = alpha; }
  bool raycastTarget() const { return settings_.raycastTarget; }
  void SetRaycastTarget(bool value) { settings_.raycastTarget = value; }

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

  Settings settings_;
  Ref<RectTransform> rect_;
  UiSystem* system_ = nullptr;
  int registrySlot_ = -1;
};

}  // namespace engine
