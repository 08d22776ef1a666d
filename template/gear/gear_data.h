#pragma once
// The gear catalogue: one entry per gear, in id order (a gear's id is its
// position in the catalogue; the hot-bars rely on it).
//
// A gear template is a builder of the gear's object; templates are told
// apart by the builder's identity, so the same template shared by two lists
// is one gear.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace tmpl {

using GearTemplate = std::shared_ptr<const engine::Prefab>;

struct GearToolData {
  GearTemplate m_gearTemplate;
  std::string m_icon;
  std::string m_name;
  std::string m_content;  // label text
  int m_adAmount = 0;     // rewarded advertisements needed to unlock
  bool Unlocked = false;  // default unlock state; set at run time when unlocked
};

struct GearData_SO {
  int id = 0;
  std::string iconInteract;  // icon of the action button
  std::string rarity;
  double price = 0.0;
  GearToolData gearsData;
};

struct GearDataManager_SO {
  std::vector<std::shared_ptr<GearData_SO>> gearsData;

  // The tool data of entry i, or nullptr.
  GearToolData* GetToolData(int i) const {
    if (i < 0 || i >= static_cast<int>(gearsData.size()) || !gearsData[i]) return nullptr;
    return &gearsData[i]->gearsData;
  }
};

}  // namespace tmpl
