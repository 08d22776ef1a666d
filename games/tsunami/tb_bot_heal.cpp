/*
 * Gives a bot health that waves take away, with a short hurt window after a hit and a timed
 * respawn after death. A wave's trigger pushes the bot and calls ChangeHealth, which starts the
 * hurt and death routines. Two flags gate this: m_isHurt, cleared by Update, and dead_, cleared at
 * the end of DeathRoutine; while either is set, waves are ignored. Separately, each map change
 * draws a new checkpoint id.
 */
#include "games/tsunami/tb_bot_heal.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "frame/trace/game_trace.h"
#include "games/tsunami/gts_tsunami.h"

namespace tsunami {

int TB_BotHeal::Range(int min, int maxExclusive) { return (random ? *random : defaultRandom_).Range(min, maxExclusive); }

void TB_BotHeal::Start() {
  // Both fields get the same draw, so the bot starts at full health and respawns with that same
  // maximum.
  m_health = _maxHeal = Range(kMinHealth, kMaxHealthExclusive);
  const std::string& who = gameObject().name();
  // A missing part is only reported; the routines test each reference again before using it.
  if (!_checkpointManager) engine::Log::Error(who, "bot without a checkpoint manager");
  if (!_graphic) engine::Log::Error(who, "bot without a graphic");
  if (!_bloodPartical) engine::Log::Error(who, "bot without a blood effect");
  if (!_data) engine::Log::Error(who, "bot without a checkpoint record");
  if (!m_world) m_world = engine::Ref<g67::G67_World>(g67::G67_World::Instance());
  m_motor = gameObject().GetComponent<engine::CharacterMotor>();
  m_botSpeed = gameObject().GetComponent<g67::G67_BotSpeed>();
}

// The world's event is static: the bot listens whether or not the world
// has been made yet.
void TB_BotHeal::OnEnable() { mapChanged_ = g67::G67_World::MapChangedEvent.Connect([this] { OnMapChanged(); }); }

void TB_BotHeal::OnDisable() { mapChanged_.Disconnect(); }

void TB_BotHeal::Update() {
  if (!m_isHurt) return;
  m_hurtTimer -= engine::Time::deltaTime();
  if (m_hurtTimer <= 0.0f) {
    m_isHurt = false;
    // The timer is rearmed when the window ends, not when a hit lands, so it is ready for the next
    // hit.
    m_hurtTimer = kHurtSeconds;
  }
}

// The direction is normalised in three dimensions before its height is replaced by the fixed
// upward force. An offset of (3, 0, 4) has length 5 and pushes by 0.6 and 0.8 of _knockbackForce;
// a height difference weakens the sideways push. If both positions coincide, only the upward part
// remains.
engine::Vec3 TB_BotHeal::Knockback(const engine::Vec3& bot, const engine::Vec3& wave) const {
  engine::Vec3 d = bot - wave;
  const float length = glm::length(d);
  d = length > 0.00001f ? d / length : engine::Vec3(0.0f);
  return {d.x * _knockbackForce, _knockbackUpForce, d.z * _knockbackForce};
}

void TB_BotHeal::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& wave = other.gameObject();
  if (!wave.CompareTag(kWaveTag) || m_isHurt || dead_) return;
  if (engine::CharacterMotor* motor = m_motor.Get()) {
    // The motor is released from the ground first, so that the upward velocity can lift the bot.
    motor->ForceUnground(kUngroundSeconds);
    motor->SetBaseVelocity(motor->baseVelocity() + Knockback(transform().position(), wave.transform().position()));
  }
  if (frame::GameTrace::IsOpen()) frame::GameTrace::Write("wave_hit", "character=" + gameObject().name());
  ChangeHealth(-kWaveDamage);
}

void TB_BotHeal::ChangeHealth(int delta) {
  // A dead bot waits for its respawn: a further hit would start a second death.
  if (delta < 0 && dead_) return;
  // Healing stops at the maximum: 8 of 10 plus 5 gives 10.
  m_health = std::min(_maxHeal, m_health + delta);
  if (delta < 0 && !m_isHurt) {
    StartRoutine(HurtRoutine());
    m_isHurt = true;
  }
  // Death needs health below zero: 5 minus 5 leaves the bot alive at 0, and the next loss kills
  // it.
  if (m_health >= 0) return;
  dead_ = true;
  m_health = 0;
  StartRoutine(DeathRoutine());
}

engine::Routine TB_BotHeal::HurtRoutine() {
  if (engine::GameObject* blood = _bloodPartical.Get()) blood->SetActive(true);
  co_await engine::WaitForSeconds{kHurtSeconds};
  if (engine::GameObject* blood = _bloodPartical.Get()) blood->SetActive(false);
}

engine::Routine TB_BotHeal::DeathRoutine() {
  if (engine::GameObject* graphic = _graphic.Get()) graphic->SetActive(false);
  // The references are fetched again after this wait because their objects may have gone
  // meanwhile.
  co_await engine::WaitForSeconds{kDeathSeconds};
  if (engine::GameObject* graphic = _graphic.Get()) graphic->SetActive(true);
  const g67::G67_World* world = m_world.Get();
  // Maps count from 1 and checkpoint indices from 0, so map 3 gives index 2; without a world the
  // index is 0.
  const int index = world ? world->CurrentMap() - 1 : 0;
  tmpl::Parkour_CheckpointManager* checkpoints = _checkpointManager.Get();
  tmpl::CheckpointParticipant* data = _data.Get();
  if (checkpoints && data) checkpoints->SetCheckpoint(*data, index);
  m_health = _maxHeal;
  if (g67::G67_BotSpeed* speed = m_botSpeed.Get()) speed->RandomizeSpeed();
  // Cleared last, so the bot can be hurt again only once its checkpoint, health and speed are
  // renewed.
  dead_ = false;
}

void TB_BotHeal::OnMapChanged() {
  // The event can arrive before Start has filled m_world, hence the fallback to the instance.
  const g67::G67_World* world = m_world ? m_world.Get() : g67::G67_World::Instance();
  if (!world) return;
  int id = 0;
  if (world->CurrentMap() == 1) {
    // This draws 0 to 7 and turns 1 into 0, so id 0 has two chances in eight and each of 2 to 7
    // has one.
    id = Range(0, 8);
    if (id == 1) id = 0;
  } else {
    // One draw in five gives id 1; the others give 9 to 14 evenly, since 15 is excluded.
    id = Range(0, 5) == 0 ? 1 : Range(9, 15);
  }
  if (tmpl::CheckpointParticipant* data = _data.Get()) data->CurrentCheckpointId = id;
}

}  // namespace tsunami
