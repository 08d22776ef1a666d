/*
 * Keeps two walls cycling by chained callbacks: Close records the start positions and moves the
 * walls in, its right-hand tween calls Open, and Open's right-hand tween calls Close again. Open
 * therefore relies on the positions recorded by the Close before it.
 */
#include "gameplay/props/closing_walls.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"

namespace gameplay {

void ClosingWalls::Start() {
  if (!leftWall || !rightWall) {
    engine::Log::Error("ClosingWalls", "'{}' needs both walls; they stay where they are",
                       gameObject().name());
    return;
  }
  Close();
}

void ClosingWalls::Close() {
  engine::GameObject* left = leftWall.Get();
  engine::GameObject* right = rightWall.Get();
  if (!left || !right) return;
  ++loops_;
  leftStart_ = left->transform().localPosition();
  rightStart_ = right->transform().localPosition();
  // With the default distance of 5, walls at local x -6 and 6 close to -1 and 1.
  const engine::Vec3 step(moveDistance, 0.0f, 0.0f);
  left_ = engine::tween::LocalMove(left->transform(), leftStart_ + step, closeDuration);
  // Only this tween carries the callback: both last equally long, and a callback on each would
  // start two chains.
  right_ = engine::tween::LocalMove(right->transform(), rightStart_ - step, closeDuration)
               .OnComplete([this] { Open(); });
}

void ClosingWalls::Open() {
  engine::GameObject* left = leftWall.Get();
  engine::GameObject* right = rightWall.Get();
  if (!left || !right) return;
  left_ = engine::tween::LocalMove(left->transform(), leftStart_, openDuration);
  right_ =
      engine::tween::LocalMove(right->transform(), rightStart_, openDuration).OnComplete([this] {
        Close();
      });
}

void ClosingWalls::OnDestroy() {
  // Their callbacks hold this component.
  left_.Kill();
  right_.Kill();
}

}  // namespace gameplay
