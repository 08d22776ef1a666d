#pragma once
// Conversions between screen points, world points and the local space of a
// rect. A null camera means an overlay canvas, whose world x, y are screen
// pixels; otherwise the camera the rect's canvas is seen through.

#include "engine/math/math.h"

namespace engine {

class RectTransform;
class UiCamera;

class RectTransformUtility {
 public:
  // Where the ray through the screen point meets the plane of the rect;
  // false when the ray runs along the plane.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                 const UiCamera* camera, Vec3& world);
  // The same point in the rect's local space (the pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                 const UiCamera* camera, Vec2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                           const UiCamera* camera);
  static Vec2 WorldToScreenPoint(const UiCamera* camera, const Vec3& world);

  // The camera the rect's canvas is seen through (nullptr for overlay
  // canvases and for rects outside any canvas).
  static const UiCamera* CameraFor(const RectTransform& rect);
  // The screen point at the centre of the rect.
  static Vec2 ScreenCenter(const RectTransform& rect);
};

}  // namespace engine
