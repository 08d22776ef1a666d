/*
 * Supplies the level as plain data: built in code, read from JSON, or written back to JSON.
 * G67_LoadLevel tries the data file first and falls back on G67_DefaultLevel, so callers get a
 * complete level either way. The readers nest: the level's from_json reads the lists, whose
 * elements go through the smaller from_json functions, and then checks that the indexes between
 * the lists hold. Checkpoints are named by their position in one shared list, so the order in
 * which they are pushed is part of the data. The keys in to_json must stay equal to those the
 * readers ask for, or a written file will not read back.
 */
#include "games/g67/level/g67_level_data.h"

#include <nlohmann/json.hpp>

#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"
#include "games/g67/g67_enemy_type.h"

namespace g67 {

using engine::Vec3;

namespace {

// Map m's lane stands at x = kMapSpacing x (m - 1).
constexpr float kMapSpacing = 40.0f;
constexpr float kLaneLength = 70.0f;
constexpr float kLobbyDepth = 20.0f;

// Builds one map around its centre line x, so both maps share a layout and differ in goal
// checkpoint and lobby pickups. laneHalfWidth is not set here and keeps the struct's default of 5.
G67_MapLayout Map(float x, int goalCheckpoint, const std::vector<float>& pickupZ) {
  G67_MapLayout m;
  // The slab reaches from z = -20 to z = 70: its centre is (70 - 20) / 2 = 25 and its length 90.
  // At half a metre below zero and one metre thick, its top lies at y = 0, the height the other
  // points are measured from.
  m.floorCenter = {x, -0.5f, (kLaneLength - kLobbyDepth) * 0.5f};
  m.floorSize = {24.0f, 1.0f, kLaneLength + kLobbyDepth};
  m.laneStartZ = 0.0f;
  m.laneEndZ = kLaneLength;
  m.routeStart = {x, 0.0f, -16.0f};
  m.routeEnd = {x, 0.0f, kLaneLength - 2.0f};
  // Enemies start one metre behind the goal (z = 69 against 68) and the despawn point lies one
  // metre past the lane's start, so their way covers the whole lane.
  m.enemySpawn = {x, 1.0f, kLaneLength - 1.0f};
  m.despawn = {x, 1.0f, -1.0f};
  m.goal = {x, 1.5f, kLaneLength - 2.0f};
  m.goalCheckpoint = goalCheckpoint;
  // The loop swings from side to side of the centre line and ends a metre short of the lane's end.
  // The first entry matters: BuildBots takes map 1's first waypoint as the bots' start.
  m.waypoints = {{x - 2.0f, 0.0f, 4.0f}, {x + 2.0f, 0.0f, 24.0f}, {x - 2.0f, 0.0f, 44.0f},
                 {x + 1.0f, 0.0f, kLaneLength - 1.0f}};
  // Four metres off the centre, still inside the lane's half width of 5.
  m.hideSpots = {{x - 4.0f, 0.5f, 20.0f}, {x + 4.0f, 0.5f, 46.0f}};
  for (float z : pickupZ) m.pickups.push_back({x, 0.7f, z});
  for (float z : {15.0f, 30.0f, 45.0f, 58.0f}) {
    // Whole-number parity picks the side: 30 and 58 are even and go to x + 2.5, while 15 and 45
    // are odd and go to x - 2.5. A changed z can therefore move a pickup across the lane.
    m.pickups.push_back({x + (static_cast<int>(z) % 2 == 0 ? 2.5f : -2.5f), 0.7f, z});
  }
  m.handTraps = {{x - 3.2f, 1.0f, 33.0f}, {x + 3.2f, 1.0f, 52.0f}};
  m.worldZone = {x - 8.0f, 1.0f, -12.0f};
  return m;
}

G67_EnemyKind Kind(const char* type, const char* name, int level, float speed, float damage,
                   const engine::Color& color) {
  return {type, name, level, speed, damage, color};
}

}  // namespace

G67_LevelData G67_DefaultLevel() {
  G67_LevelData level;
  const float x2 = kMapSpacing;
  // These three take indexes 0, 1 and 2: the start of map 1, the start of map 2 and map 1's goal
  // return. The loop below adds 3 to 7, the next push is 8 (map 2's goal return), and the last
  // loop adds 9 to 14. Inserting a point in between shifts the later indexes, so laneCheckpoints,
  // the goal checkpoints passed to Map and the bots' start ids must move with it.
  level.checkpoints = {{0.0f, 0.5f, -16.0f}, {x2, 0.5f, -16.0f}, {0.0f, 0.5f, 2.0f}};
  for (float z : {12.0f, 24.0f, 36.0f, 48.0f, 60.0f}) level.checkpoints.push_back({0.0f, 0.5f, z});
  level.checkpoints.push_back({x2, 0.5f, 2.0f});
  for (float z : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f}) level.checkpoints.push_back({x2, 0.5f, z});
  // Leaves out the two starts and the two goal returns, 2 and 8.
  level.laneCheckpoints = {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14};
  // Eight pickups between the start and the shop pay for the first upgrades.
  level.maps = {Map(0.0f, 2, {-15.0f, -14.2f, -13.4f, -12.6f, -11.8f, -11.0f, -10.2f, -9.4f}), Map(x2, 8, {-12.0f})};
  level.shopZone = {0.0f, 1.0f, -6.0f};
  level.freeRewardZone = {8.0f, 1.0f, -12.0f};
  level.vipRoom = {-8.5f, 0.0f, -3.0f};
  level.speedGearOffer = {8.0f, 1.0f, -4.0f};
  // On the lobby's left, away from the way to the shop and the open corner.
  level.skinStands = {{-10.0f, 1.0f, -18.0f}, {-7.0f, 1.0f, -18.0f}, {-4.0f, 1.0f, -18.5f}, {-10.0f, 1.0f, -15.0f}};
  for (int i = 0; i < 6; ++i) {
    // Three bots to a row, at x = -2, 0 and 2, with rows 3 metres apart. For i = 4 the column is 1
    // and the row 1, which gives x = 0 and z = 7; i / 3 must stay an integer division for this.
    const float fx = static_cast<float>(i % 3) * 2.0f - 2.0f;
    level.bots.push_back({"Bot" + std::to_string(i + 1), {fx, 0.5f, 4.0f + 3.0f * static_cast<float>(i / 3)}});
  }
  // The first text of each entry is a key that EnemyTypeFromName has to know when the level is
  // read from JSON, so its spelling is fixed; the second is the display name and can change
  // freely. The list is not sorted by level.
  level.enemies = {
      Kind("_67", "67", 1, 5.0f, 10.0f, {0.85f, 0.2f, 0.2f, 1.0f}),
      Kind("_67angle", "67 Angel", 2, 5.5f, 10.0f, {1.0f, 0.95f, 0.7f, 1.0f}),
      Kind("_67axit", "67 Axe", 3, 5.5f, 15.0f, {0.55f, 0.55f, 0.6f, 1.0f}),
      Kind("_67evil", "Evil 67", 4, 6.0f, 20.0f, {0.35f, 0.05f, 0.1f, 1.0f}),
      Kind("_67gold", "Gold 67", 5, 6.0f, 15.0f, {1.0f, 0.8f, 0.1f, 1.0f}),
      Kind("_67orange", "Orange 67", 2, 5.0f, 10.0f, {1.0f, 0.55f, 0.1f, 1.0f}),
      Kind("_67spider", "Spider 67", 4, 7.0f, 15.0f, {0.2f, 0.2f, 0.2f, 1.0f}),
      Kind("_christmas", "Christmas 67", 3, 5.0f, 10.0f, {0.1f, 0.7f, 0.25f, 1.0f}),
      Kind("_christmas2", "Santa 67", 5, 5.5f, 15.0f, {0.9f, 0.1f, 0.15f, 1.0f}),
      Kind("_black", "Shadow", 3, 6.0f, 15.0f, {0.1f, 0.1f, 0.12f, 1.0f}),
      Kind("_black2", "Dark Shadow", 6, 6.5f, 20.0f, {0.25f, 0.1f, 0.3f, 1.0f}),
      Kind("_deer", "Reindeer", 3, 6.5f, 10.0f, {0.6f, 0.4f, 0.2f, 1.0f}),
      Kind("_showman", "Snowman", 2, 4.0f, 10.0f, {0.95f, 0.97f, 1.0f, 1.0f}),
      Kind("_rapper", "Rapper", 4, 5.5f, 15.0f, {0.6f, 0.2f, 0.8f, 1.0f}),
      Kind("_rapper2", "Big Rapper", 7, 6.0f, 25.0f, {0.8f, 0.3f, 1.0f, 1.0f}),
      Kind("_satan", "Satan", 9, 6.0f, 30.0f, {0.7f, 0.0f, 0.0f, 1.0f}),
      Kind("_shiba", "Shiba", 2, 7.0f, 10.0f, {0.95f, 0.7f, 0.35f, 1.0f}),
      Kind("_snow", "Snow Giant", 8, 4.5f, 25.0f, {0.7f, 0.9f, 1.0f, 1.0f}),
      Kind("_runner", "Runner", 6, 8.5f, 15.0f, {0.2f, 0.9f, 0.9f, 1.0f}),
      Kind("_troll", "Troll", 10, 5.0f, 30.0f, {0.4f, 0.6f, 0.2f, 1.0f}),
      Kind("_67v2", "67 V2", 6, 6.5f, 20.0f, {1.0f, 0.3f, 0.5f, 1.0f}),
      Kind("_toilet", "Toilet", 5, 5.0f, 20.0f, {0.9f, 0.9f, 0.85f, 1.0f}),
  };
  level.steps = {{"Walk into the shop!", 1},
                 {"Upgrade your speed!", 1},
                 {"Upgrade your health!", 1},
                 {"Upgrade your dollar reward!", 1}};
  return level;
}

