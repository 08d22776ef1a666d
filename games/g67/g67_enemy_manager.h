#pragma once
// Releases 67 enemies in timed waves from the enemy pool and announces each
// one in the top notice column.
//
// Every frame the wave timer grows; once it reaches the interval and no
// special or festive wave runs, SpawnWave runs, testing in this order:
//   - count = 20: the special wave (centre notice, then the special types
//     5 s apart after 3 s); the next festive index is drawn from [3, 19);
//   - count = the festive index: the festive wave (the Christmas types);
//     both set the count back to 1 and the timer to 0;
//   - count = 3: a `_toilet` (without a template the count moves on and
//     nothing is released; the timer is not reset);
//   - otherwise one of the 22 types drawn evenly (without a template
//     nothing changes and the next frame draws again).
// A release draws the next interval from [20, 30) s, adds 1 to the count
// and sets the timer to 0. The defaults bring the first wave at 11 s.
//
// Session trace: `game wave <kind> <type>` for each enemy released, kind
// random, fixed, special, festive or troll.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "games/g67/g67_enemy.h"
#include "games/g67/g67_tuning.h"

namespace g67 {

class G67_EnemyPool;
class G67_NotifyManager;

// The draws of the waves (engine::Random unless a test gives its own).
class G67_WaveRandom {
 public:
  virtual ~G67_WaveRandom() = default;
  virtual int Range(int min, int maxExclusive);
  virtual float Range(float min, float max);
};

class G67_EnemyManager : public engine::Component {
 public:
  static G67_EnemyManager* Instance();

  // The moving switch every enabled enemy follows (connect with Connect).
  static engine::Event<bool>& MovingEvent() { return G67_EnemyEvents::EnemiesMoving; }
  static void SetEnemiesMoving(bool moving);

  // Scene data.
  int _waveCount = 0;
  G67_WaveRandom* random = nullptr;  // not owned; the default source when null

  float waveTimer = 5.0f;
  float _timeSpawn = 16.0f;
  bool specialWaveRunning = false;
  int festiveWaveIndex = 10;
  std::vector<G67_EnemyType> enemySpecialTypes;
  std::vector<G67_EnemyType> enemyChristmas;

  void SpawnWave();
  void SpawnTroll();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine SpecialWaveRoutine(std::string text, std::vector<G67_EnemyType> types,
                                     std::string kind);
  // Activates, starts and announces an enemy taken from the pool.
  void Release(G67_Enemy& enemy, std::string_view kind);
  void Announce(const G67_Enemy& enemy);
  G67_WaveRandom& Draws();

  G67_WaveSettings settings_;
  G67_WaveLists lists_;
  engine::Ref<G67_EnemyPool> pool_;
  engine::Ref<G67_NotifyManager> notify_;
  G67_WaveRandom defaultRandom_;
};

}  // namespace g67
