/*
 * Turns the level's JSON into structs and hands out one shared level. LoadClimbLevel asks
 * DataAssets for the file, and the from_json overloads fill the structs from it. nlohmann finds
 * such overloads by argument type, so they have to stay in the structs' namespace.
 */
#include "idle/climb/climb_level.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"

namespace idle {

void from_json(const nlohmann::json& j, ClimbTowerData& t) {
  // A default-built tower supplies the fallbacks, so they are changed in the struct: a tower
  // giving just a name gets height 2170 and cupMultiplier 1.
  const ClimbTowerData d;
  engine::ReadField(j, "name", t.name);
  engine::ReadOptional(j, "cupsRequired", t.cupsRequired, d.cupsRequired);
  // The one fallback that differs from the struct: a tower in the file is locked unless it says
  // otherwise, while the built-in tower is open.
  engine::ReadOptional(j, "unlocked", t.unlocked, false);
  engine::ReadOptional(j, "climbMultiplier", t.climbMultiplier, d.climbMultiplier);
  engine::ReadOptional(j, "moneyMultiplier", t.moneyMultiplier, d.moneyMultiplier);
  engine::ReadOptional(j, "cupMultiplier", t.cupMultiplier, d.cupMultiplier);
  engine::ReadOptional(j, "eggs", t.eggs, d.eggs);
  engine::ReadOptional(j, "position", t.position, d.position);
  engine::ReadOptional(j, "footprint", t.footprint, d.footprint);
  engine::ReadOptional(j, "height", t.height, d.height);
  engine::ReadOptional(j, "colour", t.colour, d.colour);
  engine::ReadOptional(j, "groundColour", t.groundColour, d.groundColour);
  engine::ReadOptional(j, "eggPos", t.eggPos, d.eggPos);
  engine::ReadOptional(j, "petPos", t.petPos, d.petPos);
  engine::ReadOptional(j, "wingPos", t.wingPos, d.wingPos);
  engine::ReadOptional(j, "skinPos", t.skinPos, d.skinPos);
  engine::ReadOptional(j, "portalPos", t.portalPos, d.portalPos);
  engine::ReadOptional(j, "shopPos", t.shopPos, d.shopPos);
  engine::ReadOptional(j, "petIds", t.petIds, d.petIds);
  engine::ReadOptional(j, "wingIds", t.wingIds, d.wingIds);
  engine::ReadOptional(j, "skinIds", t.skinIds, d.skinIds);
  engine::ReadOptional(j, "towerSprite", t.towerSprite, d.towerSprite);
  engine::ReadOptional(j, "teleportSprite", t.teleportSprite, d.teleportSprite);
}

void from_json(const nlohmann::json& j, ClimbLevelData& l) {
  const ClimbLevelData d;
  engine::ReadOptional(j, "playerStart", l.playerStart, d.playerStart);
  engine::ReadOptional(j, "climbSpeed", l.climbSpeed, d.climbSpeed);
  engine::ReadOptional(j, "maxStamina", l.maxStamina, d.maxStamina);
  engine::ReadOptional(j, "botSpawn", l.botSpawn, d.botSpawn);
  engine::ReadOptional(j, "botSpawnRadius", l.botSpawnRadius, d.botSpawnRadius);
  engine::ReadOptional(j, "bots", l.bots, d.bots);
  engine::ReadOptional(j, "botMoveSpeed", l.botMoveSpeed, d.botMoveSpeed);
  engine::ReadOptional(j, "botClimbSpeed", l.botClimbSpeed, d.botClimbSpeed);
  engine::ReadOptional(j, "botWanderRadius", l.botWanderRadius, d.botWanderRadius);
  engine::ReadOptional(j, "stands", l.stands, d.stands);
  // No default is passed here, unlike for the fields above, so the built-in tower is not offered
  // for a missing list.
  engine::ReadField(j, "towers", l.towers);
}

const ClimbLevelData& LoadClimbLevel() {
  // Static, so the returned reference stays valid after the call.
  static const ClimbLevelData defaults;
  const ClimbLevelData* level = engine::DataAssets::Load<ClimbLevelData>(kClimbLevelPath);
  if (!level) return defaults;  // the load logged why
  // The whole level falls back, not just its towers: a climbSpeed set in such a file is dropped
  // too.
  if (level->towers.empty()) {
    engine::Log::Error(kClimbLevelPath, "towers: no tower; the built-in tower is used");
    return defaults;
  }
  return *level;
}

}  // namespace idle
