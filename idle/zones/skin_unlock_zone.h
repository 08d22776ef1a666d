#pragma once
// A skin stand: offers a skin of its skin controller's list. An owned skin
// hides the stand; otherwise it wears the skin's look (its sub-renderers the
// skin's first material), shows the ring of tier index / 15 (0 or 1) and is
// a view of the skin in the controller's skin unlock registry (paid when the
// skin has a price), which hides it once the skin is unlocked. The player
// walking in raises OnTryUnlock (the skin stand manager opens the skin
// unlock popup on it).
//
// The view identifier is the skin index (-1 until a skin is set).

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "frame/settings/skin_controller.h"
#include "frame/zone/unlock_zone.h"

namespace idle {

class SkinUnlockZone : public frame::UnlockZone {
 public:
  static constexpr int kSkinsPerRingTier = 15;
  static constexpr int kMaxRingTier = 1;

  int m_skinIndex = -1;
  engine::Event<SkinUnlockZone&> OnTryUnlock;
  int m_currentCnt = 0;  // from the registry, for the popup
  engine::Ref<engine::SkinnedMeshRenderer> m_renderer;
  std::vector<engine::Ref<engine::Renderer>> m_subRenderers;
  frame::SkinController* CubraSkinController = nullptr;  // whose skins it offers
  int m_maxCnt = 0;

  int Id() const override { return m_skinIndex; }
  void SetId(int id) override { m_skinIndex = id; }
  void TryUnlock() override { OnTryUnlock.Raise(*this); }

  // Leaves the registry it was a view in, then offers skin index.
  void SetSkin(int index);
  // Hides for an owned skin; otherwise shows and registers as above. A
  // missing controller or a skin outside its list is logged.
  void Refresh();
  // From the registry: keeps both counts and hides once current reaches
  // required.
  void Refresh(int current, int required) override;

  static int RingTierOfIndex(int index);
  // The offered skin, or nullptr.
  const frame::SkinShopData* Skin() const;
};

}  // namespace idle
