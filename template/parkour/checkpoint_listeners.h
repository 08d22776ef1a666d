#pragma once
// Listeners placed beside the checkpoint manager: a short vibration with the
// shared confetti when the player reaches a checkpoint, and an arrow held 4
// units above the next checkpoint (hidden on the last one).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace tmpl {

class CheckpointVibrateAction : public engine::Component {
 public:
  static constexpr int kVibrateMilliseconds = 50;
  void Start() override;

 private:
  engine::ScopedConnection connection_;
};

class CheckpointArrowAction : public engine::Component {
 public:
  static constexpr float kHeight = 4.0f;
  void Start() override;
  engine::Ref<engine::GameObject> Arrow;

 private:
  void Place();
  engine::ScopedConnection connection_;
};

}  // namespace tmpl
