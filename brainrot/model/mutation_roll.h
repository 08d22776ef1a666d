#pragma once
// The weighted mutation walk shared by the brainrot manager's roll (r drawn
// among 1..total) and the mutation zone's (r among 0..total): an entry whose
// weight is below r gives its weight off r and the walk goes on; otherwise
// the entry is picked. A walk that ends without a pick gives the first
// entry.

#include "brainrot/model/brainrot_types.h"

namespace brainrot {

struct MutationRoll {
  // Sum of the pool's weights.
  static int TotalWeight(const Mutation_DataPoolSO& pool);
  // The walk for a drawn r. nullptr only for an empty pool (logged).
  static const Mutation_DataSO* Walk(const Mutation_DataPoolSO& pool, int r);
  // Draws r among min..total (both included) from engine::Random and walks.
  static const Mutation_DataSO* Roll(const Mutation_DataPoolSO& pool, int min, int total);
  // The mutation value of an asset; Default for none.
  static Brainrot_Mutation ValueOf(const Mutation_DataSO* mutation) {
    return mutation ? mutation->MutationEnum : Brainrot_Mutation::Default;
  }
};

}  // namespace brainrot
