#pragma once
// Climbing a truss tower on stamina (the climb game's player). The stick's
// forward axis climbs (forward up, back down); an idle stick climbs on at
// full speed with auto-climb on and hangs still with it off. Climbing up
// uses stamina, climbing down gives it back; when a climb's stamina runs out
// the player is tired (StaminaExhausted, then the "need to rest" toast) and
// climbs at kTiredSpeed until it has not climbed up for kRestSeconds. A
// rewarded stretch of unlimited stamina lasts kUnlimitedSeconds.
//
// The climb ends (CheckClimbEnd) above the top face of TrussBox, or at the
// bottom when the player stands on stable ground pulling down. Leaving at
// the top puts it 0.2 in front of and 0.01 above the top face, walking on at
// 1 unit per second.
//
// Climb speed = (m_baseClimbSpeed + bonus) x m_currentGlobalMultiplier: the
// wing bonus and the map multiplier are kept apart, so a multiplier of 0
// (and any later one) is exact. The lightning trail shows the decade of
// base + bonus: none below 10, trail 0 for 10-99, trail 1 for 100-999, ...

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/primitive_colliders.h"
#include "idle/states/climb_speed_receiver.h"
#include "idle/states/stamina_climb.h"
#include "idle/states/state_change_notifier.h"
#include "template/character/character_state.h"
#include "template/states/truss_climbing_state.h"

namespace idle {

class StaminaClimbState : public tmpl::CharacterState,
                          public IClimbSpeedReceiver,
                          public IStateChangeNotifier,
                          public IStaminaClimb {
 public:
  static constexpr float kTiredSpeed = 0.3f;
  static constexpr float kRestSeconds = 5.0f;
  static constexpr float kUnlimitedSeconds = 200.0f;
  static constexpr float kTooSlowSpeed = 0.1f;

  static inline const std::string NEED_TO_REST = "Out of stamina! Climb down to rest";
  static inline const std::string RESTED = "Rested! Climb on!";
  static inline const std::string TOO_SLOW = "Climb speed too low!";

  // Scene data.
  float m_climbSpeed = 10.0f;
  float m_baseClimbSpeed = 10.0f;
  float m_currentGlobalMultiplier = 1.0f;
  float m_maxStamina = 20.0f;
  std::string VerticalSpeedParameter = "VerticalSpeed";
  std::string IsBlimbingParameter = "IsClimbing";
  // One trail per decade of climb speed, and the object shown while climbing.
  std::vector<engine::Ref<engine::GameObject>> m_lightningTrails;
  engine::Ref<engine::GameObject> m_lightningParent;
  // Designer values that change nothing.
  float m_speedState = 0.0f;
  float m_speedStateMax = 0.0f;

  engine::BoxCollider* TrussBox() const { return trussBox_.Get(); }
  void SetTrussBox(engine::BoxCollider* box) { trussBox_ = engine::Ref<engine::BoxCollider>(box); }

  // Motor and controller callbacks.
  void ComputeRotation(engine::Quat&, float) override {}
  void BeforeMotorUpdate(float) override {}
  void OnEnter() override;
  void OnExit() override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void OnUpdate(float deltaTime) override;
  void AfterMotorUpdate(float deltaTime) override;

  void SetClimbBonus(float bonus) override;
  void SetGlobalMultiplier(float multiplier) override;
  engine::Event<bool>& OnStateChanged() override { return m_onStateChanged; }
  void SetAutoClimb(int value) override { autoClimb_ = value; }
  engine::Event<>& StaminaExhausted() override { return staminaExhausted_; }
  void GrantUnlimitedStamina() override;

  // The climb -> normal condition; sets the leave mode.
  bool CheckClimbEnd();
  void SetTired(bool tired, bool toast);
  void UpdateLightningTrails(float speed);

  // The climb -> climb jump condition.
  bool JumpRequested() const { return jumpRequest_; }

  tmpl::LadderState leaveMode() const { return leaveMode_; }
  float topHeight() const { return topHeight_; }
  float verticalInput() const { return verticalInput_; }
  float usedStamina() const { return usedStamina_; }
  float restTimer() const { return restTimer_; }
  float unlimitedTimeLeft() const { return unlimitedTimeLeft_; }
  bool isTired() const { return m_isTired; }
  bool unlimitedStamina() const { return m_unlimitedStamina; }
  int autoClimb() const { return autoClimb_; }
  float climbBonus() const { return climbBonus_; }
  int currentLightningTrail() const { return m_currentLightningTrails; }

 private:
  static void Toast(const std::string& text);

  engine::Vec3 moveInput_{0.0f};
  tmpl::LadderState leaveMode_ = tmpl::LadderState::CLIMBING;
  float verticalInput_ = 0.0f;
  bool jumpRequest_ = false;
  engine::Event<bool> m_onStateChanged;
  float usedStamina_ = 0.0f;
  float capacity_ = 0.0f;
  engine::Ref<engine::BoxCollider> trussBox_;
  engine::Event<> staminaExhausted_;
  int m_currentLightningTrails = -1;
  float topHeight_ = 0.0f;
  bool m_unlimitedStamina = false;
  bool m_isTired = false;
  float unlimitedTimeLeft_ = 0.0f;
  float restTimer_ = 0.0f;
  int autoClimb_ = 0;
  float climbBonus_ = 0.0f;
};

}  // namespace idle
