#include "frame/zone/player_trigger_zone.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "frame/constants/game_constants.h"

namespace frame {

void PlayerTriggerZone::ForgetDestroyed() {
  // A motor destroyed while the zone could not see it; its address may be
  // reused by a new one.
  std::erase_if(m_insideMotors, [](const Inside& entry) { return !entry.live; });
}

bool PlayerTriggerZone::IsInside(const engine::CharacterMotor& motor) const {
  return std::any_of(m_insideMotors.begin(), m_insideMotors.end(),
                     [&](const Inside& entry) { return entry.motor == &motor && entry.live; });
}

void PlayerTriggerZone::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::PlayerTag)) return;
  engine::CharacterMotor* motor = other.characterMotor();
  if (!motor) return;
  ForgetDestroyed();
  if (IsInside(*motor)) return;
  m_insideMotors.push_back({motor, engine::Ref<engine::CharacterMotor>(motor), &other});
  OnMotorEnter(*motor);
}

void PlayerTriggerZone::OnTriggerExit(engine::Collider& other) {
  // Matched by the collider that came in as well as by its motor: a
  // character on its way out (destroyed) may no longer resolve to its
  // motor, and its tag may have changed meanwhile.
  const engine::CharacterMotor* motor = other.characterMotor();
  const auto it = std::find_if(m_insideMotors.begin(), m_insideMotors.end(), [&](const Inside& e) {
    return e.collider == &other || (motor && e.motor == motor);
  });
  if (it == m_insideMotors.end()) return;
  engine::CharacterMotor* live = it->live.Get();
  m_insideMotors.erase(it);
  if (live) OnPlayerExit(*live);
}

void PlayerTriggerZone::OnDisable() {
  m_insideMotors.clear();
}

void PlayerTriggerZone::OnMotorEnter(engine::CharacterMotor& /*motor*/) {
  OnPlayerEnter();
}

}  // namespace frame
