#pragma once
// Small components of the climb scenes, used by scene bindings and by the
// later games:
// - OnOffSwitcher: Set(on) shows m_onObj and hides m_offObj, or the
//   other way round;
// - TransformSnapshot: Save keeps the local pose of every transform of its
//   hierarchy (itself first, depth first), Restore writes them back by
//   index;
// - AudioClipRelay: PlayAudio(clip) plays the clip at volume 1;
// - PunchRotationLoop: an endless punch of the local rotation from zero
//   toward (m_endValue, 0, 0) degrees over m_duration, m_frequency swings,
//   each loop after a pause of m_delay during which nothing is applied.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace idle {

class OnOffSwitcher : public engine::Component {
 public:
  engine::Ref<engine::GameObject> m_offObj;
  engine::Ref<engine::GameObject> m_onObj;

  void Set(bool on);
};

class TransformSnapshot : public engine::Component {
 public:
  std::vector<engine::Vec3> m_savedPos;
  std::vector<engine::Quat> m_savedRot;

  void Save();
  // Transforms beyond the saved lists keep their pose.
  void Restore();

 private:
  std::vector<engine::Transform*> Hierarchy();
};

class AudioClipRelay : public engine::Component {
 public:
  void PlayAudio(const engine::AudioClipRef& clip);
};

class PunchRotationLoop : public engine::Component {
 public:
  engine::Ease m_easeType = engine::Ease::OutQuad;
  float m_endValue = 15.0f;  // degrees about x
  float m_duration = 0.5f;   // seconds
  float m_delay = 1.0f;      // seconds before every loop
  int m_frequency = 10;

  void Start() override;
  void OnDestroy() override { tween_.Kill(); }

  int loops() const { return loops_; }

 private:
  engine::Routine Loop();

  engine::Tween tween_;
  int loops_ = 0;
};

}  // namespace idle