const G67_LevelData& G67_LoadLevel() {
  if (const G67_LevelData* loaded = engine::DataAssets::Load<G67_LevelData>(kLevelFile)) return *loaded;
  // Built at the first failed load and kept for the program's life, so the returned reference
  // stays valid.
  static const G67_LevelData fallback = G67_DefaultLevel();
  return fallback;
}

void from_json(const nlohmann::json& j, G67_MapLayout& m) {
  // A default-constructed layout supplies the optional values. A file without "pickups" therefore
  // gets an empty list, not the pickups of the built-in level.
  const G67_MapLayout d;
  engine::ReadField(j, "floorCenter", m.floorCenter);
  engine::ReadField(j, "floorSize", m.floorSize);
  engine::ReadOptional(j, "laneHalfWidth", m.laneHalfWidth, d.laneHalfWidth);
  engine::ReadField(j, "laneStartZ", m.laneStartZ);
  engine::ReadField(j, "laneEndZ", m.laneEndZ);
  engine::ReadField(j, "routeStart", m.routeStart);
  engine::ReadField(j, "routeEnd", m.routeEnd);
  engine::ReadField(j, "enemySpawn", m.enemySpawn);
  engine::ReadField(j, "despawn", m.despawn);
  engine::ReadField(j, "goal", m.goal);
  engine::ReadField(j, "goalCheckpoint", m.goalCheckpoint);
  engine::ReadOptional(j, "waypoints", m.waypoints, d.waypoints);
  engine::ReadOptional(j, "hideSpots", m.hideSpots, d.hideSpots);
  engine::ReadOptional(j, "pickups", m.pickups, d.pickups);
  engine::ReadOptional(j, "handTraps", m.handTraps, d.handTraps);
  engine::ReadField(j, "worldZone", m.worldZone);
}

