/*
 * Loads the four data lists of an idle game, passes them on to the progress manager and fetches a
 * wing's look on demand. Only plain pointers are handed over, so the manager reads the loaded
 * lists in place and gets no copies.
 */
#include "idle/progress/idle_assets.h"

#include "engine/data/data_assets.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

IdleAssets LoadIdleAssets(const IdleAssetPaths& paths) {
  IdleAssets assets;
  assets.skins = engine::DataAssets::Load<frame::SO_ShopData>(paths.skins);
  assets.wings = engine::DataAssets::Load<frame::SO_WingShopData>(paths.wings);
  assets.pets = engine::DataAssets::Load<SO_PetItemDataV2>(paths.pets);
  assets.rarities = engine::DataAssets::Load<SO_Rarity>(paths.rarities);
  return assets;
}

void ApplyIdleAssets(IdleProgressManager& manager, const IdleAssets& assets) {
  manager.m_skinData = assets.skins;
  manager.m_wingShopData = assets.wings;
  manager.m_petData = assets.pets;
  manager.m_rarityData = assets.rarities;
}

const frame::SO_WingsData* LoadWingLook(const frame::WingDisplayData& wing) {
  // An empty entry means the wing names no look, so the loader is not asked for a file.
  if (wing.m_wingsData.empty()) return nullptr;
  return engine::DataAssets::Load<frame::SO_WingsData>(wing.m_wingsData);
}

}  // namespace idle
