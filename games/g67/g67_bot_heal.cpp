/*
 * Runs a bot's health from its first draw through hits, death and respawn. A trigger touch pushes
 * the bot and passes the damage to ChangeHealth, which opens the hurt window and, below zero,
 * starts DeathRoutine; that routine restores health, place and speed after a delay. Update closes
 * the hurt window, while dead_ guards the time between death and respawn. Separately, a map change
 * assigns a new checkpoint id to the bot's record.
 */
#include "games/g67/g67_bot_heal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_enemy.h"
#include "games/g67/g67_map_switch.h"
#include "games/g67/g67_tags.h"

namespace g67 {

int G67_BotHeal::Range(int min, int maxExclusive) {
  G67_WaveRandom fallback;
  return (random ? *random : fallback).Range(min, maxExclusive);
}

void G67_BotHeal::Start() {
  motor_ = gameObject().GetComponent<engine::CharacterMotor>();
  speed_ = gameObject().GetComponent<G67_BotSpeed>();
  // One draw sets both values, so the bot starts at its full health.
  currentHealth = _maxHeal = Range(kMinHealth, kMaxHealthExclusive);
  if (!_checkpointManager) engine::Log::Error(name(), "bot without a checkpoint manager");
  if (!_graphic) engine::Log::Error(name(), "bot without a graphic");
  if (!_bloodPartical) engine::Log::Error(name(), "bot without a blood effect");
  if (!_data) engine::Log::Error(name(), "bot without a checkpoint record");
}

void G67_BotHeal::OnEnable() {
  // The subscription is made on enabling; with no map switch at that moment, the bot hears of no
  // map change until it is enabled again.
  if (G67_MapSwitch* world = G67_MapSwitch::Current()) {
    mapChanged_ = world->MapChanged().Connect([this] { OnMapChanged(); });
  }
}

void G67_BotHeal::OnDisable() { mapChanged_.Disconnect(); }

void G67_BotHeal::Update() {
  if (!isHurt) return;
  hurtTimer -= engine::Time::deltaTime();
  if (hurtTimer <= 0.0f) {
    isHurt = false;
    // The timer is refilled as the window closes, so the next hit finds a full window without
    // setting it.
    hurtTimer = kHurtSeconds;
  }
}

glm::vec3 G67_BotHeal::Knockback(const glm::vec3& bot, const glm::vec3& enemy) const {
  glm::vec3 d = bot - enemy;
  const float length = glm::length(d);
  d = length > 0.00001f ? d / length : glm::vec3(0.0f);
  // The height is dropped after normalising, so a height difference weakens the sideways push. An
  // offset of (3, 4, 0) becomes (0.6, 0.8, 0), and with forces 15 and 16 the result is (9, 16, 0).
  d.y = 0.0f;
  return d * _knockbackForce + glm::vec3(0.0f, 1.0f, 0.0f) * _knockbackUpForce;
}

void G67_BotHeal::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() != kEnemyTag || isHurt) return;
  G67_Enemy* enemy = object.GetComponent<G67_Enemy>();
  if (!enemy) return;
  if (engine::CharacterMotor* motor = motor_.Get()) {
    motor->ForceUnground(kUngroundSeconds);
    // The push is added to the motor's present velocity, so the bot's own motion carries on into
    // it.
    motor->SetBaseVelocity(motor->baseVelocity() +
                           Knockback(transform().position(), object.transform().position()));
  }
  // The fraction is cut off: 25.9 takes 25. Damage below 1 becomes a change of 0, which opens no
  // hurt window.
  ChangeHealth(-static_cast<int>(std::trunc(enemy->_damage)));
}

void G67_BotHeal::ChangeHealth(int delta) {
  // A dead bot waits for its respawn: further hits would start a second death.
  if (delta < 0 && dead_) return;
  currentHealth = std::min(_maxHeal, currentHealth + delta);
  // A direct call inside the hurt window still lowers health; it just does not restart the blood
  // effect or the window.
  if (delta < 0 && !isHurt) {
    StartRoutine(HurtRoutine());
    isHurt = true;
  }
  if (currentHealth < 0) {
    dead_ = true;
    currentHealth = 0;
    Trace("death", "enemy");
    StartRoutine(DeathRoutine());
  }
}

engine::Routine G67_BotHeal::HurtRoutine() {
  if (engine::GameObject* blood = _bloodPartical.Get()) blood->SetActive(true);
  co_await engine::WaitForSeconds{kHurtSeconds};
  if (engine::GameObject* blood = _bloodPartical.Get()) blood->SetActive(false);
}

engine::Routine G67_BotHeal::DeathRoutine() {
  if (engine::GameObject* graphic = _graphic.Get()) graphic->SetActive(false);
  co_await engine::WaitForSeconds{kDeathSeconds};
  if (engine::GameObject* graphic = _graphic.Get()) graphic->SetActive(true);
  const G67_MapSwitch* world = G67_MapSwitch::Current();
  // Map numbers start at 1 and checkpoint indices at 0; without a map switch the index is 0.
  const int index = world ? world->CurrentMap() - 1 : 0;
  tmpl::Parkour_CheckpointManager* checkpoints = _checkpointManager.Get();
  tmpl::CheckpointParticipant* data = _data.Get();
  if (checkpoints && data) checkpoints->SetCheckpoint(*data, index);
  currentHealth = _maxHeal;
  if (G67_BotSpeed* speed = speed_.Get()) speed->RandomizeSpeed();
  // Cleared after the wait and the refill. Cleared earlier, a hit on the hidden bot at 0 health
  // would start another death.
  dead_ = false;
  Trace("respawn", "");
}

void G67_BotHeal::OnMapChanged() {
  const G67_MapSwitch* world = G67_MapSwitch::Current();
  const int map = world ? world->CurrentMap() : 1;
  int id = 0;
  if (map == 1) {
    id = Range(0, 8);
    // The draw is 0 to 7 and 1 is folded into 0, so two of the eight draws give checkpoint 0 and
    // one each gives 2 to 7.
    if (id == 1) id = 0;
  } else if (map == 2) {
    const int r = Range(0, 5);
    // One of five draws gives checkpoint 1; the other four lead to a second draw from 9 to 14.
    id = r != 0 ? Range(9, 15) : 1;
  } else {
    // On any other map number the bot keeps its present checkpoint id.
    return;
  }
  if (tmpl::CheckpointParticipant* data = _data.Get()) data->CurrentCheckpointId = id;
}

void G67_BotHeal::Trace(std::string_view event, std::string_view value) const {
  if (!frame::GameTrace::IsOpen()) return;
  frame::GameTrace::WriteAbout(event, value, gameObject().name());
}

}  // namespace g67
