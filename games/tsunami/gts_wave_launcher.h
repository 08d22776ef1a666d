#pragma once
// What the two launchers share: the pool, the kinds, the special triple, the
// count and the interval, the track's two ends and a routine started before
// the first frame that launches at once and then every _timeSpawn whole
// seconds, forever. Each launcher says how a wave travels (Travel) and how
// its count moves after the triple (AfterTriple).
//
// Spawn: at count 20 the special kinds go at once in their order (a kind
// without a template is left out), then AfterTriple; otherwise a kind is
// drawn evenly among all; without a template of it nothing changes, else it
// goes, the next interval is drawn among 3 to 10 whole seconds and the count
// rises by one. A launch puts the wave on the travelling list, activates it
// at the start point and starts its linear tween, whose end returns it.
//
// SetTrack moves both ends (the run's world switch); a wave under way keeps
// its travel.
//
// Session trace: `game wave <kind>` per wave launched; with traceMap (the
// run on the 67 maps) `game wave kind=<kind> map=<current map>`.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/tsunami/gts_tsunami.h"
#include "games/tsunami/gts_tsunami_pool.h"

namespace tsunami {

// The draws of the launchers (engine::Random unless a test gives its own).
using WaveRandom = g67::G67_WaveRandom;

class GTS_WaveLauncher : public engine::Component {
 public:
  static constexpr int kSpecialCount = 20;
  static constexpr int kMinInterval = 3;   // seconds
  static constexpr int kMaxInterval = 10;  // seconds, inclusive

  // Scene data.
  engine::Ref<GTS_TsunamiPool> pool;  // GTS_TsunamiPool::Instance() when unset
  std::vector<GTS_TsunamiType> _listType{kAllTsunamiTypes.begin(), kAllTsunamiTypes.end()};
  std::vector<GTS_TsunamiType> tsunamiSpecialTypes{GTS_TsunamiType::_veryFast, GTS_TsunamiType::_fast,
                                                   GTS_TsunamiType::_normal2};
  int _waveCount = 0;
  float _timeSpawn = 16.0f;  // seconds to the next launch
  engine::Vec3 m_startPos{0.0f};
  engine::Vec3 m_endPos{0.0f};
  WaveRandom* random = nullptr;  // not owned; the default source when null
  bool traceMap = false;         // name the 67 world's current map in the trace

  // |end z - start z|, set when created and by SetTrack.
  float TrackLength() const { return trackLength_; }
  void SetTrack(const engine::Vec3& start, const engine::Vec3& end);

  void Spawn();

  void Awake() override;
  void Start() override;

 protected:
  // The wave's travel from m_startPos (it stands there already).
  virtual engine::Tween Travel(GTS_Tsunami& wave) = 0;
  // The count and interval after the special triple.
  virtual void AfterTriple() = 0;

  int DrawInterval();

 private:
  engine::Routine LaunchRoutine();
  // False when the kind has no wave to give.
  bool Launch(GTS_TsunamiType kind);

  float trackLength_ = 0.0f;
  WaveRandom defaultRandom_;
};

}  // namespace tsunami
