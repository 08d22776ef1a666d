#pragma once
// Round shadows under characters: below every active character motor a
// downward ray finds the ground (passing through characters and triggers),
// and a dark see-through spot lies there, fainter and smaller the higher the
// character is above it, gone at maxHeight. The spot is what tells a player
// where a jumping character will land.

#include <vector>

#include "engine/window/gl_renderer.h"

namespace engine {

class Runtime;

struct CharacterShadowSettings {
  // Height above the ground at which the shadow is gone (m).
  float maxHeight = 6.0f;
  // Spot diameter for a character on the ground, times its capsule
  // diameter.
  float sizeFactor = 1.3f;
  // Opacity on the ground (0 to 1); falls linearly with height.
  float opacity = 0.45f;
  // Size at maxHeight, as a share of the size on the ground.
  float sizeAtMaxHeight = 0.6f;
};

// The spots for the runtime's motors, replacing `out`'s contents.
void CollectCharacterShadows(Runtime& runtime, const CharacterShadowSettings& settings,
                             std::vector<GroundSpot>& out);

}  // namespace engine
