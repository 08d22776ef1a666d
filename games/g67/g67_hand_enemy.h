#pragma once
// The hand trap: swings its local z between start - distance and start +
// distance, each move a linear tween of moveTime followed by waitTime, the
// first one down when `down` is set. It never rests at its start. The cycle
// starts each time the hand is enabled.

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace g67 {

class G67_HandEnemy : public engine::Component {
 public:
  float distance = 3.0f;
  float waitTime = 0.1f;
  float moveTime = 0.5f;
  bool down = false;

  float startZ() const { return startZ_; }
  void MoveDown();
  void MoveUp();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CycleRoutine();
  void MoveTo(float z);

  float startZ_ = 0.0f;
  engine::RoutineHandle cycle_;
  engine::Tween move_;
};

}  // namespace g67
