/*
 * Loads the climb lists with LoadIdleAssets and checks the sizes, looks and rarity range they must
 * have, then loads from a temporary folder where one list is malformed and the others are absent.
 * A list that cannot be read comes back as a null pointer. The data root is global, so the second
 * test redirects it just for its own load.
 */
#include "idle/progress/idle_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/data_assets.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace idle {
namespace {

TEST(IdleAssets, TheClimbListsLoadWithTheirLooks) {
  const IdleAssets assets = LoadIdleAssets(kClimbAssets);
  ASSERT_NE(assets.skins, nullptr);
  ASSERT_NE(assets.wings, nullptr);
  ASSERT_NE(assets.pets, nullptr);
  ASSERT_NE(assets.rarities, nullptr);
  EXPECT_EQ(assets.skins->m_shopItemData.size(), 10u);
  EXPECT_EQ(assets.wings->m_wingShopItemData.size(), 6u);
  EXPECT_LE(assets.pets->m_petItems.size(), static_cast<std::size_t>(kMaxPets));
  // Pets come in whole eggs, so the count must divide evenly by the pets per egg.
  EXPECT_EQ(assets.pets->m_petItems.size() % kPetsPerEgg, 0u);
  EXPECT_EQ(assets.rarities->m_rarityColors.size(), 5u);
  for (const auto& wing : assets.wings->m_wingShopItemData) {
    EXPECT_NE(LoadWingLook(wing), nullptr) << wing.m_itemName;
  }
  for (const auto& pet : assets.pets->m_petItems) {
    EXPECT_GE(pet.m_rarityIndex, 0) << pet.m_itemName;
    EXPECT_LT(pet.m_rarityIndex, 5) << pet.m_itemName;
  }
}

TEST(IdleAssets, ABadListIsLoggedAndLeftAbsent) {
  engine::testing::TempDir dir;
  engine::testing::LogCapture logs;
  std::filesystem::create_directories(dir.File("idle"));
  // The fraction 1.5 is not a valid index, which makes the list bad. The temporary stream closes
  // at the end of the statement, so the file is complete before the load.
  std::ofstream(dir.File("idle/pets.json")) << R"({"m_petItems": [{"m_itemName": "A", "m_rarityIndex": 1.5}]})";
  engine::DataAssets::SetRoot(dir.path());
  const IdleAssets assets = LoadIdleAssets(kClimbAssets);
  engine::DataAssets::SetRoot("");
  EXPECT_EQ(assets.pets, nullptr);
  EXPECT_EQ(assets.skins, nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "pets.json"));
}

}  // namespace
}  // namespace idle
