// Data assets: any bytes, read as each kind of record the game loads from
// its data folder (sound clip sets, animator controllers, shop and wing
// lists, and the vector and colour fields they are made of), give the
// record or nothing.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/data_assets.h"
#include "engine/math/color.h"
#include "frame/settings/shop_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& root = hub_fuzz::ScratchDataRoot();
  constexpr const char* kPath = "fuzz/asset.json";
  hub_fuzz::WriteFile(root / kPath, data, size);
  engine::DataAssets::ClearCache();
  engine::AudioClipLibrary::Load(kPath);
  engine::AnimatorController::Load(kPath);
  engine::DataAssets::Load<frame::SO_ShopData>(kPath);
  engine::DataAssets::Load<frame::SO_WingsData>(kPath);
  engine::DataAssets::Load<frame::SO_WingShopData>(kPath);
  engine::DataAssets::Load<frame::ShopItem>(kPath);
  engine::DataAssets::Load<engine::Color>(kPath);
  engine::DataAssets::Load<glm::vec2>(kPath);
  engine::DataAssets::Load<glm::vec3>(kPath);
  return 0;
}
