/*
 * Turns a wave's trigger contact into a sound, a trace line and a loss of health for the player,
 * using the health found at the start.
 */
#include "games/tsunami/tb_chracter_controller.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/trace/game_trace.h"
#include "games/tsunami/gts_tsunami.h"

namespace tsunami {

void TB_ChracterController::Start() {
  if (!m_characterHeal) m_characterHeal = engine::Ref<g67::G67_CharacterHeal>(g67::G67_CharacterHeal::Instance());
}

void TB_ChracterController::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kWaveTag)) return;
  g67::G67_CharacterHeal* heal = m_characterHeal.Get();
  // Tested before the sound and the trace, so an ignored wave leaves neither; without a health
  // both still happen.
  if (heal && (heal->IsHurt() || heal->IsDead())) return;
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayDeadSound();
  frame::GameTrace::WriteFormat("wave_hit", "character={}", kTraceName);
  if (heal) heal->ChangeHealth(-kWaveDamage);
}

}  // namespace tsunami
