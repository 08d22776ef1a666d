/*
 * Small scene helpers that share no state with each other. The snapshot saves and restores through
 * one common hierarchy walk, which is what lets poses be matched by position in the list. The
 * punch loop is a routine begun by Start that runs one tween at a time.
 */
#include "idle/climb/small_components.h"

#include <functional>

#include "engine/tween/transform_tweens.h"
#include "frame/audio/audio_manager.h"

namespace idle {

void OnOffSwitcher::Set(bool on) {
  if (engine::GameObject* off = m_offObj.Get()) off->SetActive(!on);
  if (engine::GameObject* onObj = m_onObj.Get()) onObj->SetActive(on);
}

std::vector<engine::Transform*> TransformSnapshot::Hierarchy() {
  std::vector<engine::Transform*> out;
  // A std::function because the lambda calls itself by name; a parent is listed before its
  // children.
  std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
    out.push_back(&t);
    for (std::size_t i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
  };
  walk(transform());
  return out;
}

void TransformSnapshot::Save() {
  m_savedPos.clear();
  m_savedRot.clear();
  for (engine::Transform* t : Hierarchy()) {
    m_savedPos.push_back(t->localPosition());
    m_savedRot.push_back(t->localRotation());
  }
}

void TransformSnapshot::Restore() {
  const std::vector<engine::Transform*> all = Hierarchy();
  // Matching is by index alone, so the hierarchy must keep its order between Save and Restore.
  // With 5 transforms and 3 saved poses, the last 2 are left untouched.
  for (std::size_t i = 0; i < all.size() && i < m_savedPos.size() && i < m_savedRot.size(); ++i) {
    all[i]->SetLocalPosition(m_savedPos[i]);
    all[i]->SetLocalRotation(m_savedRot[i]);
  }
}

void AudioClipRelay::PlayAudio(const engine::AudioClipRef& clip) {
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlaySound(clip, 1.0f);
}

void PunchRotationLoop::Start() {
  transform().SetLocalRotation(engine::QuatIdentity);
  StartRoutine(Loop());
}

engine::Routine PunchRotationLoop::Loop() {
  for (;;) {
    if (m_delay > 0.0f) co_await engine::WaitForSeconds{m_delay};
    ++loops_;
    tween_ = engine::tween::PunchRotation(transform(), engine::Vec3(m_endValue, 0.0f, 0.0f), m_duration,
                                   m_frequency)
                 .SetEase(m_easeType)
                 .SetLink(gameObject());
    // Holds the loop until the tween has ended or been killed, so two punches never fight over the
    // same rotation.
    co_await engine::WaitWhile{[this] { return tween_.IsActive(); }};
    // A loop of no length waits a frame, so that it never spins.
    if (m_delay <= 0.0f && m_duration <= 0.0f) co_await engine::NextFrame{};
  }
}

}  // namespace idle
