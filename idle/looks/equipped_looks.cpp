/*
 * Turns a controller's equipped indexes into pointers to its list entries and tells whether the
 * equipped skin brings its own wings. The pointers lead into the controller's lists, so they must
 * not be kept across a change to those lists.
 */
#include "idle/looks/equipped_looks.h"

namespace idle {

const frame::SkinShopData* EquippedSkinOf(const frame::SkinController* controller) {
  if (!controller || !controller->skinData) return nullptr;
  const auto& skins = controller->skinData->m_shopItemData;
  const int i = controller->EquippedSkin();
  // With four skins, indexes 0 to 3 give an entry, while -1 and 4 give nullptr.
  return i >= 0 && i < static_cast<int>(skins.size()) ? &skins[static_cast<std::size_t>(i)]
                                                      : nullptr;
}

const frame::WingDisplayData* EquippedWingOf(const frame::SkinController* controller) {
  if (!controller || !controller->wingData) return nullptr;
  const auto& wings = controller->wingData->m_wingShopItemData;
  const int i = controller->EquippedWing();
  return i >= 0 && i < static_cast<int>(wings.size()) ? &wings[static_cast<std::size_t>(i)]
                                                      : nullptr;
}

bool EquippedSkinCarriesWings(const frame::SkinController* controller) {
  const frame::SkinShopData* skin = EquippedSkinOf(controller);
  // No equipped skin counts as one without wings, so the separate wings stay allowed.
  return skin && skin->m_wingAvailable;
}

}  // namespace idle
