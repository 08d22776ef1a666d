#pragma once
// Records of sellable items and the read-only skin and wing lists. A skin's
// or wing's index is its position in its list and also its character in the
// '0'/'1' ownership texts. Sprites, meshes, materials and particles are named
// by their asset names.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace frame {

struct DisplayItem {
  std::string m_displayIcon;
};

struct ShopItem : DisplayItem {
  std::string m_itemName;
  double m_itemPrice = 0.0;
  int m_itemAdAmount = 0;  // rewarded advertisements needed to unlock
};

struct SkinShopData : ShopItem {
  bool m_wingAvailable = false;  // the skin carries its own wings
  std::string m_mesh;
  std::vector<std::string> m_materials;
  std::string m_raceIcon;
};

struct SO_ShopData {
  std::vector<SkinShopData> m_shopItemData;
};

struct WingSkinShopData : ShopItem {
  std::string m_mesh;
  std::vector<std::string> m_materials;
};

// The look of one wing.
struct SO_WingsData {
  WingSkinShopData m_wingSkinShopData;
  std::string m_mesh;
  std::vector<std::string> m_materials;
  std::string m_particle;
  engine::Vec3 m_overrideScale{1.0f, 1.0f, 1.0f};
  engine::Vec3 m_overrideRot{0.0f, 0.0f, 0.0f};  // Euler degrees
  engine::Vec3 m_overridePos{0.0f, 0.0f, 0.0f};
  bool m_overrideSkin = false;  // placed at m_skinOverridePos when worn over a skin
  engine::Vec3 m_skinOverridePos{0.0f, 0.0f, 0.0f};
};

struct WingDisplayData : ShopItem {
  std::string m_wingsData;  // data asset path of the wing's SO_WingsData
  float m_climbSpeed = 0.0f;
  int m_gemPrice = 0;
};

struct SO_WingShopData {
  std::vector<WingDisplayData> m_wingShopItemData;
  float m_startingSpeed = 0.0f;
};

void from_json(const nlohmann::json& j, ShopItem& item);
void from_json(const nlohmann::json& j, SkinShopData& item);
void from_json(const nlohmann::json& j, SO_ShopData& data);
void from_json(const nlohmann::json& j, WingSkinShopData& item);
void from_json(const nlohmann::json& j, SO_WingsData& data);
void from_json(const nlohmann::json& j, WingDisplayData& item);
void from_json(const nlohmann::json& j, SO_WingShopData& data);

}  // namespace frame
