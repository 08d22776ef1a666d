/*
 * Walks the shared chance table to turn one number into a pet index, with the making of the draw
 * kept apart from that decision.
 */
#include "idle/pets/pet_roll.h"

#include <cstddef>

#include "engine/core/random.h"
#include "frame/game_utils/game_utils.h"

namespace idle {

int PetForRoll(int r) {
  if (r < 0) return -1;
  const auto& chances = frame::GameUtils::PetChances;
  for (std::size_t k = 0; k < chances.size(); ++k) {
    if (r < chances[k]) return static_cast<int>(k);
    r -= chances[k];
  }
  // Reached when r is not below the table's sum: 100 shrinks to 60, 30, 15, 5 and 0 without a
  // match.
  return -1;
}

int RollPet(const PetRollSource& source) {
  return PetForRoll(source ? source() : engine::Random::Range(0, 100));
}

}  // namespace idle
