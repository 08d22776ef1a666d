// The saved voxel terrain edits of a 2 x 1 x 2 grid: any bytes decode or are
// refused whole, and decoded edits encode to bytes that decode to the same
// edits.
#include <cstdlib>

#include "engine/terrain/voxel_edits_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (hub_fuzz::QuietLogs(), true);
  (void)quiet;
  const glm::ivec3 grid(2, 1, 2);
  std::string error;
  const auto edits = engine::DecodeVoxelEdits(hub_fuzz::AsText(data, size), grid, 0.25f, error);
  if (!edits) return 0;
  const auto again = engine::DecodeVoxelEdits(engine::EncodeVoxelEdits(*edits), grid, 0.25f, error);
  if (!again || again->changed.size() != edits->changed.size()) std::abort();
  for (const auto& [index, chunk] : edits->changed) {
    auto it = again->changed.find(index);
    if (it == again->changed.end() || !(it->second == chunk)) std::abort();
  }
  return 0;
}
