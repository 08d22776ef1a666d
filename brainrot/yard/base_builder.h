#pragma once
// Builds a base in code: floors of ten pedestals (two rows of five), each
// slot with its stat panel (the earned label) and, for the player's base, a
// collect plate with its trigger and the slot's interaction button. Floor 0
// is shown; higher floors and every slot object start inactive, for the
// base's InitSlots to show.

#include <string>

#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace gameplay {
class LocalRotationSequence;
}

namespace brainrot {

class Brainrot_BaseManager;

struct BaseBuildOptions {
  std::string name = "Base";
  engine::Vec3 position{0.0f};
  int slots = 10;                // slot objects
  bool playerBase = false;       // plates and interaction buttons
  bool stealable = false;        // a bot base: a steal button on each slot
  bool spin = true;              // the idle spin of placed brainrots
  float slotSpacing = 2.5f;
  float floorHeight = 3.0f;
  engine::Color floorColor = engine::Color{0.45f, 0.45f, 0.55f, 1.0f};
};

Brainrot_BaseManager& BuildBase(engine::Runtime& runtime, const BaseBuildOptions& options);

}  // namespace brainrot
