#pragma once
// Base of the walk-in unlock stands (skins, wings, pets, gears): a player
// walking in tries to unlock the stand's item, and the stand is one of the
// item's views in an UnlockRegistry. It hides once the item's count reaches
// its requirement (at once when registered for an item that needs none),
// and tells the registry it is gone when it is destroyed.
//
//   stand.SetId(skinIndex);
//   registry.Register(stand, /*paid=*/false);  // each walk-in counts an ad
//
// Stands of a kind override TryUnlock (to show an offer first), Refresh
// (to show the count in m_adAmountText) and pick their ring with
// SetRingTier.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/unlock/unlock_view.h"
#include "frame/zone/player_trigger_zone.h"

namespace frame {

// The scene data of a stand, set before the component awakes; a copy of the
// stand takes it whole.
struct UnlockZoneSettings {
  engine::Ref<engine::Text> m_adAmountText;  // the advertisement count, for stands of a kind
  std::string m_name;
  int m_id = 0;
  // One ring effect per tier.
  std::vector<engine::Ref<engine::GameObject>> m_ringParticles;
  bool operator==(const UnlockZoneSettings&) const = default;
};

class UnlockZone : public PlayerTriggerZone, public IUnlockView, public UnlockZoneSettings {
 public:
  using Settings = UnlockZoneSettings;
  const Settings& settings() const { return *this; }
  Settings& settings() { return *this; }

  // IUnlockView.
  std::string_view Name() const override { return m_name; }
  int Id() const override { return m_id; }
  Action& TryUnlockAction() override { return tryUnlock_; }
  Action& SecondAction() override { return second_; }
  Action& RemovedAction() override { return removed_; }
  // Hides the stand once current reaches required.
  void Refresh(int current, int required) override;

  // Walking in tries to unlock.
  void OnPlayerEnter() override { TryUnlock(); }

  virtual void SetName(std::string_view name) { m_name = name; }
  // Deactivates the stand's object.
  virtual void Hide();
  // Shows the ring of this tier in place of the one shown (none: -1).
  virtual void SetRingTier(int tier);
  virtual void SetId(int id) { m_id = id; }
  // Raises the try-unlock action with this stand.
  virtual void TryUnlock();

  int ringTier() const { return ringTier_; }

  // Raises the removed action; overrides call the base.
  void OnDestroy() override;

 protected:
  UnlockZone() = default;
  // Copies the designer values; the copy is registered nowhere and shows
  // no ring.
  UnlockZone(const UnlockZone& other);

 private:
  Action tryUnlock_;
  Action second_;
  Action removed_;
  int ringTier_ = -1;
};

}  // namespace frame
