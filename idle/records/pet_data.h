#pragma once
// Records of the pets and the rarity table. A pet's index in the pet list
// is its pet id everywhere (saved counts, discovered flags, eggs); the pets
// of an egg are five consecutive entries. Meshes, materials and sprites are
// named by their asset names.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "frame/settings/shop_data.h"

namespace idle {

// Pet ids and levels the saved grid holds.
inline constexpr int kMaxPets = 40;
inline constexpr int kPetLevels = 3;
inline constexpr int kPetsPerEgg = 5;

struct PetItem : frame::ShopItem {
  double m_baseMultiplier = 1.0;
  std::string m_mesh;
  std::vector<std::string> m_mats;
  std::string m_trailMat;
  int m_rarityIndex = 0;  // index into the rarity table
  int m_id = 0;
  int m_gemPrice = 0;
};

struct SO_PetItemDataV2 {
  std::vector<PetItem> m_petItems;
};

struct RarityColor {
  std::string m_rarity;  // display name
  engine::Color m_color = engine::Color::White();
  std::string m_buttonSprite;
};

struct SO_Rarity {
  std::vector<RarityColor> m_rarityColors;
};

void from_json(const nlohmann::json& j, PetItem& item);
void from_json(const nlohmann::json& j, SO_PetItemDataV2& data);
void from_json(const nlohmann::json& j, RarityColor& color);
void from_json(const nlohmann::json& j, SO_Rarity& data);

}  // namespace idle
