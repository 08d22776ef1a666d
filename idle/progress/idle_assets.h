#pragma once
// The data assets of an idle game (below the data folder) and their hand-over
// to the scene's progress manager. A missing or bad file is logged by the
// loader and leaves that list absent (an empty game rather than a crash).

#include <string_view>

#include "frame/settings/shop_data.h"
#include "idle/records/pet_data.h"

namespace idle {

class IdleProgressManager;

struct IdleAssetPaths {
  std::string_view skins;
  std::string_view wings;
  std::string_view pets;
  std::string_view rarities;
};

// The climb game's lists in data/idle/.
inline constexpr IdleAssetPaths kClimbAssets{"idle/climb_skins.json", "idle/climb_wings.json",
                                             "idle/pets.json", "idle/rarities.json"};

struct IdleAssets {
  const frame::SO_ShopData* skins = nullptr;
  const frame::SO_WingShopData* wings = nullptr;
  const SO_PetItemDataV2* pets = nullptr;
  const SO_Rarity* rarities = nullptr;
};

IdleAssets LoadIdleAssets(const IdleAssetPaths& paths);
// Sets the manager's lists (before it is created, so its start-up reads them).
void ApplyIdleAssets(IdleProgressManager& manager, const IdleAssets& assets);
// The look of a wing (its m_wingsData asset), or nullptr.
const frame::SO_WingsData* LoadWingLook(const frame::WingDisplayData& wing);

}  // namespace idle
