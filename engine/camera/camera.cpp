/*
 * Converts points between world, camera, viewport and screen space, and builds matching rays,
 * frustum planes and matrices. The projections share HalfExtent, which reads the lens and screen
 * size anew on each call, so a resize or a moved transform shows at the next call. Enabling the
 * camera registers it with the CameraSystem, which Main asks for the main camera.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kMinNear = 1e-4f;

// Avoids a division by zero for points in the camera's own plane.
float SafeDepth(float z) {
  // Keeps the sign, so a point just behind the plane stays behind it.
  if (std::fabs(z) >= 1e-7f) return z;
  return z < 0.0f ? -1e-7f : 1e-7f;
}

}  // namespace

// Null without a current runtime or a camera system, so callers must check the result.
Camera* Camera::Main() {
  Runtime* runtime = Runtime::Current();
  CameraSystem* system = runtime ? runtime->FindService<CameraSystem>() : nullptr;
  return system ? system->MainCamera() : nullptr;
}

void Camera::SetFieldOfView(float degrees) {
  lens_.fieldOfView = Clamp(degrees, 1e-3f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // Near is settled first because far is limited against the clamped value: (0, 0) becomes near
  // 0.0001 and far 0.0002.
  lens_.nearClipPlane = std::max(kMinNear, nearPlane);
  lens_.farClipPlane = std::max(lens_.nearClipPlane + kMinNear, farPlane);
}

void Camera::SetOrthographicSize(float halfHeight) {
  lens_.orthographicSize = std::max(1e-4f, halfHeight);
}

// Goes through the setters so that a whole lens, such as the blended one from CameraBrain, meets
// the same limits as single values.
void Camera::SetLens(const CameraLens& lens) {
  lens_.orthographic = lens.orthographic;
  SetFieldOfView(lens.fieldOfView);
  SetClipPlanes(lens.nearClipPlane, lens.farClipPlane);
  SetOrthographicSize(lens.orthographicSize);
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
int Camera::pixelWidth() const {
  return Screen::width();
}
int Camera::pixelHeight() const {
  return Screen::height();
}

// At 60 degrees the half height is tan(30°), about 0.577, and on a 16:9 screen the half width is
// about 1.026. An orthographic size of 5 gives 5 and about 8.89.
Vec2 Camera::HalfExtent() const {
  const float halfHeight =
      lens_.orthographic ? lens_.orthographicSize : std::tan(lens_.fieldOfView * 0.5f * kDeg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::CameraToWorld(const Vec3& local) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vec3 Camera::WorldToCamera(const Vec3& world) const {
  const Transform& t = transform();
  // Undoes CameraToWorld in reverse order: the position comes off first, then the rotation.
  return glm::inverse(t.rotation()) * (world - t.position());
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 c = WorldToCamera(world);
  const Vec2 half = HalfExtent();
  // In perspective the view widens with depth: with a half height of 1, a point at y = 1, z = 2
  // lands at viewport y 0.75. Behind the camera z is negative and mirrors x and y, so check the
  // returned z before using them.
  const float scale = lens_.orthographic ? 1.0f : SafeDepth(c.z);
  return {0.5f + 0.5f * c.x / (half.x * scale), 0.5f + 0.5f * c.y / (half.y * scale), c.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const Vec2 half = HalfExtent();
  // In perspective a z of 0 collapses every viewport point onto the camera's position, so callers
  // must pass a real depth.
  const float scale = lens_.orthographic ? 1.0f : viewport.z;
  const Vec3 c{(viewport.x - 0.5f) * 2.0f * half.x * scale,
               (viewport.y - 0.5f) * 2.0f * half.y * scale, viewport.z};
  return CameraToWorld(c);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
          screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()),
          viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  const Vec2 half = HalfExtent();
  const Vec2 offset{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y};
  const Quat rotation = transform().rotation();
  const float n = lens_.nearClipPlane;
  // Orthographic rays are parallel and differ only in their start; perspective rays fan out from
  // the camera's position.
  if (lens_.orthographic) {
    return {CameraToWorld({offset.x, offset.y, n}), glm::normalize(rotation * Vec3Forward)};
  }
  // This point lies at depth 1, so multiplying it by n puts the start on the near plane.
  const Vec3 local{offset.x, offset.y, 1.0f};
  return {CameraToWorld(local * n), glm::normalize(rotation * local)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  const Vec3 v = ScreenToViewportPoint({screen, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

FrustumPlanes Camera::CalculateFrustumPlanes() const {
  const Vec2 half = HalfExtent();
  const float n = lens_.nearClipPlane;
  const float f = lens_.farClipPlane;
  // Camera-space planes with inward normals: dot(normal, p) + distance >= 0 inside.
  FrustumPlanes local;
  if (lens_.orthographic) {
    local = {Plane{{1, 0, 0}, half.x},  Plane{{-1, 0, 0}, half.x}, Plane{{0, 1, 0}, half.y},
             Plane{{0, -1, 0}, half.y}, Plane{{0, 0, 1}, -n},      Plane{{0, 0, -1}, f}};
  } else {
    // The four side planes pass through the camera's position, hence distance 0. For the left one,
    // the edge point (-half.x, 0, 1) gives -half.x + half.x = 0.
    local = {Plane{glm::normalize(Vec3(1, 0, half.x)), 0.0f},
             Plane{glm::normalize(Vec3(-1, 0, half.x)), 0.0f},
             Plane{glm::normalize(Vec3(0, 1, half.y)), 0.0f},
             Plane{glm::normalize(Vec3(0, -1, half.y)), 0.0f},
             Plane{{0, 0, 1}, -n},
             Plane{{0, 0, -1}, f}};
  }
  const Quat rotation = transform().rotation();
  FrustumPlanes world;
  for (std::size_t i = 0; i < local.size(); ++i) {
    const Vec3 normal = rotation * local[i].normal;
    // With a unit normal, -normal * distance is a point on the plane; for the near plane it is (0,
    // 0, n). It moves with the camera's pose, while the normal only rotates.
    const Vec3 point = CameraToWorld(-local[i].normal * local[i].distance);
    world[i] = Plane::FromNormalAndPoint(normal, point);
  }
  return world;
}

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const Mat4 cameraToWorld =
      glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
  const Vec2 half = HalfExtent();
  const float n = lens_.nearClipPlane;
  const float f = lens_.farClipPlane;
  Mat4 m(0.0f);
  if (lens_.orthographic) {
    m[0][0] = 1.0f / half.x;
    m[1][1] = 1.0f / half.y;
    // Maps depth linearly: z = n gives -1 and z = f gives 1.
    m[2][2] = 2.0f / (f - n);
    m[3][2] = -(f + n) / (f - n);
    m[3][3] = 1.0f;
  } else {
    // Perspective divide by +z (the camera looks along +z).
    m[0][0] = 1.0f / half.x;
    m[1][1] = 1.0f / half.y;
    m[2][2] = (f + n) / (f - n);
    // glm indexes column first, so this copies z into w for the divide. With n = 1 and f = 3, z =
    // 1 gives (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1.
    m[2][3] = 1.0f;
    m[3][2] = -2.0f * f * n / (f - n);
  }
  return m;
}

void Camera::OnEnable() {
  gameObject().runtime().Service<CameraSystem>().AddCamera(*this);
}

void Camera::OnDisable() {
  // Does nothing if the runtime has no camera system.
  if (auto* system = gameObject().runtime().FindService<CameraSystem>())
    system->RemoveCamera(*this);
}

}  // namespace engine
