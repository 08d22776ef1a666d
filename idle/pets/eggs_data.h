#pragma once
// The eggs of one map: the pet id of the first pet of egg 0 and each egg's
// coin price and stand position. Egg e holds the five pets
// m_currentEggStart + 5e .. m_currentEggStart + 5e + 4.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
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

// The look of an egg on its stand and in the hatching popup (asset names).
struct EggLook {
  std::string m_mesh;
  std::string m_material;
};

struct SO_EggLooks {
  std::vector<EggLook> m_eggs;
};

// The authored eggs of the climb maps and their looks.
inline constexpr const char* kEggLooksPath = "idle/egg_looks.json";
inline constexpr const char* kEggBreakAnimatorPath = "idle/egg_break_animator.json";
// The eggs of a map ("idle/eggs/map<map>.json"); nullptr (logged) when missing or bad.
const EggsData* LoadEggsData(int map);

// The pet id of pet k (0..4) of egg e.
int EggPetId(int currentEggStart, int egg, int k);

// True when every pet of egg e is one of the petCount pets of the list;
// otherwise an error line names who and the egg.
bool EggPetsInList(int currentEggStart, int egg, int petCount, const char* who);

void from_json(const nlohmann::json& j, EggInfo& egg);
void from_json(const nlohmann::json& j, EggsData& data);
void from_json(const nlohmann::json& j, EggLook& look);
void from_json(const nlohmann::json& j, SO_EggLooks& looks);

}  // namespace idle
