#pragma once
// Tween shortcuts for the UI.
//
// Rect tweens (anchored position, size, rotation) have the rect's Transform
// as their target, like the transform tweens, so tween::Kill(&rt.transform())
// stops a panel's moves, scales and slides together. Graphic and group
// tweens have the graphic or group as their target. Every tween ends
// without callbacks once its target is destroyed.

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

Tween AnchorPos(RectTransform& rect, Vec2 end, float duration);
Tween AnchorPosX(RectTransform& rect, float end, float duration);
Tween AnchorPosY(RectTransform& rect, float end, float duration);
Tween SizeDelta(RectTransform& rect, Vec2 end, float duration);
// Local rotation about the rect's z axis, in degrees as given (0 -> 360
// turns once fully).
Tween LocalRotateZ(RectTransform& rect, float endDegrees, float duration);

Tween FillAmount(Image& image, float end, float duration);
Tween ColorTo(Graphic& graphic, const Color& end, float duration);
// The alpha of an image's or a text's colour.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);

}  // namespace tween
}  // namespace engine
