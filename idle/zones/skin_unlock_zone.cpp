/*
 * Binds a stand to one skin index of its controller, which must be set before refreshing. SetSkin
 * leaves the old record, stores the index and refreshes; the Refresh without arguments then checks
 * ownership, dresses the stand and registers it as a view. The overload with two counts takes the
 * unlock progress coming back from the registry.
 */
#include "idle/zones/skin_unlock_zone.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/material_library.h"
#include "idle/looks/skin_applier.h"

namespace idle {

// Skins 0 to 14 give tier 0; from 15 on the tier is 1, as the clamp also holds 30 and above there.
int SkinUnlockZone::RingTierOfIndex(int index) {
  return std::clamp(index / kSkinsPerRingTier, 0, kMaxRingTier);
}

const frame::SkinShopData* SkinUnlockZone::Skin() const {
  const frame::SkinController* controller = CubraSkinController;
  if (!controller || !controller->skinData || m_skinIndex < 0 ||
      m_skinIndex >= static_cast<int>(controller->skinData->m_shopItemData.size())) {
    return nullptr;
  }
  // Points into the controller's own list, so it is valid only while that list is not changed.
  return &controller->skinData->m_shopItemData[static_cast<std::size_t>(m_skinIndex)];
}

void SkinUnlockZone::SetSkin(int index) {
  // Raised while m_skinIndex still holds the old skin, because Id() returns that field.
  RemovedAction().Raise(*this);
  m_skinIndex = index;
  Refresh();
}

void SkinUnlockZone::Refresh() {
  frame::SkinController* controller = CubraSkinController;
  if (!controller) {
    engine::Log::Error(gameObject().name(), "no skin controller: skin {} is not offered", m_skinIndex);
    return;
  }
  if (controller->IsSkinOwned(m_skinIndex)) {
    gameObject().SetActive(false);
    return;
  }
  const frame::SkinShopData* skin = Skin();
  if (!skin) {
    engine::Log::Error(gameObject().name(), "skin {} is none of the controller's skins", m_skinIndex);
    return;
  }
  // Brings back a stand that an earlier, owned skin had hidden.
  gameObject().SetActive(true);
  SkinApplier::ApplySkin(*skin, m_renderer.Get());
  if (!skin->m_materials.empty()) {
    const std::shared_ptr<engine::Material> first =
        gameObject().runtime().Service<engine::MaterialLibrary>().Get(skin->m_materials.front());
    for (const engine::Ref<engine::Renderer>& ref : m_subRenderers) {
      engine::Renderer* sub = ref.Get();
      if (!sub) continue;
      // A copy of the list is edited and handed back: only slot 0 changes, further slots keep
      // their materials, and an empty list gains one entry.
      std::vector<std::shared_ptr<engine::Material>> materials = sub->sharedMaterials();
      if (materials.empty()) {
        materials.push_back(first);
      } else {
        materials.front() = first;
      }
      sub->SetSharedMaterials(std::move(materials));
    }
  }
  SetName(skin->m_itemName);
  controller->RegisterSkinUnlockView(*this, skin->m_itemPrice > 0.0);
  SetRingTier(RingTierOfIndex(m_skinIndex));
}

void SkinUnlockZone::Refresh(int current, int required) {
  // Both counts are stored before the base class reacts to them, so they are already current at
  // that point.
  m_currentCnt = current;
  m_maxCnt = required;
  frame::UnlockZone::Refresh(current, required);
}

}  // namespace idle
