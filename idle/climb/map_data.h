#pragma once
// The climb game's maps: one TeleportLocation per tower (its price in cups,
// root object, multipliers, eggs, cup point and layout), the list of them
// (MapData_SO, in map index order) and the MapLayout of each map's zone
// points and offered ids. IResettable is what a map load resets.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "idle/pets/eggs_data.h"

namespace idle {

// Where a map's zones stand and what they offer.
class MapLayout : public engine::Component {
 public:
  std::vector<engine::Transform*> m_eggPos;
  std::vector<engine::Transform*> m_petPos;
  std::vector<engine::Transform*> m_wingPos;
  std::vector<engine::Transform*> m_skinPos;
  engine::Transform* m_portalPos = nullptr;
  std::vector<engine::Transform*> m_shopPos;
  std::vector<int> m_petIds;
  std::vector<int> m_wingsIds;
  std::vector<int> m_skinIds;
};

struct TeleportLocation {
  std::string m_locationName;
  std::int64_t m_cupsRequired = 0;
  engine::Ref<engine::GameObject> root;
  // True for maps that start open; set when bought or found unlocked.
  bool m_isUnlocked = false;
  // Climb speed of the player and the bots; also the punch wall's walls.
  float m_climbMultiplier = 1.0f;
  const EggsData* m_eggsData = nullptr;
  engine::Transform* m_cupPos = nullptr;
  float m_moneyMultiplier = 1.0f;
  engine::Ref<MapLayout> m_posHolder;
  std::string m_towerSprite;
  std::string m_teleportSprite;
  std::string m_name;
  int m_cupMultiplier = 1;
};

struct MapData_SO {
  std::vector<TeleportLocation> m_locations;
};

// Something on a map that goes back to its start whenever a map loads.
class IResettable {
 public:
  virtual ~IResettable() = default;
  virtual void ResetInit() = 0;
};

}  // namespace idle
