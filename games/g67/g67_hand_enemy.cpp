/*
 * Swings the hand by one endless routine that starts a tween, waits and flips the direction.
 */
#include "games/g67/g67_hand_enemy.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"

namespace g67 {

// Read once, so enabling the hand again keeps the same centre.
void G67_HandEnemy::Awake() { startZ_ = transform().localPosition().z; }

void G67_HandEnemy::OnEnable() { cycle_ = StartRoutine(CycleRoutine()); }

void G67_HandEnemy::OnDisable() {
  StopRoutine(cycle_);
  move_.Kill();
}

void G67_HandEnemy::MoveDown() { MoveTo(startZ_ - distance); }
void G67_HandEnemy::MoveUp() { MoveTo(startZ_ + distance); }

void G67_HandEnemy::MoveTo(float z) {
  move_.Kill();
  move_ = engine::tween::LocalMoveZ(transform(), z, moveTime)
              .SetEase(engine::Ease::Linear)
              .SetLink(gameObject());
}

engine::Routine G67_HandEnemy::CycleRoutine() {
  bool nextDown = down;
  for (;;) {
    if (nextDown) {
      MoveDown();
    } else {
      MoveUp();
    }
    nextDown = !nextDown;
    // The wait counts from the tween's start: 0.5 + 0.1 = 0.6 s a move, 0.1 s of it at rest.
    co_await engine::WaitForSeconds{moveTime + waitTime};
  }
}

}  // namespace g67
