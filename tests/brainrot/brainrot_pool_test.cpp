/*
 * Checks what the brainrot pool hands out and what has to be undone when a brainrot comes back. A
 * brainrot can hold two effects, one from its kind and one from its mutation, and each comes from
 * an effect pool of its own that starts with ten. Return must give both back, clear the mutation,
 * take the stat panel out of the billboard registry and raise OnReturned, or the next user of the
 * same object inherits old state. The later tests cover pausing, the timer label and visibility.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "brainrot/entity/billboard_registrant.h"
#include "brainrot/entity/brainrot_gear.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "tests/brainrot/brainrot_fixture.h"

namespace brainrot {
namespace {

using M = Brainrot_Mutation;
using BrainrotPoolTest = testing::BrainrotFixture;

TEST_F(BrainrotPoolTest, MakesEightyAtCreationAndGrowsOnlyWhenAllAreInUse) {
  MakeScene();
  EXPECT_EQ(pool_->Pool.freeCount(), 80u);
  for (int i = 0; i < 80; ++i) ASSERT_NE(pool_->Take(), nullptr);
  EXPECT_EQ(pool_->Pool.freeCount(), 0u);
  // The 81st take finds nothing free, so the pool makes one more and hands it out at once; the
  // free count stays 0.
  BrainrotMeshView* extra = pool_->Take();
  ASSERT_NE(extra, nullptr);
  EXPECT_TRUE(extra->gameObject().activeSelf());
  EXPECT_EQ(pool_->Pool.actives().size(), 81u);
  EXPECT_EQ(pool_->Pool.freeCount(), 0u);
}

TEST_F(BrainrotPoolTest, EffectPoolsOfTenPerMutationAndPerKindTemplate) {
  MakeScene();
  for (M m : {M::Gold, M::Diamond}) {
    // The array is indexed by the mutation's enum value, and a mutation without a particle leaves
    // its entry null.
    const auto& pool = pool_->m_effectPool[static_cast<std::size_t>(m)];
    ASSERT_NE(pool, nullptr) << frame::ToString(m);
    EXPECT_EQ(pool->freeCount(), 10u);
  }
  // Default and Blood carry no effect.
  EXPECT_EQ(pool_->m_effectPool[static_cast<std::size_t>(M::Default)], nullptr);
  EXPECT_EQ(pool_->m_effectPool[static_cast<std::size_t>(M::Blood)], nullptr);
  // Two kinds share the one template "Aura".
  ASSERT_EQ(pool_->m_brainrotParticlePool.size(), 1u);
  // Kinds 1 and 2 both name "Aura" and draw on these same ten effects.
  EXPECT_EQ(pool_->m_brainrotParticlePool.begin()->second->freeCount(), 10u);
  EXPECT_EQ(manager_->m_mutationDict.size(), 4u);
}

// One brainrot in the pool, so that a return and a take give the same one.
TEST_F(BrainrotPoolTest, TakenTwiceGetsAFreshKindEffectAndNoEffectSitsOnTwo) {
  MakeScene({.poolCount = 1});
  Brainrot& b = Spawn(1);
  engine::GameObject* first = b.m_brainrotEffect.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().parent(), &b.transform());

  pool_->Return(*b.m_meshComponent);
  Brainrot& again = Spawn(1);
  ASSERT_EQ(&again, &b);
  engine::GameObject* second = again.m_brainrotEffect.Get();
  ASSERT_NE(second, nullptr);
  // The effect given back is not the next one handed out, although it is free again. The pointer
  // comparison therefore tells a newly taken effect from one that was never returned.
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->activeSelf());  // back in its pool

  // A second brainrot of a kind with the same template gets its own effect.
  Brainrot& other = Spawn(2);
  ASSERT_NE(other.m_brainrotEffect.Get(), nullptr);
  EXPECT_NE(other.m_brainrotEffect.Get(), second);
  // Set up again with a kind without effect: the effect goes back.
  again.m_meshComponent->Setup(assets_->kinds.DataList[0], 0);
  EXPECT_EQ(again.m_brainrotEffect.Get(), nullptr);
  EXPECT_FALSE(second->activeSelf());
}

// A returned brainrot holds no kind effect: brainrots of an effect kind
// cycling through the larger brainrot pool keep to the effect's ten.
TEST_F(BrainrotPoolTest, ReturnedBrainrotsGiveBackTheirKindEffectSoItsPoolNeverGrows) {
  MakeScene();
  ASSERT_EQ(pool_->m_brainrotParticlePool.size(), 1u);
  const frame::Pool& aura = *pool_->m_brainrotParticlePool.begin()->second;
  std::set<const Brainrot*> used;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<Brainrot*> out;
    for (int i = 0; i < 10; ++i) {
      // Kinds 1 and 2 alternate, so ten brainrots use up exactly the ten "Aura" effects.
      out.push_back(&Spawn(1 + i % 2));
      used.insert(out.back());
      ASSERT_NE(out.back()->m_brainrotEffect.Get(), nullptr);
    }
    EXPECT_EQ(aura.freeCount(), 0u);
    for (Brainrot* b : out) {
      pool_->Return(*b->m_meshComponent);
      EXPECT_EQ(b->m_brainrotEffect.Get(), nullptr);
    }
    // Ten free and none in use means that the effect pool still has its starting size after the
    // round. Growth would show as a higher free count.
    EXPECT_EQ(aura.freeCount(), 10u);
    EXPECT_EQ(aura.inUseCount(), 0u);
  }
  // Thirty takes reached more than ten different brainrots. Had the idle ones kept their effects,
  // the ten would not have been enough for the later rounds.
  EXPECT_GT(used.size(), 10u) << "the rounds drew on different pooled brainrots";
}

TEST_F(BrainrotPoolTest, ReturnGivesBackTheMutationEffectRaisesOnReturnedAndUnregistersThePanel) {
  MakeScene();
  Brainrot& b = Spawn(0);
  // The panel's transform and, further down, the effect are remembered before the return, because
  // the brainrot's own effect handle is empty afterwards.
  engine::Transform& panel = b.m_statInfos->transform();
  EXPECT_TRUE(registry_->Contains(panel));
  manager_->ApplyMutation(b, M::Gold);
  engine::GameObject* effect = b.m_mutationEffect.Get();
  ASSERT_NE(effect, nullptr);
  int returned = 0;
  auto connection = b.OnReturned.Connect([&](Brainrot& r) {
    EXPECT_EQ(&r, &b);
    ++returned;
  });

  pool_->Return(*b.m_meshComponent);
  // Counting instead of setting a flag also catches an event raised twice for one return.
  EXPECT_EQ(returned, 1);
  EXPECT_FALSE(registry_->Contains(panel));
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_EQ(b.m_mutationEffect.Get(), nullptr);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(pool_->m_effectPool[static_cast<std::size_t>(M::Gold)]->freeCount(), 10u);
  // The mutation must be back at Default, since applying the current mutation again changes
  // nothing.
  EXPECT_EQ(b.MutationValue(), M::Default);
}

// The fault this guards: a returned brainrot kept its mutation, so taking it
// again with the same one applied nothing (base price, no effect, own
// materials).
TEST_F(BrainrotPoolTest, GoldReturnedAndTakenAgainWithGoldIsLikeAFreshOne) {
  MakeScene({.poolCount = 1});
  auto spawnGold = [&] {
    BrainrotGear* gear = manager_->SpawnBrainrot(assets_->kinds.DataList[1], M::Gold, 2,
                                                 Brainrot_EventAdminType::None);
    // EXPECT is used because the lambda returns a value, and GoogleTest's ASSERT macros work only
    // in functions that return void. The null check on the next line then covers the failure.
    EXPECT_NE(gear, nullptr);
    return gear ? gear->brainrot() : nullptr;
  };
  Brainrot* fresh = spawnGold();
  ASSERT_NE(fresh, nullptr);
  // Price and profit are copied because fresh and again turn out to be the same object. Comparing
  // their fields later would compare them with themselves.
  const std::int64_t price = fresh->Price;
  const std::int64_t profit = fresh->Profit;
  EXPECT_EQ(price, 1500);
  EXPECT_EQ(profit, 2343);  // 1.5 x 1.5625 x 1000
  // Kind 1 wears SkinB, the second entry of the base-material list, so it gets Gold's second
  // material.
  EXPECT_EQ(FirstMaterial(*fresh), "GoldB");
  EXPECT_NE(fresh->m_mutationEffect.Get(), nullptr);
  EXPECT_TRUE(fresh->m_mutationText->gameObject().activeSelf());

  pool_->Return(*fresh->m_meshComponent);
  Brainrot* again = spawnGold();
  ASSERT_EQ(again, fresh);
  EXPECT_EQ(again->Price, price);
  EXPECT_EQ(again->Profit, profit);
  EXPECT_EQ(again->MutationValue(), M::Gold);
  EXPECT_EQ(again->m_mutationText->text(), "Gold");
  EXPECT_TRUE(again->m_mutationText->gameObject().activeSelf());
  EXPECT_NE(again->m_mutationEffect.Get(), nullptr);
  EXPECT_TRUE(again->m_mutationEffect->activeSelf());
  EXPECT_EQ(FirstMaterial(*again), "GoldB");
}

TEST_F(BrainrotPoolTest, SpawnedBrainrotIsNotInteractableAndHidesItsTimer) {
  MakeScene();
  BrainrotGear* gear =
      manager_->SpawnBrainrot(assets_->kinds.DataList[0], M::Default, 0, Brainrot_EventAdminType::None);
  ASSERT_NE(gear, nullptr);
  Brainrot& b = *gear->brainrot();
  // A spawned brainrot starts out paused: it cannot be picked up and its timer is hidden until
  // SetPaused(false).
  EXPECT_FALSE(gear->m_interact->canInteract);
  EXPECT_FALSE(gear->m_interact->enabled());
  EXPECT_FALSE(b.m_timeRemaining->enabled());
  EXPECT_EQ(b.CurDataEvent->eventAdminType, Brainrot_EventAdminType::None);
  // Default shows no label but is the brainrot's mutation.
  EXPECT_EQ(b.Mutation, &assets_->Mutation(M::Default));
  EXPECT_FALSE(b.m_mutationText->gameObject().activeSelf());
  // Dropped from a stack (unpaused) it can be picked up again.
  b.SetPaused(false);
  EXPECT_TRUE(gear->m_interact->canInteract);
  EXPECT_TRUE(b.m_timeRemaining->enabled());
  b.SetPaused(true);
  EXPECT_FALSE(gear->m_interact->canInteract);
}

TEST_F(BrainrotPoolTest, RemainingTimeLabelIsRewrittenOnlyWhileVisible) {
  MakeScene();
  Brainrot& b = Spawn(0);
  b.RemainingTime = 10;
  // The tick lowers the count from 10 to 9 first and then writes the label, hence "9s".
  b.TickRemainingTime();
  EXPECT_EQ(b.m_timeRemaining->text(), "9s");
  b.SetVisible(false);
  // While hidden, the count goes on to 8 but the text stays at "9s". The label catches up with the
  // first tick after it is visible again, so "8s" is never shown.
  b.TickRemainingTime();
  EXPECT_EQ(b.RemainingTime, 8);
  EXPECT_EQ(b.m_timeRemaining->text(), "9s");
  b.SetVisible(true);
  b.TickRemainingTime();
  EXPECT_EQ(b.m_timeRemaining->text(), "7s");
}

// The scene leaves SetVisible to the renderer's visibility events; the
// effects are shown and hidden with it.
TEST_F(BrainrotPoolTest, RendererVisibilityDrivesSetVisible) {
  MakeScene();
  Brainrot& b = Spawn(1);
  // Kind 1 brings the "Aura" effect and Gold adds its own, so both handles are filled when
  // visibility changes.
  manager_->ApplyMutation(b, M::Gold);
  engine::MeshRenderer* renderer = b.m_meshComponent->m_renderer.Get();
  ASSERT_NE(renderer, nullptr);
  // The events are raised by hand, so no camera or drawn frame is needed.
  renderer->onBecameInvisible.Raise();
  EXPECT_FALSE(b.LODActive);
  EXPECT_FALSE(b.m_mutationEffect->activeSelf());
  EXPECT_FALSE(b.m_brainrotEffect->activeSelf());
  renderer->onBecameVisible.Raise();
  EXPECT_TRUE(b.LODActive);
  EXPECT_TRUE(b.m_mutationEffect->activeSelf());
  EXPECT_TRUE(b.m_brainrotEffect->activeSelf());
}

TEST_F(BrainrotPoolTest, BillboardRegistrantIsRegisteredOnlyWhileEnabled) {
  MakeScene();
  BillboardRegistrant* registrant = nullptr;
  Build([&] { registrant = &Create("Label").AddComponent<BillboardRegistrant>(); });
  EXPECT_TRUE(registry_->Contains(registrant->transform()));
  // Disabling the component is enough to unregister the label, and enabling it registers the same
  // transform again.
  registrant->SetEnabled(false);
  EXPECT_FALSE(registry_->Contains(registrant->transform()));
  registrant->SetEnabled(true);
  EXPECT_TRUE(registry_->Contains(registrant->transform()));
}

}  // namespace
}  // namespace brainrot
