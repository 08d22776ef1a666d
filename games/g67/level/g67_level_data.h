#pragma once
// The 67 level: where everything of the two lane maps stands, the enemy
// kinds with their data, the bots, the tutorial's step texts and the skin
// list the bots wear. G67_DefaultLevel() builds it in code;
// data/g67/level.json holds the same level (written from the code by the
// level test with G67_WRITE_LEVEL set), and the scene reads that file, so a
// designer may move things without a build. A missing or malformed file
// logs a line naming it and the field, and the built-in level is used.
//
// Coordinates: metres, y up. Each map is a lane along +z from its lobby
// (z < 0, where the map's start checkpoint stands) to its goal; the
// enemies walk the lane the other way, from its spawn point toward the
// despawn trigger at the lobby's edge.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "games/g67/g67_tutorial_state.h"

namespace g67 {

inline constexpr std::string_view kLevelFile = "g67/level.json";

struct G67_MapLayout {
  engine::Vec3 floorCenter{0.0f};  // the lobby and the lane, one slab
  engine::Vec3 floorSize{24.0f, 1.0f, 92.0f};
  float laneHalfWidth = 5.0f;  // the lane's side walls stand here
  float laneStartZ = 0.0f;
  float laneEndZ = 70.0f;
  engine::Vec3 routeStart{0.0f};  // the minimap's run
  engine::Vec3 routeEnd{0.0f};
  engine::Vec3 enemySpawn{0.0f};
  engine::Vec3 despawn{0.0f};
  engine::Vec3 goal{0.0f};
  int goalCheckpoint = 2;
  std::vector<engine::Vec3> waypoints;  // the bots' loop down the lane and back
  std::vector<engine::Vec3> hideSpots;
  std::vector<engine::Vec3> pickups;
  std::vector<engine::Vec3> handTraps;
  engine::Vec3 worldZone{0.0f};
  bool operator==(const G67_MapLayout&) const = default;
};

struct G67_EnemyKind {
  std::string type;  // a G67_EnemyType name ("_toilet")
  std::string name;  // shown in the announcement
  int level = 1;
  float speed = 5.0f;
  float damage = 10.0f;
  engine::Color color = engine::Color::White();
  bool operator==(const G67_EnemyKind&) const = default;
};

struct G67_BotLayout {
  std::string name;
  engine::Vec3 position{0.0f};
  bool operator==(const G67_BotLayout&) const = default;
};

struct G67_LevelData {
  // Index = checkpoint: 0 map 1's start, 1 map 2's start, 2 and 8 the
  // goals' returns, 2 to 7 and 9 to 14 the bots' (Parts of the lane).
  std::vector<engine::Vec3> checkpoints;
  // The checkpoints a runner passes on the lane (volumes across it).
  std::vector<int> laneCheckpoints;
  std::vector<G67_MapLayout> maps;  // map 1, map 2
  engine::Vec3 shopZone{0.0f};
  engine::Vec3 freeRewardZone{0.0f};
  engine::Vec3 vipRoom{0.0f};      // the VIP room's floor centre
  engine::Vec3 speedGearOffer{0.0f};
  std::vector<engine::Vec3> skinStands;
  std::vector<G67_BotLayout> bots;
  std::vector<G67_EnemyKind> enemies;
  std::vector<G67_StepTutorData> steps;
  std::string skins = "idle/climb_skins.json";
  bool operator==(const G67_LevelData&) const = default;
};

// The level as built in code.
G67_LevelData G67_DefaultLevel();
// data/g67/level.json, or the built-in level when it cannot be read.
const G67_LevelData& G67_LoadLevel();

void from_json(const nlohmann::json& j, G67_MapLayout& m);
void from_json(const nlohmann::json& j, G67_EnemyKind& e);
void from_json(const nlohmann::json& j, G67_BotLayout& b);
void from_json(const nlohmann::json& j, G67_LevelData& level);
void to_json(nlohmann::json& j, const G67_LevelData& level);

}  // namespace g67
