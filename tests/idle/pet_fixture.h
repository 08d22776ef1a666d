#pragma once
// Fixture of the pet tests: the ads fixture (toasts, the device stand-ins)
// with a list of 30 pets (pet i has base multiplier 1 + i / 10 and rarity
// i % 5), a rarity table, a progress manager and an inventory of 60 buttons
// whose multiplier target records every change.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "frame/economy/multiplier_target.h"
#include "frame/save/save_store.h"
#include "idle/pets/inventory_list_display_popup.h"
#include "idle/progress/idle_progress_manager.h"
#include "tests/frame/ads_manager_fixture.h"

namespace idle::testing {

struct RecordingTarget : frame::IMultiplierTarget {
  double total = 0.0;
  std::vector<double> added;
  void AddMultiplier(double value) override {
    total += value;
    added.push_back(value);
  }
};

class PetFixture : public frame::testing::AdsManagerFixture {
 protected:
  void SetUp() override {
    AdsManagerFixture::SetUp();
    frame::SaveStore::CurrentMinigame = 0;
    MakeToasts();
    for (int i = 0; i < 30; ++i) {
      PetItem pet;
      pet.m_itemName = "Pet" + std::to_string(i);
      pet.m_displayIcon = "pet_icon_" + std::to_string(i);
      pet.m_baseMultiplier = 1.0 + i / 10.0;
      pet.m_rarityIndex = i % 5;
      pet.m_id = i;
      pets_.m_petItems.push_back(pet);
    }
    for (const char* r : {"Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
      rarities_.m_rarityColors.push_back({r, engine::Color::White(), std::string("btn_") + r});
    }
    Build([&] {
      manager_ = &Create("Progress").AddComponentWith<IdleProgressManager>([&](IdleProgressManager& m) {
        m.m_skinData = &skins_;
        m.m_wingShopData = &wings_;
        m.m_petData = &pets_;
        m.m_rarityData = &rarities_;
      });
    });
  }

  void TearDown() override {
    IdleProgressManager::ResetStatics();
    frame::SaveStore::CurrentMinigame = 0;
    AdsManagerFixture::TearDown();
  }

  // An inventory built from the saved counts, its target set before.
  InventoryListDisplayPopup& MakeInventory() {
    InventoryListDisplayPopup* made = nullptr;
    Build([&] {
      engine::GameObject& content = Create("Content");
      engine::GameObject& go = Create("Inventory");
      made = &go.AddComponentWith<InventoryListDisplayPopup>([&](InventoryListDisplayPopup& inv) {
        inv.m_contentTransform = engine::Ref<engine::GameObject>(&content);
        inv.m_buttonTemplate = [](engine::GameObject& b) { b.AddComponent<InventoryPetButton>(); };
        inv.m_redDot = engine::Ref<engine::GameObject>(&Create("RedDot"));
        inv.m_infoZone = engine::Ref<engine::GameObject>(&Create("Info"));
        inv.m_petMultiplySetter = &target_;
      });
    });
    made->Init();
    return *made;
  }

  const PetItem& Pet(int id) const { return pets_.m_petItems[static_cast<std::size_t>(id)]; }

  // Every stack's amount equals its saved count.
  static void ExpectSavedCountsMatch(const InventoryListDisplayPopup& inv) {
    const IdleProgressManager* m = IdleProgressManager::Instance();
    ASSERT_NE(m, nullptr);
    for (const auto& [key, stack] : inv.m_petItemDict) {
      EXPECT_EQ(m->GetPetCount(m->PetId(*key.m_petItem), key.m_level), stack.m_amount)
          << key.m_petItem->m_itemName << " level " << key.m_level;
    }
  }

  frame::SO_ShopData skins_;
  frame::SO_WingShopData wings_;
  SO_PetItemDataV2 pets_;
  SO_Rarity rarities_;
  IdleProgressManager* manager_ = nullptr;
  RecordingTarget target_;
};

}  // namespace idle::testing
