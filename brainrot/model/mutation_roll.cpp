/*
 * Sums a pool's weights, draws a number and walks the entries with it to pick a mutation.
 */
#include "brainrot/model/mutation_roll.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace brainrot {

int MutationRoll::TotalWeight(const Mutation_DataPoolSO& pool) {
  // Summed in 64 bits so that large weights reach the clamp below instead of overflowing int.
  long long total = 0;
  for (const MutationAndChance& entry : pool.DataList) total += entry.m_weight;
  if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (total < 0) return 0;
  return static_cast<int>(total);
}

const Mutation_DataSO* MutationRoll::Walk(const Mutation_DataPoolSO& pool, int r) {
  if (pool.DataList.empty()) {
    engine::Log::Error("MutationRoll", "the mutation pool is empty; no mutation picked");
    return nullptr;
  }
  for (const MutationAndChance& entry : pool.DataList) {
    // With weights 50 and 30, r = 60 passes the first entry, becomes 10 and picks the second; r =
    // 50 still picks the first.
    if (entry.m_weight < r) {
      r -= entry.m_weight;
      continue;
    }
    return entry.MutationSO;
  }
  return pool.DataList.front().MutationSO;
}

const Mutation_DataSO* MutationRoll::Roll(const Mutation_DataPoolSO& pool, int min, int total) {
  // The upper bound is excluded, hence the + 1, which would overflow at the int maximum.
  const int maxExclusive = total == std::numeric_limits<int>::max() ? total : total + 1;
  return Walk(pool, engine::Random::Range(min, maxExclusive));
}

}  // namespace brainrot
