#pragma once
// One pooled wave (or rolling log). Its object carries the wave tag, which
// the end zone tests; a child collider carries the template's kill tag, so
// the characters die of it through their own death detectors (and the
// shield protects the player). Its looping sound source follows the sound
// switch while the object exists.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "games/tsunami/gts_tsunami_type.h"

namespace tsunami {

// Tag of a wave's or log's own object.
inline constexpr std::string_view kWaveTag = "Wave";

class GTS_Tsunami : public engine::Component {
 public:
  GTS_Tsunami() = default;
  // A pooled copy takes the settings, not the running travel nor the
  // template's sound source (it finds its own).
  GTS_Tsunami(const GTS_Tsunami& other)
      : engine::Component(other), _type(other._type), _speed(other._speed) {}
  GTS_Tsunami& operator=(const GTS_Tsunami&) = delete;

  // Scene data.
  GTS_TsunamiType _type = GTS_TsunamiType::_normal;
  float _speed = 10.0f;  // units per second
  engine::Ref<engine::AudioSource> m_source;  // found on the object when unset

  // Back into the pool (GTS_TsunamiPool::Return).
  void ReturnToPool();

  // The travel tween of the current launch (inactive when not travelling).
  engine::Tween m_travel;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tsunami
