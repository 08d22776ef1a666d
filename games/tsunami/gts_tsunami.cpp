/*
 * Ties a wave's sound source to the audio manager from Awake to OnDestroy and passes the wave's
 * return on to the pool.
 */
#include "games/tsunami/gts_tsunami.h"

#include "engine/core/game_object.h"
#include "frame/audio/audio_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"

namespace tsunami {

void GTS_Tsunami::Awake() {
  if (!m_source) m_source = gameObject().GetComponent<engine::AudioSource>();
  engine::AudioSource* source = m_source.Get();
  frame::AudioManager* audio = frame::AudioManager::Instance();
  if (source && audio) audio->RegisterTemporarySource(*source);
}

void GTS_Tsunami::OnDestroy() {
  // Ends the tween first, so it no longer moves a wave that is being destroyed.
  m_travel.Kill();
  engine::AudioSource* source = m_source.Get();
  frame::AudioManager* audio = frame::AudioManager::Instance();
  if (source && audio) audio->UnregisterTemporarySource(*source);
}

void GTS_Tsunami::ReturnToPool() {
  if (GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance()) pool->Return(*this);
}

}  // namespace tsunami
