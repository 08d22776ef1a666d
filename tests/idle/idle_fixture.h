/*
 * SetUp fills the skin, wing, pet and rarity lists as members and registers each wing's look under
 * the path that the wing names. MakeManager hands the manager plain pointers to these members, so
 * the lists must be filled first and must stay in place while the manager is in use. The current
 * minigame number and the data cache are global, and TearDown resets both before the next test.
 */
#pragma once
// Fixture of the idle tests: the frame's fixture (empty preferences, a
// fixed wall clock at 2026-01-01 00:00 local time) with a small skin list,
// wing list (each wing with a registered look), pet list and rarity table,
// and a progress manager made from them.

#include <string>

#include "engine/core/clock.h"
#include "engine/data/data_assets.h"
#include "frame/save/save_store.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/progress/offline_time.h"
#include "tests/frame/frame_fixture.h"

namespace idle::testing {

class IdleFixture : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    frame::SaveStore::CurrentMinigame = 0;
    for (int i = 0; i < 4; ++i) {
      frame::SkinShopData skin;
      skin.m_itemName = "Skin" + std::to_string(i);
      skin.m_raceIcon = "race_" + std::to_string(i);
      skin.m_mesh = "Capsule";
      skin.m_materials = {"SkinMat" + std::to_string(i)};
      // Skin3 is the one skin that carries its own wings; the looks tests use it to make the
      // separate wing disappear.
      skin.m_wingAvailable = i == 3;
      skins_.m_shopItemData.push_back(skin);
    }
    for (int i = 0; i < 3; ++i) {
      frame::SO_WingsData look;
      look.m_mesh = "WingMesh" + std::to_string(i);
      look.m_materials = {"WingMat" + std::to_string(i)};
      const std::string path = "test_idle/wing" + std::to_string(i) + ".json";
      // The wing stores the same path, so its look is found in the registry and no file is needed
      // on disk.
      engine::DataAssets::Register(path, look);
      frame::WingDisplayData wing;
      wing.m_itemName = "Wing" + std::to_string(i);
      wing.m_itemAdAmount = i + 1;
      wing.m_wingsData = path;
      wings_.m_wingShopItemData.push_back(wing);
    }
    pets_ = MakePets(10);
    // Five rarities, matching the i % 5 in MakePets, so every pet has an entry in this table.
    for (const char* r : {"Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
      rarities_.m_rarityColors.push_back({r, engine::Color::White(), ""});
    }
  }

  void TearDown() override {
    engine::DataAssets::ClearCache();
    frame::SaveStore::CurrentMinigame = 0;
    FrameFixture::TearDown();
  }

  static SO_PetItemDataV2 MakePets(int n) {
    SO_PetItemDataV2 pets;
    for (int i = 0; i < n; ++i) {
      PetItem pet;
      pet.m_itemName = "Pet" + std::to_string(i);
      // The rarity repeats every five pets: Pet2 and Pet7 both get 2. For the first five, index
      // and rarity are the same number.
      pet.m_rarityIndex = i % 5;
      pet.m_mesh = "PetMesh" + std::to_string(i);
      pet.m_mats = {"PetMat" + std::to_string(i)};
      pet.m_trailMat = "Trail" + std::to_string(i);
      pet.m_id = i;
      pets.m_petItems.push_back(pet);
    }
    return pets;
  }

  IdleProgressManager& MakeManager(const std::string& name = "Progress",
                                   bool unlockFirstWing = false) {
    return Create(name).AddComponentWith<IdleProgressManager>([&](IdleProgressManager& m) {
      m.m_skinData = &skins_;
      m.m_wingShopData = &wings_;
      m.m_petData = &pets_;
      m.m_rarityData = &rarities_;
      m.UnlockFirstWing = unlockFirstWing;
    });
  }

  // The local time secondsFromNow away, as it is saved.
  std::string TimeText(std::int64_t secondsFromNow) const {
    // A negative value gives a time in the past: -3600 is one hour before the fixed clock.
    return FormatLocalTime(engine::CivilFromUnix(wallClock_.UnixSeconds() + secondsFromNow));
  }

  frame::SO_ShopData skins_;
  frame::SO_WingShopData wings_;
  SO_PetItemDataV2 pets_;
  SO_Rarity rarities_;
};

}  // namespace idle::testing
