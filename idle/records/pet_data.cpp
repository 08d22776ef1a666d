/*
 * Fills the pet and rarity records from JSON, reading the two lists and a rarity's name with
 * ReadField and the other fields with ReadOptional and a default.
 */
#include "idle/records/pet_data.h"

#include "engine/data/json_fields.h"

namespace idle {

using engine::ReadField;
using engine::ReadOptional;

void from_json(const nlohmann::json& j, PetItem& item) {
  // The cast selects the base record's overload; without it the call would resolve to this same
  // function and recurse without end.
  from_json(j, static_cast<frame::ShopItem&>(item));
  ReadOptional(j, "m_baseMultiplier", item.m_baseMultiplier, 1.0);
  ReadOptional(j, "m_mesh", item.m_mesh, "");
  ReadOptional(j, "m_mats", item.m_mats, std::vector<std::string>{});
  ReadOptional(j, "m_trailMat", item.m_trailMat, "");
  ReadOptional(j, "m_rarityIndex", item.m_rarityIndex, 0);
  ReadOptional(j, "m_id", item.m_id, 0);
  ReadOptional(j, "m_gemPrice", item.m_gemPrice, 0);
}

void from_json(const nlohmann::json& j, SO_PetItemDataV2& data) {
  ReadField(j, "m_petItems", data.m_petItems);
}

void from_json(const nlohmann::json& j, RarityColor& color) {
  ReadField(j, "m_rarity", color.m_rarity);
  ReadOptional(j, "m_color", color.m_color, engine::Color::White());
  ReadOptional(j, "m_buttonSprite", color.m_buttonSprite, "");
}

void from_json(const nlohmann::json& j, SO_Rarity& data) {
  ReadField(j, "m_rarityColors", data.m_rarityColors);
}

}  // namespace idle
