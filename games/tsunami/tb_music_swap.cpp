/*
 * Picks which music clip plays from two pieces of state: whether the player idles, and which calm
 * clip is current. Trigger exits reach OnPlayerLeft, which turns the player's position into a side
 * and hands it to SetIdling; the round controller also calls SetIdling and SetAdminMusic directly.
 * IsIdling starts false, so a first SetIdling(false) plays nothing.
 */
#include "games/tsunami/tb_music_swap.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"

namespace tsunami {

void TB_MusicSwap::Awake() {
  if (!m_idleMusic) m_idleMusic = m_baseIdleMusic;
}

void TB_MusicSwap::Play(const engine::AudioClipRef& clip) {
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayMusic(clip);
}

void TB_MusicSwap::SetIdling(bool idle) {
  if (idle == IsIdling) return;
  IsIdling = idle;
  Play(idle ? m_idleMusic : m_runMusic);
}

void TB_MusicSwap::SetAdminMusic(bool admin) {
  m_idleMusic = admin ? m_adminIdleMusic : m_baseIdleMusic;
  if (IsIdling) Play(m_idleMusic);
}

void TB_MusicSwap::OnPlayerLeft(float playerZ) {
  // With the trigger at z 10 and direction 1, a player at z 8 gives -2 and idles; direction -1
  // gives 2 and the run clip. Exactly 0 counts as the track.
  const float along = (playerZ - transform().position().z) * m_trackDirection;
  SetIdling(along < 0.0f);
}

void TB_MusicSwap::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag() != frame::GameConstants::PlayerTag) return;
  OnPlayerLeft(other.transform().position().z);
}

}  // namespace tsunami
