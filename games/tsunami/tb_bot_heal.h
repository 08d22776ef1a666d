#pragma once
// A bot's health in the tsunami run, in place of the 67 bots' G67_BotHeal:
// waves, not enemies, hit it. At its start the maximum (and the health) is
// drawn among 200 and 999.
//
// A wave contact (a collider whose object carries the wave tag) outside the
// hurt window ungrounds the motor for 0.1 s, adds (d.x x 15, 16, d.z x 15)
// to its base velocity, d the unit vector from the wave to the bot, and
// takes 10000 health.
//
// ChangeHealth(delta): health := min(max, health + delta); a negative delta
// outside the hurt window starts it (blood for 2 s, further waves ignored
// until the window's 2 s have run down); below 0 the bot dies (a bot at
// exactly 0 lives on): health 0, the graphic hidden for 2 s, then shown,
// the bot set back at checkpoint current map - 1 (0 without a world) with
// full health and a new random speed. From death until that respawn
// negative changes and waves are ignored, so one death runs one death
// routine.
//
// On a map change the bot picks its checkpoint (map 1: a draw among 0 to 7
// with 1 read as 0; another map: 1 on one draw in five, else 9 to 14); the
// respawn itself comes from the player's handler of the same event.
//
// Session trace: `game wave_hit character=<bot name>` per wave that hits.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/motor/character_motor.h"
#include "games/g67/g67_bot_speed.h"
#include "games/g67/g67_world.h"
#include "games/tsunami/gts_wave_launcher.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace tsunami {

class TB_BotHeal : public engine::Component {
 public:
  static constexpr int kMinHealth = 200;
  static constexpr int kMaxHealthExclusive = 1000;
  static constexpr int kWaveDamage = 10000;
  static constexpr float kHurtSeconds = 2.0f;
  static constexpr float kDeathSeconds = 2.0f;
  static constexpr float kUngroundSeconds = 0.1f;

  // Scene data.
  engine::Ref<tmpl::Parkour_CheckpointManager> _checkpointManager;
  engine::Ref<engine::GameObject> _graphic;
  engine::Ref<engine::GameObject> _bloodPartical;
  engine::Ref<g67::G67_World> m_world;  // G67_World's instance at the start when unset
  int m_health = 100;
  int _maxHeal = 100;  // drawn at the start
  float m_hurtTimer = kHurtSeconds;
  bool m_isHurt = false;
  float _knockbackForce = 15.0f;
  float _knockbackUpForce = 16.0f;
  engine::Ref<tmpl::CheckpointParticipant> _data;
  WaveRandom* random = nullptr;  // not owned; the default source when null

  void ChangeHealth(int delta);
  void OnMapChanged();
  // From death until the respawn.
  bool IsDead() const { return dead_; }
  // What a wave at `wave` adds to the base velocity of a bot at `bot`.
  engine::Vec3 Knockback(const engine::Vec3& bot, const engine::Vec3& wave) const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine HurtRoutine();
  engine::Routine DeathRoutine();
  int Range(int min, int maxExclusive);

  engine::Ref<engine::CharacterMotor> m_motor;
  engine::Ref<g67::G67_BotSpeed> m_botSpeed;
  engine::ScopedConnection mapChanged_;
  WaveRandom defaultRandom_;
  bool dead_ = false;
};

}  // namespace tsunami
