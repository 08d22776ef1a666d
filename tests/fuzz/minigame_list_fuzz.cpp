// The mini-game list asset: any bytes load as a list whose ids are the
// entries' positions, or as nothing.
#include <cstdlib>
#include <string>

#include "engine/data/data_assets.h"
#include "frame/minigames/minigame_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& root = hub_fuzz::ScratchDataRoot();
  hub_fuzz::WriteFile(root / std::string(frame::SO_MiniGameData::kAssetPath), data, size);
  engine::DataAssets::ClearCache();
  if (const frame::SO_MiniGameData* list = frame::SO_MiniGameData::LoadDefault()) {
    for (std::size_t i = 0; i < list->miniGameList.size(); ++i) {
      if (list->miniGameList[i].id != static_cast<int>(i)) std::abort();
    }
  }
  return 0;
}
