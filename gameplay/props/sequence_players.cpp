/*
 * Turns a list of tween settings into one chained sequence and keeps its handle, so a replay or a
 * disable can kill it; the two players differ only in the tween function they pass to Build.
 */
#include "gameplay/props/sequence_players.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace gameplay {

void BaseSequencePlayer::Awake() {
  if (PlayAtAwake) Play();
}

void BaseSequencePlayer::OnDisable() {
  sequence_.Kill();
}

engine::Sequence BaseSequencePlayer::Build(engine::Transform& t,
                                           const std::vector<VectorTweenSetting>& settings,
                                           MakeTween make) const {
  engine::Sequence sequence = engine::tween::NewSequence();
  // Append chains the entries, so each tween starts after the one before it ends, in list order.
  for (const VectorTweenSetting& setting : settings) sequence.Append(make(t, setting));
  if (SetLoop) sequence.SetLoops(LoopCount, LoopType);
  // Ends with the animated object.
  sequence.SetTarget(t);
  return sequence;
}

void BaseSequencePlayer::Replace(engine::Sequence next) {
  sequence_.Kill();
  sequence_ = next;
}

void LocalPositionSequence::Play() {
  Replace(Build(transform(), m_setting, &LocalPositionTween));
}

void LocalRotationSequence::Play() {
  Replace(Build(transform(), m_setting, &LocalRotationTween));
}

engine::Sequence LocalRotationSequence::PlayOn(engine::Transform& target) const {
  return Build(target, m_setting, &LocalRotationTween);
}

}  // namespace gameplay
