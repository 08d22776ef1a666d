/*
 * Makes a character findable through its collider and passes accepted slaps on as an event. It
 * applies no force itself: the reaction is left to the event's listeners.
 */
#include "brainrot/slap/slappable.h"

#include "brainrot/slap/slappable_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "template/shield/shield_component.h"

namespace brainrot {

void Slappable::Awake() {
  if (!m_collider) m_collider = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
  if (!m_rb) m_rb = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
  engine::Collider* collider = m_collider.Get();
  if (!collider) {
    engine::Log::Error(name(), "slappable without a collider: slaps cannot reach it");
    return;
  }
  SlappableRegistry::Register(*collider, *this);
  // Remembers the collider used for registration, so OnDestroy removes that entry even if
  // m_collider has since been reassigned.
  registered_ = m_collider;
}

void Slappable::OnDestroy() {
  if (engine::Collider* collider = registered_.Get()) SlappableRegistry::Unregister(*collider, this);
  registered_ = engine::Ref<engine::Collider>();
}

void Slappable::ReceiveSlap(const engine::Vec3& force) {
  // Both tests must hold, so characters without the player tag are slapped even while the shield
  // is on.
  if (tmpl::ShieldComponent::IsOn() &&
      gameObject().CompareTag(frame::GameConstants::PlayerTag)) {
    return;
  }
  OnAttempSlapped.Raise(force);
  if (auto* audio = frame::AudioManager::Instance()) audio->PlayPunchSound();
}

}  // namespace brainrot
