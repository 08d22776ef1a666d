/*
 * Turns a bot's level into the top stable speed of its movement state. Start applies the present
 * level and RandomizeSpeed draws a new one, both through Apply.
 */
#include "games/g67/g67_bot_speed.h"

#include "engine/core/log.h"

namespace g67 {

void G67_BotSpeed::Start() {
  if (!_normalMovement) engine::Log::Error(name(), "bot speed without a movement state");
  Apply();
}

void G67_BotSpeed::RandomizeSpeed() {
  G67_WaveRandom fallback;
  G67_WaveRandom& r = random ? *random : fallback;
  _currentSpeed = r.Range(kMinLevel, kMaxLevelExclusive);
  Apply();
}

void G67_BotSpeed::Apply() {
  // Without a movement state the level is kept but no speed is written.
  if (tmpl::NormalMovementState* normal = _normalMovement.Get()) {
    normal->MaxStableMoveSpeed = static_cast<float>(_currentSpeed) * kSpeedPerLevel;
  }
}

}  // namespace g67
