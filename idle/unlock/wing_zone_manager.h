#pragma once
// The wing stands of a map. When created it finds its WingUnlockZones among
// its children (inactive ones included); before the first frame it
// refreshes each (a stand without a wing yet stays as it is) and opens the
// wing unlock popup on a stand the player walks into. The progress
// manager's InitWings must have run before (its start-up runs it).
//
//   wings.AssignWings({1, 2});  // stands 0-1 offer them, the rest hide
//   wings.PlaceZones(points);   // stand i to point i

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "idle/unlock/unlock_wing_popup.h"
#include "idle/zones/wing_unlock_zone.h"

namespace idle {

class WingZoneManager : public engine::Component {
 public:
  std::vector<engine::Ref<WingUnlockZone>> m_wingZones;
  engine::Ref<UnlockWingPopup> m_wingPopup;

  void Awake() override;
  void Start() override;

  // Stand i offers wing indices[i] (an owned wing hides it); stands beyond
  // the indices hide. Indices beyond the stands are left out (logged).
  void AssignWings(const std::vector<int>& indices);
  // Stand i to the position of point i; stands beyond the points stay
  // (logged).
  void PlaceZones(const std::vector<engine::Transform*>& points);
  // Prepares the wing popup for the stand and shows it.
  void OpenWingPopup(WingUnlockZone& zone);

 private:
  engine::ConnectionSet connections_;
};

}  // namespace idle