void from_json(const nlohmann::json& j, G67_EnemyKind& e) {
  const G67_EnemyKind d;
  engine::ReadField(j, "type", e.type);
  // Checked while reading, so a misspelt type is reported with its field instead of surfacing
  // later when an enemy of that kind is wanted.
  if (!EnemyTypeFromName(e.type)) throw engine::DataError(j, "type", "names no enemy kind");
  engine::ReadField(j, "name", e.name);
  engine::ReadOptional(j, "level", e.level, d.level);
  engine::ReadOptional(j, "speed", e.speed, d.speed);
  engine::ReadOptional(j, "damage", e.damage, d.damage);
  engine::ReadOptional(j, "color", e.color, d.color);
}

void from_json(const nlohmann::json& j, G67_BotLayout& b) {
  engine::ReadField(j, "name", b.name);
  engine::ReadField(j, "position", b.position);
}

void from_json(const nlohmann::json& j, G67_StepTutorData& s) {
  engine::ReadField(j, "content", s.content);
  // A step without an amount reads as 0, although the built-in steps use 1.
  engine::ReadOptional(j, "amount", s.amount, 0);
}

void from_json(const nlohmann::json& j, G67_LevelData& level) {
  const G67_LevelData d;
  engine::ReadField(j, "checkpoints", level.checkpoints);
  engine::ReadField(j, "laneCheckpoints", level.laneCheckpoints);
  engine::ReadField(j, "maps", level.maps);
  // The maps are addressed by position, map 1 first, and other code takes maps.front() without a
  // test, so any other count is refused.
  if (level.maps.size() != 2) throw engine::DataError(j, "maps", "needs two maps");
  // A signed count lets the range checks below compare against int indexes and catch negative
  // ones.
  const int count = static_cast<int>(level.checkpoints.size());
  if (count < 2) throw engine::DataError(j, "checkpoints", "needs the two maps' starts");
  // With 15 checkpoints the valid indexes are 0 to 14; 15 or -1 rejects the file. An empty list
  // passes.
  for (int index : level.laneCheckpoints) {
    if (index < 0 || index >= count) throw engine::DataError(j, "laneCheckpoints", "names no checkpoint");
  }
  for (const G67_MapLayout& m : level.maps) {
    // This can only be checked here, since a map's own reader does not see the checkpoint list.
    if (m.goalCheckpoint < 0 || m.goalCheckpoint >= count) {
      throw engine::DataError(j, "maps", "a goal returns to no checkpoint");
    }
  }
  engine::ReadField(j, "shopZone", level.shopZone);
  engine::ReadField(j, "freeRewardZone", level.freeRewardZone);
  engine::ReadField(j, "vipRoom", level.vipRoom);
  engine::ReadField(j, "speedGearOffer", level.speedGearOffer);
  engine::ReadOptional(j, "skinStands", level.skinStands, d.skinStands);
  engine::ReadOptional(j, "bots", level.bots, d.bots);
  engine::ReadField(j, "enemies", level.enemies);
  engine::ReadField(j, "steps", level.steps);
  engine::ReadOptional(j, "skins", level.skins, d.skins);
}

