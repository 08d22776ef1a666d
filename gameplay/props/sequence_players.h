#pragma once
// Components that chain a designer's list of vector tweens into one
// sequence on their own transform: local positions, or local Euler angles.
// PlayAtAwake plays when the component is created; disabling it stops the
// sequence. The sequence runs once, or LoopCount cycles (-1 endless) of
// LoopType when SetLoop is on.
// LocalRotationSequence::PlayOn runs the same rotation sequence on another
// transform without keeping it (the caller holds the handle).

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "gameplay/props/vector_tween_setting.h"

namespace gameplay {

struct BaseSequencePlayerSettings {
  bool PlayAtAwake = false;
  bool SetLoop = false;
  engine::LoopType LoopType = engine::LoopType::Restart;
  int LoopCount = -1;  // cycles with SetLoop; -1 endless
  bool operator==(const BaseSequencePlayerSettings&) const = default;
};

class BaseSequencePlayer : public engine::Component, public BaseSequencePlayerSettings {
 public:
  using Settings = BaseSequencePlayerSettings;
  const Settings& settings() const { return *this; }

  BaseSequencePlayer() = default;
  // Copies the settings, not the running sequence.
  BaseSequencePlayer(const BaseSequencePlayer& other)
      : engine::Component(other), BaseSequencePlayerSettings(other) {}

  // Stops the running sequence and plays the component's sequence again.
  virtual void Play() = 0;

  const engine::Sequence& sequence() const { return sequence_; }

  void Awake() override;
  void OnDisable() override;

 protected:
  // One tween of an entry of the list on t.
  using MakeTween = engine::Tween (*)(engine::Transform& t, const VectorTweenSetting& setting);
  // The list chained on t, looped as set.
  engine::Sequence Build(engine::Transform& t, const std::vector<VectorTweenSetting>& settings,
                         MakeTween make) const;
  // Stops the running sequence and keeps `next`.
  void Replace(engine::Sequence next);

 private:
  engine::Sequence sequence_;
};

class LocalPositionSequence : public BaseSequencePlayer {
 public:
  std::vector<VectorTweenSetting> m_setting;
  void Play() override;
};

// m_setting's values are Euler angles in degrees.
class LocalRotationSequence : public BaseSequencePlayer {
 public:
  std::vector<VectorTweenSetting> m_setting;
  void Play() override;
  // The same sequence on another transform; not stored, not stopped with
  // this component.
  engine::Sequence PlayOn(engine::Transform& target) const;
};

}  // namespace gameplay
