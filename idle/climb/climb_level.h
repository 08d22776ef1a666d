#pragma once
// The climb game's level content, read from data/climb/level.json (a
// missing or bad file is an error line naming the file and the field; the
// level then keeps the defaults below, one open tower). Units are world
// units, seconds and units per second.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace idle {

inline constexpr const char* kClimbLevelPath = "climb/level.json";

struct ClimbTowerData {
  std::string name = "Tower";
  std::int64_t cupsRequired = 0;
  bool unlocked = true;
  float climbMultiplier = 1.0f;
  float moneyMultiplier = 1.0f;
  int cupMultiplier = 1;
  int eggs = 0;  // data/idle/eggs/map<eggs>.json
  // The truss tower: its foot's centre, its footprint (x, z) and height.
  engine::Vec3 position{-12.0f, 0.0f, 0.0f};
  engine::Vec2 footprint{6.0f, 6.0f};
  float height = 2170.0f;
  engine::Color colour{0.55f, 0.4f, 0.25f, 1.0f};
  engine::Color groundColour{0.4f, 0.6f, 0.4f, 1.0f};
  std::vector<engine::Vec3> eggPos;
  std::vector<engine::Vec3> petPos;
  std::vector<engine::Vec3> wingPos;
  std::vector<engine::Vec3> skinPos;
  engine::Vec3 portalPos{6.0f, 0.0f, -8.0f};
  std::vector<engine::Vec3> shopPos;
  std::vector<int> petIds;
  std::vector<int> wingIds;
  std::vector<int> skinIds;
  std::string towerSprite;
  std::string teleportSprite;
};

struct ClimbLevelData {
  engine::Vec3 playerStart{0.0f, 0.1f, 0.0f};
  float climbSpeed = 25.0f;     // the player's start climb speed
  float maxStamina = 5000.0f;   // units of climb per stamina bar
  engine::Vec3 botSpawn{6.0f, 0.0f, 0.0f};
  float botSpawnRadius = 6.0f;
  int bots = 6;
  float botMoveSpeed = 4.0f;
  float botClimbSpeed = 20.0f;
  float botWanderRadius = 10.0f;
  // Stands per kind (egg stands: one per egg of the map's egg data).
  int stands = 3;
  std::vector<ClimbTowerData> towers{ClimbTowerData{}};
};

void from_json(const nlohmann::json& j, ClimbTowerData& t);
void from_json(const nlohmann::json& j, ClimbLevelData& l);

// The level of the data folder; defaults (logged) when it cannot be read or
// holds no tower.
const ClimbLevelData& LoadClimbLevel();

}  // namespace idle
