/*
 * Maps each egg to a run of consecutive pet ids and reads the egg tables from JSON. HatchEggPopup
 * checks an egg with EggPetsInList before charging for it.
 */
#include "idle/pets/eggs_data.h"

#include <string>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"
#include "idle/records/pet_data.h"

namespace idle {

int EggPetId(int currentEggStart, int egg, int k) {
  // With start 10, egg 2 and k 3 the id is 10 + 5 * 2 + 3 = 23.
  return currentEggStart + kPetsPerEgg * egg + k;
}

bool EggPetsInList(int currentEggStart, int egg, int petCount, const char* who) {
  const int first = EggPetId(currentEggStart, egg, 0);
  const int last = EggPetId(currentEggStart, egg, kPetsPerEgg - 1);
  // The ids have no gaps, so testing both ends covers the egg: with start 0, egg 3 needs pets 15
  // to 19, which fit a list of 20 but not one of 19.
  if (egg >= 0 && first >= 0 && last < petCount) return true;
  engine::Log::Error(who, "egg {} holds pets {}..{} outside the {} pets of the list: refused", egg,
                     first, last, petCount);
  return false;
}

const EggsData* LoadEggsData(int map) {
  return engine::DataAssets::Load<EggsData>("idle/eggs/map" + std::to_string(map) + ".json");
}

void from_json(const nlohmann::json& j, EggLook& look) {
  engine::ReadField(j, "m_mesh", look.m_mesh);
  engine::ReadOptional(j, "m_material", look.m_material, "");
}

void from_json(const nlohmann::json& j, SO_EggLooks& looks) {
  engine::ReadField(j, "m_eggs", looks.m_eggs);
}

void from_json(const nlohmann::json& j, EggInfo& egg) {
  engine::ReadField(j, "m_price", egg.m_price);
  engine::ReadOptional(j, "m_position", egg.m_position, engine::Vec3{});
}

void from_json(const nlohmann::json& j, EggsData& data) {
  engine::ReadOptional(j, "m_currentEggStart", data.m_currentEggStart, 0);
  engine::ReadField(j, "m_eggs", data.m_eggs);
}

}  // namespace idle
