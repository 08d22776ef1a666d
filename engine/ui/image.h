#pragma once
// A picture on a canvas: a sprite (by name; empty draws a plain rectangle of
// the colour), tinted by the colour. A filled image shows only part of its
// sprite: fillAmount (0 to 1) of it, growing horizontally, vertically or
// round the centre from the fill origin. The whole rectangle stays a
// raycast target whatever the fill.

#include <string>

#include "engine/math/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins by method (the value of fillOrigin).
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  Image(const Image&) = default;

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  bool hasSprite() const { return !sprite_.empty(); }

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN gives 0.
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  // Radial fills turn clockwise (as seen on screen) unless this is false.
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  // Whether the point of the rectangle at uv ((0, 0) lower left, (1, 1)
  // upper right) is drawn. Always true unless the image is Filled.
  bool IsFilledAt(Vec2 uv) const;

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
