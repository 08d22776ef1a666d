/*
 * Each update advances both axes, blends an orbit from the vertical one, places the camera around
 * the follow target and then aims it. The noise is blended from the same vertical value, so shake
 * and orbit change together.
 */
#include "engine/camera/free_look_camera.h"

#include "engine/core/transform.h"

namespace engine {

FreeLookCamera::FreeLookCamera() {
  yAxis_.value = 0.5f;
  yAxis_.minValue = 0.0f;
  yAxis_.maxValue = 1.0f;
  yAxis_.wrap = false;
  yAxis_.maxSpeed = 2.0f;
  yAxis_.invertInput = true;  // finger or mouse up lowers the camera to look up
  yAxis_.inputAxisName = "Mouse Y";
  // The order must match the FreeLookRig values, which index this array: top, middle, bottom.
  rigs_[0] = {4.5f, 1.75f, {}};
  rigs_[1] = {2.5f, 3.0f, {}};
  rigs_[2] = {0.4f, 1.3f, {}};
}

void FreeLookCamera::SetNoiseAmplitudeGain(float gain) {
  for (auto& r : rigs_) r.noise.amplitudeGain = gain;
}

FreeLookOrbit FreeLookCamera::Blend(float y) const {
  const FreeLookOrbit& top = rigs_[0];
  const FreeLookOrbit& middle = rigs_[1];
  const FreeLookOrbit& bottom = rigs_[2];
  const auto mix = [](const FreeLookOrbit& a, const FreeLookOrbit& b, float t) {
    return FreeLookOrbit{Lerp(a.height, b.height, t), Lerp(a.radius, b.radius, t),
                         Lerp(a.noise, b.noise, t)};
  };
  y = Clamp01(y);
  // Each half of the range is stretched to 0..1. With the default rigs, y = 0.75 mixes middle and
  // top evenly: height 3.5, radius 2.375.
  return y < 0.5f ? mix(bottom, middle, y * 2.0f) : mix(middle, top, (y - 0.5f) * 2.0f);
}

CameraNoise FreeLookCamera::currentNoise() const {
  return Blend(yAxis_.value).noise;
}

CameraState FreeLookCamera::ComputeRawState(float deltaTime) {
  xAxis_.Update(deltaTime);
  yAxis_.Update(deltaTime);

  CameraState s;
  s.position = transform().position();
  s.rotation = transform().rotation();
  Transform* target = follow();
  if (target) {
    const FreeLookOrbit orbit = Blend(yAxis_.value);
    const Quat heading = AngleAxis(xAxis_.value, Vec3Up);
    // The heading turns about world up, so it swings the radius around the target and leaves the
    // height alone.
    s.position = target->position() + heading * Vec3(0.0f, orbit.height, -orbit.radius);
  }
  Transform* aimTarget = lookAt() ? lookAt() : target;
  if (aimTarget) {
    const Vec3 direction = aimTarget->position() - s.position;
    // When camera and target coincide there is no direction to look in, so the transform's
    // rotation stays.
    if (SqrMagnitude(direction) > kNormalizeEpsilon * kNormalizeEpsilon) {
      s.rotation = LookRotation(direction, Vec3Up);
    }
  }
  return s;
}

}  // namespace engine