namespace {
nlohmann::json Json(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json Json(const std::vector<Vec3>& list) {
  // Starting from an array makes an empty list come out as [] and not as null.
  nlohmann::json out = nlohmann::json::array();
  for (const Vec3& v : list) out.push_back(Json(v));
  return out;
}
nlohmann::json Json(const engine::Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
}  // namespace

void to_json(nlohmann::json& j, const G67_LevelData& level) {
  j = nlohmann::json::object();
  j["checkpoints"] = Json(level.checkpoints);
  j["laneCheckpoints"] = level.laneCheckpoints;
  nlohmann::json maps = nlohmann::json::array();
  for (const G67_MapLayout& m : level.maps) {
    // Since each inner pair starts with a string, the JSON library turns the braces into an object
    // and not into an array of arrays.
    maps.push_back({{"floorCenter", Json(m.floorCenter)},
                    {"floorSize", Json(m.floorSize)},
                    {"laneHalfWidth", m.laneHalfWidth},
                    {"laneStartZ", m.laneStartZ},
                    {"laneEndZ", m.laneEndZ},
                    {"routeStart", Json(m.routeStart)},
                    {"routeEnd", Json(m.routeEnd)},
                    {"enemySpawn", Json(m.enemySpawn)},
                    {"despawn", Json(m.despawn)},
                    {"goal", Json(m.goal)},
                    {"goalCheckpoint", m.goalCheckpoint},
                    {"waypoints", Json(m.waypoints)},
                    {"hideSpots", Json(m.hideSpots)},
                    {"pickups", Json(m.pickups)},
                    {"handTraps", Json(m.handTraps)},
                    {"worldZone", Json(m.worldZone)}});
  }
  j["maps"] = maps;
  j["shopZone"] = Json(level.shopZone);
  j["freeRewardZone"] = Json(level.freeRewardZone);
  j["vipRoom"] = Json(level.vipRoom);
  j["speedGearOffer"] = Json(level.speedGearOffer);
  j["skinStands"] = Json(level.skinStands);
  nlohmann::json bots = nlohmann::json::array();
  for (const G67_BotLayout& b : level.bots) bots.push_back({{"name", b.name}, {"position", Json(b.position)}});
  j["bots"] = bots;
  nlohmann::json enemies = nlohmann::json::array();
  for (const G67_EnemyKind& e : level.enemies) {
    enemies.push_back({{"type", e.type},
                       {"name", e.name},
                       {"level", e.level},
                       {"speed", e.speed},
                       {"damage", e.damage},
                       {"color", Json(e.color)}});
  }
  j["enemies"] = enemies;
  nlohmann::json steps = nlohmann::json::array();
  for (const G67_StepTutorData& s : level.steps) steps.push_back({{"content", s.content}, {"amount", s.amount}});
  j["steps"] = steps;
  j["skins"] = level.skins;
}

}  // namespace g67
