#pragma once
// A wing stand: offers a wing of the progress manager's wing list. An owned
// wing hides the stand; otherwise it wears the wing's look, shows the ring
// of tier index / 15 (0 or 1) and is a paid view of the wing in the
// manager's wing registry, which hides it once the wing is unlocked. The
// player walking in raises OnTryUnlock (the wing stand manager opens the
// wing unlock popup on it).
//
// The view identifier is the wing index (-1 until a wing is set).

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "frame/zone/unlock_zone.h"

namespace idle {

class WingUnlockZone : public frame::UnlockZone {
 public:
  static constexpr int kWingsPerRingTier = 15;
  static constexpr int kMaxRingTier = 1;

  int m_wingIndex = -1;
  engine::Event<WingUnlockZone&> OnTryUnlock;
  engine::Ref<engine::MeshRenderer> m_renderer;
  engine::Ref<engine::MeshFilter> m_meshFilter;

  int Id() const override { return m_wingIndex; }
  void SetId(int id) override { m_wingIndex = id; }
  void TryUnlock() override { OnTryUnlock.Raise(*this); }

  // Leaves the registry it was a view in, then offers wing index.
  void SetWing(int index);
  using frame::UnlockZone::Refresh;
  // Hides for an owned wing; otherwise shows and registers as above. No
  // progress manager or a wing outside its list is logged.
  void Refresh();

  static int RingTierOfIndex(int index);
};

}  // namespace idle
