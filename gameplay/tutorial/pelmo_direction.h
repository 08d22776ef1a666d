#pragma once
// The tutorial's guide line on the ground, from the player to the current
// step's target, with a texture that scrolls toward the target. A game's
// subclass picks the target of each step (SelectTarget).
//
// Every frame (unless the line is active with its renderer switched off)
// point 0 follows the player at the line height; while there is a target,
// point 1 follows it (at the line height with flatTarget, else at the
// target's own height) and the first material's main texture offset moves
// by -frame time x speed.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/line_renderer.h"
#include "gameplay/tutorial/tutorial_step_handler.h"

namespace gameplay {

class Pelmo_Direction : public engine::Component, public ITutorialStepHandler, public IPickerItem {
 public:
  // The line height: 0.1 above the player's feet.
  virtual void Init();
  // Sets the target for the current step (or none).
  virtual void SelectTarget() = 0;

  bool IsActive() const override { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }
  // Activates the line, selects the target and draws.
  void OnStepBegin() override;
  // Drops the target and hides the line.
  void OnStepEnd() override;
  void OnTutorialDone() override {}
  bool ShowInPicker() const override { return false; }

  // Places both points and switches the renderer on; without a target it
  // logs an error and leaves the line as it is.
  void DrawNow();

  engine::GameObject* target() const { return target_.Get(); }
  void SetTarget(engine::GameObject* target) { target_ = engine::Ref<engine::GameObject>(target); }
  float lineHeight() const { return lineHeight_; }
  float scrollOffset() const { return offset_; }

  void Update() override;

  float speed = 1.0f;  // texture scroll, texture lengths per second
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::GameObject> player;
  bool flatTarget = false;

 protected:
  void SetLineHeight(float height) { lineHeight_ = height; }

 private:
  engine::Vec3 TargetPoint(const engine::GameObject& target) const;
  // Point 0 at the player, and point 1 when given.
  void SetPoints(engine::LineRenderer& renderer, const engine::Vec3* to);

  engine::Ref<engine::GameObject> target_;
  float lineHeight_ = 0.51f;
  float offset_ = 0.0f;
  bool isActive_ = false;
};

}  // namespace gameplay
