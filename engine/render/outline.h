#pragma once
// Highlight of an object's renderers: an outline of `color` and `width`
// pixels, and a fill colour drawn over the object (clear by default). The
// outline shows while the component is enabled.

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Outline : public Component {
 public:
  bool isOn() const { return isActiveAndEnabled(); }
  void On() { SetEnabled(true); }
  void Off() { SetEnabled(false); }

  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  const Color& fillColor() const { return fillColor_; }
  void SetFillColor(const Color& c) { fillColor_ = c; }
  float width() const { return width_; }
  void SetWidth(float pixels) { width_ = pixels > 0.0f ? pixels : 0.0f; }

 private:
  Color color_ = Color::White();
  Color fillColor_ = Color::Clear();
  float width_ = 2.0f;
};

}  // namespace engine
