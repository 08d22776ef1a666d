/*
 * Screen points are turned into rays, cut with the rect's plane and then brought into its local
 * space; hit testing builds on that chain. The opposite way projects a world point to the screen.
 * Callers pass the camera themselves, except in ScreenCenter, which finds it through CameraFor.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vec2 screen, const UiCamera* camera,
                                                              Vec3& world) {
  Vec3 origin(screen, 0.0f);
  Vec3 direction(0.0f, 0.0f, 1.0f);
  if (camera) {
    // Two depths on the same pixel give the ray. The direction is not normalised, so distance
    // below counts multiples of it.
    origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    direction = camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - origin;
  }
  const Transform& t = rect.transform();
  const Vec3 normal = t.rotation() * Vec3Forward;
  const float denominator = glm::dot(normal, direction);
  // Near zero the ray runs along the plane and the division would blow up; world is left
  // unwritten.
  if (std::abs(denominator) < 1e-8f) return false;
  // May be negative, so a plane behind the ray's origin is hit too. Overlay example: screen (300,
  // 200) and an unrotated rect at z 5 give distance 5 and world (300, 200, 5).
  const float distance = glm::dot(normal, t.position() - origin) / denominator;
  world = origin + direction * distance;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vec2 screen, const UiCamera* camera,
                                                              Vec2& local) {
  Vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  const Vec3 p = rect.transform().InverseTransformPoint(world);
  local = {p.x, p.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const UiCamera* camera) {
  Vec2 local;
  // The order matters: local is only set when the conversion succeeds.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
         rect.rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const UiCamera* camera, const Vec3& world) {
  if (!camera) return {world.x, world.y};
  const Vec3 p = camera->WorldToScreenPoint(world);
  return {p.x, p.y};
}

const UiCamera* RectTransformUtility::CameraFor(const RectTransform& rect) {
  const Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
  return canvas ? canvas->EventCamera() : nullptr;
}

Vec2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
  // The centre differs from the pivot unless the pivot is 0.5, 0.5: size 100 x 40 with pivot 0, 0
  // has its centre at (50, 20).
  const Vec2 centre = rect.rect().center();
  return WorldToScreenPoint(CameraFor(rect), rect.transform().TransformPoint({centre, 0.0f}));
}

}  // namespace engine
