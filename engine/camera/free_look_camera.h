#pragma once
// Third-person camera orbiting its follow target on three rigs (top,
// middle, bottom). The horizontal axis is the heading in degrees about
// world up (wrapping in [-180, 180)); the vertical axis runs from 0 (bottom
// rig) through 0.5 (middle) to 1 (top) and picks the height and radius
// between the rigs. It looks at the look-at target (the follow target when
// none). Each rig carries its own noise, blended the same way.

#include <array>

#include "engine/camera/camera_axis.h"
#include "engine/camera/virtual_camera_base.h"

namespace engine {

enum class FreeLookRig { Top = 0, Middle = 1, Bottom = 2 };

struct FreeLookOrbit {
  float height = 2.5f;
  float radius = 3.0f;
  CameraNoise noise;
};

class FreeLookCamera : public VirtualCameraBase {
 public:
  FreeLookCamera();

  CameraAxis& xAxis() { return xAxis_; }
  CameraAxis& yAxis() { return yAxis_; }
  const CameraAxis& xAxis() const { return xAxis_; }
  const CameraAxis& yAxis() const { return yAxis_; }
  FreeLookOrbit& rig(FreeLookRig which) { return rigs_[static_cast<std::size_t>(which)]; }
  const FreeLookOrbit& rig(FreeLookRig which) const {
    return rigs_[static_cast<std::size_t>(which)];
  }
  // Noise of all three rigs (what a shake sets).
  void SetNoiseAmplitudeGain(float gain);

 protected:
  CameraState ComputeRawState(float deltaTime) override;
  CameraNoise currentNoise() const override;

 private:
  // Height, radius and noise for a vertical value in [0, 1].
  FreeLookOrbit Blend(float y) const;

  CameraAxis xAxis_ = CameraAxis::Heading("Mouse X");
  CameraAxis yAxis_;
  std::array<FreeLookOrbit, 3> rigs_;
};

}  // namespace engine
