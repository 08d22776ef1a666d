#pragma once
// The egg stands of a map. When created it finds its EggZones among its
// children (inactive ones included), numbers them 0, 1, ... and listens to
// each: a player entering stand i selects egg i on the hatching popup (with
// the mesh and material of entry i of m_eggMMList) and shows the popup.
// SetEggsData switches the map's eggs: the popup takes the data and each
// stand shows its egg's price.
//
//   eggs.SetEggsData(LoadEggsData(map));
//   eggs.PlaceEggs(points);  // stand i to point i

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "idle/pets/eggs_data.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/zones/egg_zone.h"

namespace idle {

// The look of one egg.
struct MeshInfo {
  std::string m_mesh;
  std::string m_mat;
};

// One entry per egg of the looks asset.
std::vector<MeshInfo> MeshInfosOf(const SO_EggLooks& looks);

class EggZoneManager : public engine::Component {
 public:
  std::vector<engine::Ref<EggZone>> m_eggs;
  const EggsData* m_currentMapEggData = nullptr;
  engine::Ref<HatchEggPopup> m_hatchPopup;
  std::vector<MeshInfo> m_eggMMList;  // by egg index

  void Awake() override;

  // The same data again does nothing. Otherwise it becomes current, the
  // hatching popup (when there is one) takes it, and stand i shows the price
  // of egg i; stands beyond the data's eggs show no price (logged).
  void SetEggsData(const EggsData* data);
  // Stand i to the position of point i; stands beyond the points stay
  // (logged).
  void PlaceEggs(const std::vector<engine::Transform*>& points);

 private:
  void OnEggEntered(int egg);

  engine::ConnectionSet connections_;
};

}  // namespace idle
