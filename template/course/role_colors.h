#pragma once
// The colours that say what a thing is, the same in every game: the player
// stands out warm, the bots are a cool colour of their own, what kills is
// red, checkpoints ahead glow blue and turn green once passed, the goal is
// gold. Scene builders paint with these instead of picking their own, so a
// player who learns them in one game reads the next at a glance.

#include "engine/math/color.h"

namespace tmpl {

struct RoleColors {
  static constexpr engine::Color kPlayer{0.98f, 0.78f, 0.18f, 1.0f};
  static constexpr engine::Color kBot{0.35f, 0.62f, 0.95f, 1.0f};
  static constexpr engine::Color kKill{0.9f, 0.16f, 0.14f, 1.0f};
  // A second deadly kind (no respawn at the last checkpoint).
  static constexpr engine::Color kInstantDeath{0.55f, 0.12f, 0.65f, 1.0f};
  // Checkpoint volumes are see-through.
  static constexpr engine::Color kCheckpointAhead{0.25f, 0.55f, 1.0f, 0.3f};
  static constexpr engine::Color kCheckpointPassed{0.2f, 0.85f, 0.35f, 0.3f};
  static constexpr engine::Color kGoal{1.0f, 0.84f, 0.0f, 0.45f};
};

}  // namespace tmpl
