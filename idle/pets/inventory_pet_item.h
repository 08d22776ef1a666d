#pragma once
// One owned stack of the pet inventory: a pet at a level (0-2) with its
// unit count. The current multiplier is the pet's base x (1 + 0.2 x level):
// 1.0, 1.2 and 1.4 times the base.

#include <functional>

#include "frame/settings/shop_data.h"
#include "idle/records/pet_data.h"

namespace idle {

inline constexpr int kMaxPetLevel = kPetLevels - 1;

struct InventoryPetItem : frame::DisplayItem {
  const PetItem* m_petItem = nullptr;
  int m_level = 0;
  int m_amount = 0;
  double m_currentMultiplier = 0.0;

  InventoryPetItem(const PetItem& pet, int level, int amount)
      : frame::DisplayItem{pet.m_displayIcon},
        m_petItem(&pet),
        m_level(level),
        m_amount(amount),
        m_currentMultiplier(pet.m_baseMultiplier * (1.0 + 0.2 * level)) {}
};

// The inventory's key: a pet at a level.
struct PetItemStruct {
  const PetItem* m_petItem = nullptr;
  int m_level = 0;

  friend bool operator<(const PetItemStruct& a, const PetItemStruct& b) {
    if (a.m_petItem != b.m_petItem) return std::less<const PetItem*>{}(a.m_petItem, b.m_petItem);
    return a.m_level < b.m_level;
  }
  friend bool operator==(const PetItemStruct& a, const PetItemStruct& b) = default;
};

}  // namespace idle
