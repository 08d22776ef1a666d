#pragma once
// A 67 bot's health. Before the first frame the maximum (and the health)
// is drawn from 200 to 999. An enemy touch (ignored in the hurt window)
// knocks the bot back 15 sideways and 16 up (no sound, no shake, no shield
// test) and takes the enemy's damage. ChangeHealth(delta): health :=
// min(max, health + delta); a negative delta outside the hurt window starts
// it (blood for 2 s); below 0 the bot dies (a bot at exactly 0 lives on):
// hidden for 2 s, then back at checkpoint current map - 1 with full health
// and a new random speed. From death until that respawn negative changes
// are ignored, so one death runs one death routine.
//
// On a map switch the bot picks its checkpoint (map 1: 0 or 2 to 7; map 2:
// 1 or 9 to 14); the respawn itself comes from the player's handler.
//
// Session trace: `game death enemy bot=<name>`, `game respawn bot=<name>`.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/motor/character_motor.h"
#include "games/g67/g67_bot_speed.h"
#include "games/g67/g67_enemy_manager.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace g67 {

class G67_BotHeal : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void ChangeHealth(int delta);
  void OnMapChanged();
  bool IsDead() const { return dead_; }
  // The knock-back of a bot at `bot` touched by an enemy at `enemy`.
  glm::vec3 Knockback(const glm::vec3& bot, const glm::vec3& enemy) const;

  engine::Ref<tmpl::Parkour_CheckpointManager> _checkpointManager;
  engine::Ref<engine::GameObject> _graphic;
  engine::Ref<engine::GameObject> _bloodPartical;
  engine::Ref<tmpl::CheckpointParticipant> _data;
  int currentHealth = 100;
  int _maxHeal = 100;
  float hurtTimer = 2.0f;
  bool isHurt = false;
  float _knockbackForce = 15.0f;
  float _knockbackUpForce = 16.0f;
  G67_WaveRandom* random = nullptr;

  static constexpr int kMinHealth = 200;
  static constexpr int kMaxHealthExclusive = 1000;
  static constexpr float kHurtSeconds = 2.0f;
  static constexpr float kDeathSeconds = 2.0f;
  static constexpr float kUngroundSeconds = 0.1f;

 private:
  engine::Routine HurtRoutine();
  engine::Routine DeathRoutine();
  int Range(int min, int maxExclusive);
  void Trace(std::string_view event, std::string_view value) const;

  engine::Ref<engine::CharacterMotor> motor_;
  engine::Ref<G67_BotSpeed> speed_;
  engine::ScopedConnection mapChanged_;
  bool dead_ = false;
};

}  // namespace g67
