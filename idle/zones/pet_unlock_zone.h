#pragma once
// A pet stand: shows a pet of the pet list with its rarity ring (tier =
// rarity - 2, clamped to 0..2) and, for pet ids above 25, the badge. The
// player walking in raises OnTryUnlock (the pet stand manager opens the pet
// unlock popup on it). Its advertisement count lives here for the scene and
// is not saved; the pet popup counts it up and starts it again after every
// completed unlock.
//
// The view identifier is the pet id (-1 until a pet is assigned).

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "frame/zone/unlock_zone.h"

namespace idle {

class PetUnlockZone : public frame::UnlockZone {
 public:
  static constexpr int kBadgeAbovePetId = 25;
  static constexpr int kRingRarityOffset = 2;
  static constexpr int kMaxRingTier = 2;

  int m_petIndex = -1;  // the pet id
  engine::Event<PetUnlockZone&> OnTryUnlock;
  engine::Ref<engine::MeshRenderer> m_renderer;
  engine::Ref<engine::MeshFilter> m_meshFilter;
  int m_currentAdAmount = 0;
  int m_totalAdAmount = 0;
  engine::Ref<engine::Text> m_opText;  // the badge
  engine::Ref<engine::Animator> m_opAnimator;

  int Id() const override { return m_petIndex; }
  void SetId(int id) override { m_petIndex = id; }
  void TryUnlock() override { OnTryUnlock.Raise(*this); }

  using frame::UnlockZone::Refresh;
  // Shows pet m_petIndex of the progress manager's pet list: its mesh and
  // materials, ring tier, badge and advertisements needed. An unknown pet
  // is logged and leaves the stand as it was.
  void Refresh();

  static int RingTierOfRarity(int rarityIndex);
  bool badgeShown() const;
};

}  // namespace idle
