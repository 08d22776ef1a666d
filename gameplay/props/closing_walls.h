#pragma once
// Two walls that close towards each other and open again in a loop, started
// when the component starts: each loop records both walls' local
// positions, moves leftWall by +moveDistance and rightWall by -moveDistance
// along their parent's x over closeDuration (default easing); when the right
// wall's move ends both move back over openDuration, and when the right
// wall's opening ends the loop starts again. Give the walls a
// KinematicMover each (without a controller) so that they push characters
// in their way. The loop ends with the component or with either wall.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace gameplay {

struct ClosingWallsSettings {
  engine::Ref<engine::GameObject> leftWall;
  engine::Ref<engine::GameObject> rightWall;
  float moveDistance = 5.0f;   // along the parent's x
  float closeDuration = 2.0f;  // s
  float openDuration = 0.5f;   // s
  bool operator==(const ClosingWallsSettings&) const = default;
};

class ClosingWalls : public engine::Component, public ClosingWallsSettings {
 public:
  using Settings = ClosingWallsSettings;
  const Settings& settings() const { return *this; }

  ClosingWalls() = default;
  // Copies the settings, not the loop.
  ClosingWalls(const ClosingWalls& other) : engine::Component(other), ClosingWallsSettings(other) {}

  // Loops begun so far.
  int loops() const { return loops_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Close();
  void Open();

  engine::Vec3 leftStart_{0.0f};
  engine::Vec3 rightStart_{0.0f};
  engine::Tween left_;
  engine::Tween right_;
  int loops_ = 0;
};

}  // namespace gameplay
