#pragma once
// Small components that run a designer's tween on their own transform: a
// base that decides when to play (on creation, on every enable) and stops
// the tween when switched off, and the local-position and local-rotation
// players. TweenReplayOnEnable replays another player on every enable.
//
// When created: PlayAtAwake plays unless a tween of the player is alive.
// When enabled (also right after creation): with PlayOnEnable false the
// tween restarts every time; with it true it plays only when none of the
// player's tweens is alive. When disabled: the tween is stopped. The tween
// ends with the object.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "gameplay/props/vector_tween_setting.h"

namespace gameplay {

struct BaseTweenPlayerSettings {
  bool PlayAtAwake = false;
  bool PlayOnEnable = false;
  bool operator==(const BaseTweenPlayerSettings&) const = default;
};

class BaseTweenPlayer : public engine::Component, public BaseTweenPlayerSettings {
 public:
  using Settings = BaseTweenPlayerSettings;
  const Settings& settings() const { return *this; }

  BaseTweenPlayer() = default;
  // Copies the settings, not the running tween.
  BaseTweenPlayer(const BaseTweenPlayer& other)
      : engine::Component(other), BaseTweenPlayerSettings(other) {}

  // Stops the running tween and starts the player's tween again.
  virtual void Play() = 0;

  const engine::Tween& tween() const { return tween_; }
  bool IsTweenAlive() const { return tween_.IsActive(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Stops the running tween and keeps `next` as the player's tween.
  void Replace(engine::Tween next);

 private:
  engine::Tween tween_;
};

class LocalPositionTweenPlayer : public BaseTweenPlayer {
 public:
  VectorTweenSetting m_setting;
  void Play() override;
};

// m_setting's values are Euler angles in degrees.
class LocalRotationTweenPlayer : public BaseTweenPlayer {
 public:
  VectorTweenSetting m_setting;
  void Play() override;
};

// Calls Play on m_tween every time this component is enabled, from its
// first enable on.
class TweenReplayOnEnable : public engine::Component {
 public:
  engine::Ref<BaseTweenPlayer> m_tween;

  void Awake() override { ready_ = true; }
  void OnEnable() override;

 private:
  bool ready_ = false;
};

}  // namespace gameplay
