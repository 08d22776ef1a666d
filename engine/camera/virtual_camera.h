#pragma once
// A virtual camera built from a body (where it stands) and an aim (where it
// looks), with optional noise.
//
// Bodies:
//   None     stays at its own transform's position.
//   Framing  follow camera: the follow target's position plus the tracked
//            object offset, then cameraDistance back along the view
//            direction (0.01 is a first-person view, larger pulls back).
//   Orbit    look-around: the follow target's position plus followOffset
//            turned by the horizontal axis value (degrees about world up).
// Aims:
//   None     keeps its own transform's rotation (Orbit: faces the heading).
//   LookAt   looks at the look-at target (the follow target when none).
//   Pov      point of view: pitch from the vertical axis value (clamped),
//            yaw from the horizontal axis value (wrapping), in degrees.
// Without a follow target a body stays where it is.

#include "engine/camera/camera_axis.h"
#include "engine/camera/virtual_camera_base.h"

namespace engine {

enum class CameraBody { None, Framing, Orbit };
enum class CameraAim { None, LookAt, Pov };

struct FramingBody {
  float cameraDistance = 10.0f;
  Vec3 trackedObjectOffset{0.0f};
  // Seconds to catch up with the target (0: at once).
  float damping = 0.0f;
};

struct OrbitBody {
  Vec3 followOffset{0.0f, 2.0f, -6.0f};
  CameraAxis horizontalAxis = CameraAxis::Heading("Mouse X");
};

struct PovAim {
  CameraAxis horizontalAxis = CameraAxis::Heading("Mouse X");
  CameraAxis verticalAxis = CameraAxis::Pitch("Mouse Y", -70.0f, 70.0f);
};

struct LookAtAim {
  Vec3 trackedObjectOffset{0.0f};
};

class VirtualCamera : public VirtualCameraBase {
 public:
  CameraBody body() const { return body_; }
  void SetBody(CameraBody body) { body_ = body; }
  CameraAim aim() const { return aim_; }
  void SetAim(CameraAim aim) { aim_ = aim; }

  FramingBody& framing() { return framing_; }
  OrbitBody& orbit() { return orbit_; }
  PovAim& pov() { return pov_; }
  LookAtAim& lookAtAim() { return lookAtAim_; }
  CameraNoise& noise() { return noise_; }
  const FramingBody& framing() const { return framing_; }
  const OrbitBody& orbit() const { return orbit_; }
  const PovAim& pov() const { return pov_; }
  const CameraNoise& noise() const { return noise_; }

 protected:
  CameraState ComputeRawState(float deltaTime) override;
  CameraNoise currentNoise() const override { return noise_; }

 private:
  Vec3 FramingPosition(const Quat& rotation, float deltaTime);

  CameraBody body_ = CameraBody::None;
  CameraAim aim_ = CameraAim::None;
  FramingBody framing_;
  OrbitBody orbit_;
  PovAim pov_;
  LookAtAim lookAtAim_;
  CameraNoise noise_;
  Vec3 dampedTarget_{0.0f};
};

}  // namespace engine
