#pragma once
// The pet stands of a map. When created it finds its PetUnlockZones among
// its children (inactive ones included); before the first frame it refreshes
// each (a stand without a pet yet stays as it is) and opens the pet unlock
// popup on a stand the player walks into.
//
//   pets.AssignPets({3, 7, 12});  // stands 0-2 offer them, the rest hide
//   pets.PlaceZones(points);      // stand i to point i

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "idle/unlock/unlock_pet_popup.h"
#include "idle/zones/pet_unlock_zone.h"

namespace idle {

class PetZoneManager : public engine::Component {
 public:
  std::vector<engine::Ref<PetUnlockZone>> m_petZones;
  engine::Ref<UnlockPetPopup> m_petPopup;

  void Awake() override;
  void Start() override;

  // Stand i offers pet ids[i] (refreshed, shown); stands beyond the ids
  // hide. Ids beyond the stands are left out (logged).
  void AssignPets(const std::vector<int>& ids);
  // Stand i to the position of point i; stands beyond the points stay
  // (logged).
  void PlaceZones(const std::vector<engine::Transform*>& points);
  // Prepares the pet popup for the stand and shows it.
  void OpenPetPopup(PetUnlockZone& zone);

 private:
  engine::ConnectionSet connections_;
};

}  // namespace idle
