#pragma once
// The roll of an egg: which of its five pets a draw r in [0, 100) gives by
// the shared chance table (40, 30, 15, 10, 5 per cent). Pet k is taken when
// r < chance[k]; otherwise chance[k] is taken off r and the next pet is
// tried, so r 0-39 gives pet 0, 40-69 pet 1, 70-84 pet 2, 85-94 pet 3 and
// 95-99 pet 4: exactly the table's shares.

#include <functional>

namespace idle {

// A draw in [0, 100); tests pass a fixed one.
using PetRollSource = std::function<int()>;

// The pet (0..4) of draw r; -1 for a draw outside [0, 100).
int PetForRoll(int r);

// One draw of source (engine::Random when source is empty) turned into a pet.
int RollPet(const PetRollSource& source = {});

}  // namespace idle
