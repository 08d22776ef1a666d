#pragma once
// The eggs of one map: the pet id of the first pet of egg 0 and each egg's
// coin price and stand position. Egg e holds the five pets
// m_currentEggStart + 5e .. m_currentEggStart + 5e + 4.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace idle {

struct EggInfo {
  std::int64_t m_price = 0;  // coins
  engine::Vec3 m_position{};
};

struct EggsData {
  int m_currentEggStart = 0;
  std::vector<EggInfo> m_eggs;
};

// The pet id of pet k (0..4) of egg e.
int EggPetId(int currentEggStart, int egg, int k);

// True when every pet of egg e is one of the petCount pets of the list;
// otherwise an error line names who and the egg.
bool EggPetsInList(int currentEggStart, int egg, int petCount, const char* who);

void from_json(const nlohmann::json& j, EggInfo& egg);
void from_json(const nlohmann::json& j, EggsData& data);

}  // namespace idle
