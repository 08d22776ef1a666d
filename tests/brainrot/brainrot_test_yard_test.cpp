#include <gtest/gtest.h>

#include <vector>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/yard/brainrot_test_yard_scene.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "gameplay/indicators/billboard_registry.h"
#include "tests/frame/frame_fixture.h"

namespace brainrot {
namespace {

class BrainrotTestYardTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Random::InitState(7);
  }
  void TearDown() override {
    engine::SceneRegistry::Clear();
    FrameFixture::TearDown();
  }
};

TEST_F(BrainrotTestYardTest, ShowsARowPerTierSomeMutatedWithPanelsFacingTheCamera) {
  RegisterBrainrotTestYardScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kBrainrotTestYardSceneName));
  Step(3);
  Brainrot_Pool* pool = Brainrot_Pool::Instance();
  ASSERT_NE(pool, nullptr);
  std::vector<Brainrot*> shown;
  for (const auto& view : pool->Pool.actives()) shown.push_back(view->brainrot());
  EXPECT_EQ(shown.size(), 27u);  // nine tiers of three
  int mutated = 0;
  int tiers = 0;
  int lastOrder = -1;
  for (Brainrot* b : shown) {
    ASSERT_NE(b, nullptr);
    if (b->MutationValue() != Brainrot_Mutation::Default) {
      ++mutated;
      EXPECT_GT(b->Price, b->Data->BasePrice);
      EXPECT_TRUE(b->m_mutationText->gameObject().activeSelf());
    }
    if (b->Data->RarityOrder != lastOrder) ++tiers;
    lastOrder = b->Data->RarityOrder;
    EXPECT_TRUE(gameplay::BillboardRegistry::Instance()->Contains(b->m_statInfos->transform()));
  }
  EXPECT_EQ(tiers, 9);
  EXPECT_EQ(mutated, 18);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace brainrot
