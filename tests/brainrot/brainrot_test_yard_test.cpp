/*
 * Runs the whole brainrot test yard scene and checks it from outside: the rows of brainrots, the
 * two bases with the coin counter, and a full round of carrying. Each test registers the scene,
 * loads it by name and steps three frames before it looks up the pool, the manager or the player
 * through their static accessors. Walking is imitated by setting the motor's position and stepping
 * some frames, so that the scene's own zones and plates react. All three tests end by requiring
 * that no error was logged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "brainrot/base/base_slot_interaction.h"
#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_receive_zone.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/slap/ragdoll_state.h"
#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/yard/brainrot_test_yard_scene.h"
#include "engine/core/random.h"
#include "engine/motor/character_motor.h"
#include "template/character/character_state_controller.h"
#include "engine/core/scene_manager.h"
#include "gameplay/indicators/billboard_registry.h"
#include "tests/frame/frame_fixture.h"

namespace brainrot {
namespace {

class BrainrotTestYardTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    // A fixed seed makes the engine's random draws repeat from run to run.
    engine::Random::InitState(7);
  }
  void TearDown() override {
    // The tests register the yard scene in a static registry, so it is emptied here to keep it
    // from reaching the next test.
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
  for (const auto& view : pool->Pool.actives()) {
    const engine::Transform* parent = view->transform().parent();
    // Brainrots standing on a base slot come from the same pool and would spoil the count of the
    // rows. One without a parent counts as a row brainrot.
    const bool onSlot = parent && parent->gameObject().GetComponent<Brainrot_BaseSlot>();
    if (!onSlot) shown.push_back(view->brainrot());
  }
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
    // This counts changes of rarity between neighbours, so it also depends on the order of the
    // active list. A tier split into two places would push the count above nine.
    if (b->Data->RarityOrder != lastOrder) ++tiers;
    lastOrder = b->Data->RarityOrder;
    EXPECT_TRUE(gameplay::BillboardRegistry::Instance()->Contains(b->m_statInfos->transform()));
  }
  EXPECT_EQ(tiers, 9);
  EXPECT_EQ(mutated, 18);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

TEST_F(BrainrotTestYardTest, StandsThePlayerBaseABotBaseAndACoinCounter) {
  RegisterBrainrotTestYardScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kBrainrotTestYardSceneName));
  Step(3);
  BrainrotManager* manager = BrainrotManager::Instance();
  ASSERT_NE(manager, nullptr);
  Brainrot_BaseManager* player = manager->m_playerBase.Get();
  ASSERT_NE(player, nullptr);
  // The list holds one base, with the bot's slot count. The player's base is reached through
  // m_playerBase.
  ASSERT_EQ(manager->m_allBases.size(), 1u);
  EXPECT_EQ(player->slotCount(), kYardPlayerSlots);
  EXPECT_EQ(manager->m_allBases[0]->slotCount(), kYardBotSlots);
  EXPECT_EQ(player->m_currentSlots, 10);
  EXPECT_EQ(player->m_floors.size(), 3u);

  // A brainrot put down on the first slot earns; the plate pays it into the
  // wallet and the counter shows it.
  BrainrotMeshView* view = Brainrot_Pool::Instance()->Take();
  view->Setup(manager->assets()->kinds.DataList[0], 0);
  Brainrot_BaseSlot& slot = *player->Slot(0);
  slot.Place(*view->brainrot()->m_interactComponent);
  // The slot pays one profit per full second, so 2.5 seconds give two payments. The extra half
  // second keeps the check clear of the moment a payment falls due.
  StepSeconds(2.5f);
  // The amount is copied now, because stepping onto the plate sets m_earned back to 0.
  const std::int64_t earned = slot.m_earned;
  EXPECT_EQ(earned, 2 * slot._profit);
  // The player walks onto the plate.
  BrainrotCarrier* carrier = BrainrotUsers::Player();
  ASSERT_NE(carrier, nullptr);
  auto* motor = carrier->gameObject().GetComponent<engine::CharacterMotor>();
  ASSERT_NE(motor, nullptr);
  motor->SetPosition(slot.Plate->transform().position() + engine::Vec3(0.0f, 0.1f, 0.0f));
  // Ten frames have to be enough for the plate to pay out, yet too few for a third payment, or the
  // wallet would hold more than earned.
  Step(10);
  EXPECT_DOUBLE_EQ(manager->m_cashMoney->m_totalMoney, static_cast<double>(earned));
  EXPECT_EQ(slot.m_earned, 0);
  Step();
  ASSERT_NE(manager->m_cashMoney->m_view.Get(), nullptr);
  EXPECT_NE(manager->m_cashMoney->m_view->m_totalCoinTxt->text(), "0");
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

// The carrying round in the yard: three brainrots picked up from the rows,
// received at the base, one placed and its money collected, then the player
// walks up to a bot, is slapped and loses the stack it carries.
TEST_F(BrainrotTestYardTest, CarriesPlacesCollectsAndLosesAStackToASlap) {
  RegisterBrainrotTestYardScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kBrainrotTestYardSceneName));
  Step(3);
  BrainrotManager* manager = BrainrotManager::Instance();
  BrainrotCarrier* player = BrainrotUsers::Player();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(BrainrotUsers::m_users.size(), 3u) << "the player and two bots";
  auto* motor = player->gameObject().GetComponent<engine::CharacterMotor>();
  const auto walkTo = [&](engine::Vec3 at) {
    // The position is set slightly above the target, and the six frames give zones and plates time
    // to notice the player.
    motor->SetPosition(at + engine::Vec3(0.0f, 0.1f, 0.0f));
    Step(6);
  };
  // The row brainrots are pickable; take three of them.
  std::vector<BrainrotGear*> ground;
  for (const auto& view : Brainrot_Pool::Instance()->Pool.actives()) {
    const engine::Transform* parent = view->transform().parent();
    if (parent && parent->gameObject().GetComponent<Brainrot_BaseSlot>()) continue;
    ground.push_back(view->brainrot()->m_interactComponent.Get());
  }
  // Five are needed: indexes 0 to 2 for the first load and 3 and 4 for the stack that is lost to
  // the slap.
  ASSERT_GE(ground.size(), 5u);
  for (int i = 0; i < 3; ++i) {
    walkTo(ground[static_cast<std::size_t>(i)]->transform().position() + engine::Vec3(0.0f, 0.0f, -1.0f));
    // OnInteract is called directly, which stands in for the player's input beside the brainrot.
    ground[static_cast<std::size_t>(i)]->m_interact->OnInteract();
  }
  EXPECT_EQ(player->StackCount(), 3);

  Brainrot_BaseManager& base = *manager->m_playerBase.Get();
  const engine::GameObject* zone = runtime().FindObjectOfType<BrainrotReceiveZone>() != nullptr
                                       ? &runtime().FindObjectOfType<BrainrotReceiveZone>()->gameObject()
                                       : nullptr;
  ASSERT_NE(zone, nullptr);
  walkTo(zone->transform().position() - engine::Vec3(0.0f, 1.0f, 0.0f));
  // Receiving empties the stack but not the player's hands: the three move to the held brainrots,
  // and one of them is equipped.
  EXPECT_EQ(player->StackCount(), 0);
  EXPECT_EQ(player->m_currentHoldingBrainrots.size(), 3u);
  ASSERT_NE(player->GetEquipped(), nullptr);

  Brainrot_BaseSlot& slot = *base.Slot(0);
  BaseSlotInteraction& buttons = *slot.gameObject().GetComponentInChildren<BaseSlotInteraction>(true);
  // On an empty slot this places a held brainrot, so the held count drops from 3 to 2.
  buttons.Interact();
  EXPECT_FALSE(slot.isEmpty);
  EXPECT_EQ(player->m_currentHoldingBrainrots.size(), 2u);
  StepSeconds(2.5f);
  const std::int64_t earned = slot.m_earned;
  EXPECT_GT(earned, 0);
  walkTo(slot.Plate->transform().position());
  // The wallet started empty, so its total is exactly what the plate paid.
  EXPECT_DOUBLE_EQ(manager->m_cashMoney->m_totalMoney, static_cast<double>(earned));

  // Two more on the back, then up to the first bot.
  for (int i = 3; i < 5; ++i) {
    walkTo(ground[static_cast<std::size_t>(i)]->transform().position() + engine::Vec3(0.0f, 0.0f, -1.0f));
    ground[static_cast<std::size_t>(i)]->m_interact->OnInteract();
  }
  ASSERT_EQ(player->StackCount(), 2);
  const BrainrotCarrier* bot = BrainrotUsers::Get(1);
  auto* ragdoll = player->gameObject().GetComponent<RagdollState>();
  ASSERT_NE(ragdoll, nullptr);
  bool slapped = false;
  // The |= keeps slapped true even if the ragdoll ends again within the same step. watch is
  // declared after slapped and so goes out of scope first, which matters because the handler
  // refers to it.
  engine::ScopedConnection watch = ragdoll->OnRagdollChanged.Connect([&](bool on) { slapped |= on; });
  motor->SetPosition(bot->transform().position() + engine::Vec3(0.0f, 0.1f, -1.5f));
  // The bot decides when to strike, so the loop waits for up to 240 frames and stops at the first
  // slap.
  for (int i = 0; i < 240 && !slapped; ++i) Step();
  EXPECT_TRUE(slapped);
  EXPECT_EQ(player->StackCount(), 0) << "the slap drops the stack";
  EXPECT_FALSE(player->IsCarryingStack());
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace brainrot
