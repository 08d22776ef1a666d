/*
 * Draws a scrolling line from the player to the current step's target. OnStepBegin shows the line,
 * lets the subclass choose a target and draws at once; Update then follows both ends until
 * OnStepEnd drops the target. The start point and flat targets share one line height, which Init
 * takes from the player.
 */
#include "gameplay/tutorial/pelmo_direction.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"

namespace gameplay {

void Pelmo_Direction::Init() {
  const engine::GameObject* p = player.Get();
  if (!p) {
    engine::Log::Error(name(), "direction line has no player; it stays at height {}", lineHeight_);
    return;
  }
  // Read once, so the line does not rise when the player later jumps: a player at y 1.0 here gives
  // 1.1.
  lineHeight_ = p->transform().position().y + 0.1f;
}

void Pelmo_Direction::OnStepBegin() {
  isActive_ = true;
  if (engine::LineRenderer* renderer = line.Get()) renderer->gameObject().SetActive(true);
  // The target has to be chosen before DrawNow, which logs an error without one.
  SelectTarget();
  DrawNow();
}

void Pelmo_Direction::OnStepEnd() {
  target_.Reset();
  isActive_ = false;
  if (engine::LineRenderer* renderer = line.Get()) renderer->gameObject().SetActive(false);
}

void Pelmo_Direction::DrawNow() {
  const engine::GameObject* t = target_.Get();
  if (!t) {
    engine::Log::Error(name(), "direction line has no target to point at");
    return;
  }
  engine::LineRenderer* renderer = line.Get();
  if (!renderer) return;
  const engine::Vec3 to = TargetPoint(*t);
  SetPoints(*renderer, &to);
  renderer->SetEnabled(true);
}

void Pelmo_Direction::Update() {
  engine::LineRenderer* renderer = line.Get();
  // While the renderer is off during an active step, following and scrolling both halt; DrawNow
  // switches it on again.
  if (!renderer || (isActive_ && !renderer->enabled())) return;
  const engine::GameObject* t = target_.Get();
  if (!t) {
    SetPoints(*renderer, nullptr);
    return;
  }
  const engine::Vec3 to = TargetPoint(*t);
  SetPoints(*renderer, &to);
  // Accumulates over frames and is not reset between steps: at speed 1 and frames of 0.02 s it
  // goes 0, -0.02, -0.04.
  offset_ -= engine::Time::deltaTime() * speed;
  renderer->material().SetTextureOffset(engine::kMainTextureProperty, {offset_, 0.0f});
}

engine::Vec3 Pelmo_Direction::TargetPoint(const engine::GameObject& t) const {
  const engine::Vec3 at = t.transform().position();
  // With line height 0.51, a target at (3, 2, 5) gives (3, 0.51, 5) when flat and (3, 2, 5)
  // otherwise.
  return {at.x, flatTarget ? lineHeight_ : at.y, at.z};
}

void Pelmo_Direction::SetPoints(engine::LineRenderer& renderer, const engine::Vec3* to) {
  // Points 0 and 1 must exist before they are set; a line that has more keeps them untouched.
  if (renderer.positionCount() < 2) renderer.SetPositionCount(2);
  // Without a player the start stays where it was.
  if (const engine::GameObject* p = player.Get()) {
    const engine::Vec3 at = p->transform().position();
    renderer.SetPosition(0, {at.x, lineHeight_, at.z});
  }
  if (to) renderer.SetPosition(1, *to);
}

}  // namespace gameplay
