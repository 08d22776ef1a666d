/*
 * Checks the manager's side of brainrots: the slot count and floor it takes from the save, the
 * names it writes on bot bases, and what applying a mutation does to material, price, label and
 * effect. The tests that need brainrots call MakeScene and go through Spawn or SpawnBrainrot. The
 * others build a manager of their own, because its start-up is what they look at.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/world_text.h"
#include "frame/constants/game_constants.h"
#include "frame/save/save_store.h"
#include "tests/brainrot/brainrot_fixture.h"

namespace brainrot {
namespace {

using M = Brainrot_Mutation;
using engine::LogLevel;
using BrainrotManagerTest = testing::BrainrotFixture;

TEST_F(BrainrotManagerTest, FirstStartSavesTenSlotsAndASavedCountStays) {
  // A negative count stands for "nothing saved yet", the state in which the manager writes its
  // default of 10.
  ASSERT_LT(frame::SaveStore::GetBaseSlotCount(), 0);
  MakeScene();
  EXPECT_EQ(frame::SaveStore::GetBaseSlotCount(), 10);
  EXPECT_EQ(BrainrotManager::GetPlayerSlotCount(), 10);

  // The first manager has to be gone before the save is changed and the second one starts, so that
  // Instance and the counts below come from the new one.
  runtime().DestroyImmediate(manager_->gameObject());
  frame::SaveStore::SetBaseSlotCount(14);
  frame::SaveStore::SetBaseFloor(2);
  Build([&] { manager_ = &Create("Manager 2").AddComponent<BrainrotManager>(); });
  EXPECT_EQ(BrainrotManager::Instance(), manager_);
  EXPECT_EQ(BrainrotManager::GetPlayerSlotCount(), 14);
  // The saved 14 has not been overwritten by the first-start value 10.
  EXPECT_EQ(frame::SaveStore::GetBaseSlotCount(), 14);
  EXPECT_EQ(BrainrotManager::SavedFloor, 2);
}

TEST_F(BrainrotManagerTest, BotBaseLabelsGetDistinctBotNames) {
  std::vector<engine::WorldText*> labels;
  Build([&] {
    // The labels must exist before the manager is made, since its configuration callback takes
    // their pointers.
    for (int i = 0; i < BrainrotManager::kMaxBotBases; ++i) {
      labels.push_back(&Create("BotBase" + std::to_string(i)).AddComponent<engine::WorldText>());
    }
    manager_ = &Create("Manager").AddComponentWith<BrainrotManager>([&](BrainrotManager& m) {
      m.UseAssets(assets_);
      for (engine::WorldText* label : labels) m.m_botBases.emplace_back(label);
    });
  });
  std::set<std::string> names;
  for (engine::WorldText* label : labels) {
    const std::string& text = label->text();
    const std::size_t end = text.find("'s Base");
    ASSERT_NE(end, std::string::npos) << text;
    const std::string name = text.substr(0, end);
    EXPECT_NE(std::find(frame::GameConstants::BotNames.begin(),
                        frame::GameConstants::BotNames.end(), name),
              frame::GameConstants::BotNames.end())
        << name;
    names.insert(name);
  }
  // A set drops duplicates, so equal sizes mean that no two bases share a name.
  EXPECT_EQ(names.size(), labels.size());
  // 50 + 30 + 20 + 0 from the mutation pool. This test does not call InitMutations itself, unlike
  // MakeScene.
  EXPECT_EQ(manager_->m_totalMutationWeight, 100);
}

struct MaterialRow {
  const char* name;
  int kind;           // its first own material: 0 SkinA, 1 SkinB, 2 Unlisted
  M before;           // applied first (Default: nothing)
  M mutation;
  const char* first;  // the renderer's first material afterwards
  bool logged;
};

TEST_F(BrainrotManagerTest, ApplyMutationMaterials) {
  MakeScene();
  // The position of the brainrot's own first material in m_baseMaterialList picks the mutation's
  // material. SkinB is at 1, so Gold gives GoldB, while Diamond has a single material and 1 is not
  // below that count. Blood has no material, which brings SkinB back after Gold.
  const MaterialRow rows[] = {
      {"no material: own materials back", 1, M::Gold, M::Blood, "SkinB", false},
      {"listed at 0 below the count: replaced", 0, M::Default, M::Gold, "GoldA", false},
      {"listed at 1 below the count: replaced", 1, M::Default, M::Gold, "GoldB", false},
      {"listed at 1, one material only: logged, unchanged", 1, M::Default, M::Diamond, "SkinB",
       true},
      {"base material not listed: unchanged", 2, M::Default, M::Gold, "Unlisted", false},
  };
  for (const MaterialRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this, the error logged by the Diamond row would also be found in the row after it.
    logs_.Clear();
    Brainrot& b = Spawn(row.kind);
    if (row.before != M::Default) manager_->ApplyMutation(b, row.before);
    manager_->ApplyMutation(b, row.mutation);
    EXPECT_EQ(FirstMaterial(b), row.first);
    // The mutation itself is set even in the rows where the material stays as it was.
    EXPECT_EQ(b.MutationValue(), row.mutation);
    EXPECT_EQ(logs_.Contains(LogLevel::Error, "no material"), row.logged);
  }
}

TEST_F(BrainrotManagerTest, SettingTheCurrentMutationChangesNothingNotEvenThePrice) {
  MakeScene();
  Brainrot& b = Spawn(1);
  manager_->ApplyMutation(b, M::Gold);
  ASSERT_EQ(b.Price, 1500);
  // 7 cannot result from base 1000 and any multiplier used here, so it shows whether the price was
  // computed again.
  b.Price = 7;  // a game's own change stays
  manager_->ApplyMutation(b, M::Gold);
  b.SetMutation(assets_->Mutation(M::Gold));
  EXPECT_EQ(b.Price, 7);
  // A real change does recompute: 1000 x 1 replaces the 7, and the Gold label and effect go away.
  manager_->ApplyMutation(b, M::Default);
  EXPECT_EQ(b.Price, 1000);
  EXPECT_FALSE(b.m_mutationText->gameObject().activeSelf());
  EXPECT_EQ(b.m_mutationEffect.Get(), nullptr);
}

// A saved mutation the pool has no asset for (an old save, a shorter pool).
TEST_F(BrainrotManagerTest, MutationWithoutAnAssetIsLoggedAndLeavesNoMutation) {
  MakeScene();
  // Lava is not among the four entries of mutationPool. The spawn still succeeds at level 1, with
  // factor 1 in place of a multiplier: profit 100 x 1.25 = 125, price 100.
  BrainrotGear* gear = manager_->SpawnBrainrot(assets_->kinds.DataList[0], M::Lava, 1,
                                               Brainrot_EventAdminType::None);
  ASSERT_NE(gear, nullptr);
  Brainrot& b = *gear->brainrot();
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "no mutation asset for value 5"));
  EXPECT_EQ(b.Mutation, nullptr);
  EXPECT_EQ(b.MutationValue(), M::Default);  // saved as 0
  EXPECT_EQ(b.Price, 100);
  EXPECT_EQ(b.Profit, 125);
  EXPECT_EQ(FirstMaterial(b), "SkinA");
}

}  // namespace
}  // namespace brainrot
