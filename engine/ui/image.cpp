/*
 * Works out which points of an image its fill leaves visible, in coordinates relative to the
 * rectangle rather than in pixels.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  // NaN fails the first comparison and so takes the 0 branch.
  fillAmount_ = amount >= 0.0f ? (amount > 1.0f ? 1.0f : amount) : 0.0f;
}

bool Image::IsFilledAt(Vec2 uv) const {
  if (type_ != Type::Filled) return true;
  if (fillAmount_ >= 1.0f) return true;
  if (fillAmount_ <= 0.0f) return false;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      return fillOrigin_ == static_cast<int>(OriginHorizontal::Right) ? uv.x >= 1.0f - fillAmount_
                                                                      : uv.x <= fillAmount_;
    case FillMethod::Vertical:
      return fillOrigin_ == static_cast<int>(OriginVertical::Top) ? uv.y >= 1.0f - fillAmount_
                                                                  : uv.y <= fillAmount_;
    case FillMethod::Radial360: {
      const Vec2 d = uv - Vec2(0.5f);
      // The exact centre has no direction to measure, so it counts as drawn at any amount above 0.
      if (d.x == 0.0f && d.y == 0.0f) return true;
      // Direction of the origin as a counter-clockwise angle from +x.
      static constexpr float kOriginAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
      const float origin = kOriginAngle[static_cast<unsigned>(fillOrigin_) % 4u];
      const float angle = std::atan2(d.y, d.x) * kRad2Deg;
      // Turning clockwise from Bottom (-90), a point straight left (180) gives -270, wrapped to
      // 90, so it's drawn from fillAmount 0.25 on.
      float sweep = fillClockwise_ ? origin - angle : angle - origin;
      sweep = std::fmod(sweep, 360.0f);
      if (sweep < 0.0f) sweep += 360.0f;
      return sweep <= fillAmount_ * 360.0f;
    }
  }
  return true;
}

}  // namespace engine
