/*
 * Turns a trigger contact with an enemy into feedback, a push and damage, in that order. A missing
 * audio manager, camera shake, motor or heal component drops its own part of the reaction and
 * leaves the rest. The hurt window and the death that mute further touches are kept by
 * G67_CharacterHeal, not here.
 */
#include "games/g67/g67_character_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_camera_shake.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_enemy.h"
#include "template/shield/shield_component.h"

namespace g67 {

void G67_CharacterController::OnSingletonAwake() {
  settings_ = G67_Tuning::Get().touch;
  _knockbackForce = settings_.knockbackForce;
  _knockbackUpForce = settings_.knockbackUpForce;
}

void G67_CharacterController::Start() {
  heal_ = G67_CharacterHeal::Instance();
  motor_ = gameObject().GetComponent<engine::CharacterMotor>();
}

glm::vec3 G67_CharacterController::Knockback(const glm::vec3& player, const glm::vec3& enemy) const {
  glm::vec3 d = player - enemy;
  const float length = glm::length(d);
  // Positions that coincide give a zero direction, so the push is straight up and nothing is
  // divided by zero.
  d = length > 0.00001f ? d / length : glm::vec3(0.0f);
  // The sideways push shrinks with height difference: an offset of (3, 4, 0) becomes (0.6, 0, 0),
  // a push of 3 at force 5.
  d.y = 0.0f;
  return d * _knockbackForce + glm::vec3(0.0f, 1.0f, 0.0f) * _knockbackUpForce;
}

void G67_CharacterController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() != kEnemyTag) return;
  G67_CharacterHeal* heal = heal_.Get();
  if (heal && (heal->IsHurt() || heal->IsDead())) return;
  if (tmpl::ShieldComponent::IsOn()) return;
  G67_Enemy* enemy = object.GetComponent<G67_Enemy>();
  if (!enemy) return;
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayDeadSound();
  if (G67_CameraShake* shake = G67_CameraShake::Instance()) {
    shake->Shake(settings_.shakeAmplitude, settings_.shakeSeconds);
  }
  if (engine::CharacterMotor* motor = motor_.Get()) {
    motor->ForceUnground(settings_.ungroundSeconds);
    motor->SetBaseVelocity(motor->baseVelocity() +
                           Knockback(transform().position(), object.transform().position()));
  }
  // The fraction is dropped towards zero, so a damage of 12.9 costs 12.
  const int damage = static_cast<int>(std::trunc(enemy->_damage));
  if (heal) heal->ChangeHealth(-damage);
  frame::GameTrace::WriteFormat("hit", "{} health={}", damage, heal ? heal->GetHealth() : 0);
}

}  // namespace g67
