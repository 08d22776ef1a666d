#pragma once
// A 67 bot's ground speed: a level times 0.3. Before the first frame the
// level is _currentSpeed (20: speed 6); RandomizeSpeed draws a new whole
// level from 20 to 149 (speeds 6 to 44.7) and leaves the air speed alone.
// The draws come from `random` (the engine's Random when none).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "games/g67/g67_enemy_manager.h"
#include "template/states/normal_movement_state.h"

namespace g67 {

class G67_BotSpeed : public engine::Component {
 public:
  void Start() override;
  void RandomizeSpeed();

  engine::Ref<tmpl::NormalMovementState> _normalMovement;
  int _currentSpeed = 20;
  G67_WaveRandom* random = nullptr;

  static constexpr float kSpeedPerLevel = 0.3f;
  static constexpr int kMinLevel = 20;
  static constexpr int kMaxLevelExclusive = 150;

 private:
  void Apply();
};

}  // namespace g67
