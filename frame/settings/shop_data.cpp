/*
 * Fills the shop records from JSON, with ReadField for the item name and the two item lists and
 * ReadOptional with a default for the other fields. The overloads for records derived from
 * ShopItem read the shared part first and then their own fields. nlohmann finds these functions by
 * argument-dependent lookup, so reading a list runs the matching overload for its elements.
 */
#include "frame/settings/shop_data.h"

#include "engine/data/json_fields.h"

namespace frame {

using engine::ReadField;
using engine::ReadOptional;

void from_json(const nlohmann::json& j, ShopItem& item) {
  ReadOptional(j, "m_displayIcon", item.m_displayIcon, "");
  ReadField(j, "m_itemName", item.m_itemName);
  ReadOptional(j, "m_itemPrice", item.m_itemPrice, 0.0);
  ReadOptional(j, "m_itemAdAmount", item.m_itemAdAmount, 0);
}

void from_json(const nlohmann::json& j, SkinShopData& item) {
  // The cast selects the ShopItem overload; without it the call would resolve to this same
  // function and recurse without end.
  from_json(j, static_cast<ShopItem&>(item));
  ReadOptional(j, "m_wingAvailable", item.m_wingAvailable, false);
  ReadOptional(j, "m_mesh", item.m_mesh, "");
  ReadOptional(j, "m_materials", item.m_materials, std::vector<std::string>{});
  ReadOptional(j, "m_raceIcon", item.m_raceIcon, "");
}

void from_json(const nlohmann::json& j, SO_ShopData& data) {
  // Array order becomes the item index, which saved ownership and equipped values refer to.
  // Inserting an entry in the middle shifts what the later saved flags mean.
  ReadField(j, "m_shopItemData", data.m_shopItemData);
}

void from_json(const nlohmann::json& j, WingSkinShopData& item) {
  from_json(j, static_cast<ShopItem&>(item));
  ReadOptional(j, "m_mesh", item.m_mesh, "");
  ReadOptional(j, "m_materials", item.m_materials, std::vector<std::string>{});
}

void from_json(const nlohmann::json& j, SO_WingsData& data) {
  ReadOptional(j, "m_wingSkinShopData", data.m_wingSkinShopData, WingSkinShopData{});
  ReadOptional(j, "m_mesh", data.m_mesh, "");
  ReadOptional(j, "m_materials", data.m_materials, std::vector<std::string>{});
  ReadOptional(j, "m_particle", data.m_particle, "");
  // A missing scale has to read as 1, since 0 would shrink the wing to nothing; rotation and
  // positions are neutral at 0.
  ReadOptional(j, "m_overrideScale", data.m_overrideScale, engine::Vec3One);
  ReadOptional(j, "m_overrideRot", data.m_overrideRot, engine::Vec3Zero);
  ReadOptional(j, "m_overridePos", data.m_overridePos, engine::Vec3Zero);
  ReadOptional(j, "m_overrideSkin", data.m_overrideSkin, false);
  ReadOptional(j, "m_skinOverridePos", data.m_skinOverridePos, engine::Vec3Zero);
}

void from_json(const nlohmann::json& j, WingDisplayData& item) {
  from_json(j, static_cast<ShopItem&>(item));
  ReadOptional(j, "m_wingsData", item.m_wingsData, "");
  ReadOptional(j, "m_climbSpeed", item.m_climbSpeed, 0.0f);
  ReadOptional(j, "m_gemPrice", item.m_gemPrice, 0);
}

void from_json(const nlohmann::json& j, SO_WingShopData& data) {
  ReadField(j, "m_wingShopItemData", data.m_wingShopItemData);
  ReadOptional(j, "m_startingSpeed", data.m_startingSpeed, 0.0f);
}

}  // namespace frame
