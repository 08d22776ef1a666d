#pragma once
// Shakes the follow camera: Shake(a, t) sets the noise gain of its three
// rigs to a for t seconds of game time, then back to 0.

#include "engine/camera/free_look_camera.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace g67 {

class G67_CameraShake : public engine::SingletonComponent<G67_CameraShake> {
 public:
  engine::Ref<engine::FreeLookCamera> _freeLook;  // this object's when unset

  void Shake(float amplitude, float seconds);
  float remaining() const { return remaining_; }

  void Start() override;
  void Update() override;

 private:
  void SetGain(float gain);

  float remaining_ = 0.0f;
};

}  // namespace g67
