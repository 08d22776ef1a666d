/*
 * Builds each UI tween from a getter, a setter, an end value and a duration passed to To, then
 * ties it to a target with SetTarget. The lambdas hold raw pointers to the component, so the
 * target has to be that component or the Transform beside it, whose destruction ends the tween.
 * LocalRotateZ differs: it reads the rotation once and hands over to the transform tween.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

namespace {

// Each write reads the whole anchored position again and replaces one component (axis 0 is x, 1 is
// y), so an X and a Y tween can run on one rect together without undoing each other.
Tween AnchorAxis(RectTransform& rect, int axis, float end, float duration) {
  RectTransform* r = &rect;
  return To<float>([r, axis] { return r->anchoredPosition()[axis]; },
                   [r, axis](const float& v) {
                     Vec2 p = r->anchoredPosition();
                     p[axis] = v;
                     r->SetAnchoredPosition(p);
                   },
                   end, duration)
      .SetTarget(rect.transform());
}

}  // namespace

Tween AnchorPos(RectTransform& rect, Vec2 end, float duration) {
  RectTransform* r = &rect;
  return To<Vec2>([r] { return r->anchoredPosition(); },
                  [r](const Vec2& v) { r->SetAnchoredPosition(v); }, end, duration)
      .SetTarget(rect.transform());
}

Tween AnchorPosX(RectTransform& rect, float end, float duration) {
  return AnchorAxis(rect, 0, end, duration);
}

Tween AnchorPosY(RectTransform& rect, float end, float duration) {
  return AnchorAxis(rect, 1, end, duration);
}

Tween SizeDelta(RectTransform& rect, Vec2 end, float duration) {
  RectTransform* r = &rect;
  return To<Vec2>([r] { return r->sizeDelta(); }, [r](const Vec2& v) { r->SetSizeDelta(v); }, end,
                  duration)
      .SetTarget(rect.transform());
}

Tween LocalRotateZ(RectTransform& rect, float endDegrees, float duration) {
  // The x and y angles are read once, at the call. Tilting the rect afterwards does not change the
  // end rotation.
  const Vec3 euler = EulerAngles(rect.transform().localRotation());
  return LocalRotate(rect.transform(), {euler.x, euler.y, endDegrees}, duration,
                     RotateMode::FastBeyond360);
}

Tween FillAmount(Image& image, float end, float duration) {
  Image* i = &image;
  return To<float>([i] { return i->fillAmount(); }, [i](const float& v) { i->SetFillAmount(v); },
                   end, duration)
      .SetTarget(image);
}

Tween ColorTo(Graphic& graphic, const Color& end, float duration) {
  Graphic* g = &graphic;
  return To<Color>([g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, end,
                   duration)
      .SetTarget(graphic);
}

// Writes the same alpha that ColorTo writes as part of the colour, so with both running on one
// graphic the later write of a frame wins.
Tween Fade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  return To<float>([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, endAlpha,
                   duration)
      .SetTarget(graphic);
}

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  return To<float>([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, endAlpha,
                   duration)
      .SetTarget(group);
}

}  // namespace engine::tween
