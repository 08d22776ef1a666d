/*
 * Each player builds a tween from its setting and hands it to Replace, which kills the previous
 * one before keeping the new handle, so replaying does not leave two tweens driving one transform.
 */
#include "gameplay/props/tween_players.h"

#include "engine/core/game_object.h"

namespace gameplay {

void BaseTweenPlayer::Awake() {
  if (PlayAtAwake && !tween_.IsActive()) Play();
}

void BaseTweenPlayer::OnEnable() {
  if (!PlayOnEnable || !tween_.IsActive()) Play();
}

void BaseTweenPlayer::OnDisable() {
  tween_.Kill();
}

void BaseTweenPlayer::Replace(engine::Tween next) {
  tween_.Kill();
  tween_ = next;
}

void LocalPositionTweenPlayer::Play() {
  Replace(LocalPositionTween(transform(), m_setting));
}

void LocalRotationTweenPlayer::Play() {
  Replace(LocalRotationTween(transform(), m_setting));
}

void TweenReplayOnEnable::OnEnable() {
  if (!ready_) return;
  if (BaseTweenPlayer* player = m_tween.Get()) player->Play();
}

}  // namespace gameplay
