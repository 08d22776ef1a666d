// Both round scenes as the hub builds them: the HUD's base upgrade and the
// VIP pocket beside the track.

#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "brainrot/carry/brainrot_users.h"
#include "brainrot/manager/brainrot_manager.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/button.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tb_vip_zone_trigger.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_scenes.h"
#include "games/tsunami/unlock_vip_popup.h"
#include "games/tsunami/upgrade_slot_ui.h"
#include "tests/frame/frame_fixture.h"

namespace tsunami::testing {
namespace {

class RoundUpgradeVipTest : public frame::testing::FrameFixture,
                            public ::testing::WithParamInterface<std::string_view> {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Random::InitState(7);
    RegisterScenes();
  }
  void TearDown() override {
    engine::SceneRegistry::Clear();
    FrameFixture::TearDown();
  }
  // Loads the round (again: a restart with the same save).
  void Load() {
    ASSERT_TRUE(runtime().sceneManager().LoadScene(GetParam()));
    Step(3);
    ASSERT_EQ(logs_.Count(engine::LogLevel::Error), 0);
  }
  template <typename T>
  T* Only() {
    auto found = scene().FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
  }
  brainrot::Brainrot_BaseManager* PlayerBase() {
    brainrot::BrainrotManager* manager = brainrot::BrainrotManager::Instance();
    return manager ? manager->m_playerBase.Get() : nullptr;
  }
  // What a ray at knee height from the track's middle meets toward the VIP
  // side's wall at z (solid colliders only).
  std::string FirstSolidToward(float side, float z) {
    engine::RaycastHit hit;
    const engine::Vec3 from(0.0f, TsunamiLayout().groundY + 1.2f, z);
    if (!engine::PhysicsWorld::Of(runtime()).Raycast(from, engine::Vec3(side, 0.0f, 0.0f), hit,
                                                     60.0f, engine::kAllLayers,
                                                     engine::QueryTriggerInteraction::Ignore)) {
      return "";
    }
    return hit.collider->gameObject().name();
  }
};

TEST_P(RoundUpgradeVipTest, TheHudButtonOpensTheSlotPopupAndABoughtSlotStaysAfterARestart) {
  Load();
  UpgradeSlotUI* popup = Only<UpgradeSlotUI>();
  ASSERT_NE(popup, nullptr);
  brainrot::BrainrotManager* manager = brainrot::BrainrotManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(popup->m_dataController.Get(), manager);
  EXPECT_EQ(popup->m_playerBase.Get(), manager->m_playerBase.Get());
  ASSERT_EQ(popup->m_moneyController.Get(), manager->m_cashMoney.Get())
      << "paid with the brainrot money";
  EXPECT_FALSE(popup->isShow);

  engine::GameObject* open = scene().Find("UpgradeBaseButton");
  ASSERT_NE(open, nullptr);
  open->GetComponent<engine::Button>()->onClick().Raise();
  Step(2);
  ASSERT_TRUE(popup->isShow);
  EXPECT_EQ(popup->m_beforeSlot->text(), "10");
  EXPECT_EQ(popup->m_afterSlot->text(), "11");

  popup->m_moneyController->Add(30000.0, true);
  popup->m_purchaseSlot->onClick().Raise();
  Step(2);
  EXPECT_EQ(PlayerBase()->m_currentSlots, 11);
  EXPECT_EQ(popup->m_moneyController->m_totalMoney, 0.0);
  EXPECT_FALSE(popup->isShow);

  // The restart: the base stands with its eleven slots and the popup sells the twelfth.
  Load();
  ASSERT_NE(PlayerBase(), nullptr);
  EXPECT_EQ(PlayerBase()->m_currentSlots, 11);
  UpgradeSlotUI* again = Only<UpgradeSlotUI>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->m_beforeSlot->text(), "11");
  EXPECT_EQ(again->m_afterSlot->text(), "12");
  EXPECT_EQ(again->m_currentMoney, UpgradeSlotUI::PriceFor(11));
}

// Walking in at the barrier opens the popup; the unlock takes the barrier
// out of the wall's mouth, so the way into the pocket is open (up to its far
// fence), beyond the waves' width; a restart stands the barrier again.
TEST_P(RoundUpgradeVipTest, TheVipTriggerOpensThePopupAndTheUnlockOpensThePocketUntilARestart) {
  Load();
  TB_VipZoneTrigger* trigger = Only<TB_VipZoneTrigger>();
  UnlockVIPPopup* popup = Only<UnlockVIPPopup>();
  ASSERT_NE(trigger, nullptr);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(trigger->m_popup.Get(), popup);
  ASSERT_EQ(trigger->m_safeZones.size(), 1u);
  engine::GameObject* barrier = trigger->m_safeZones[0].Get();
  ASSERT_NE(barrier, nullptr);
  const engine::Vec3 at = trigger->transform().position();
  const float side = at.x < 0.0f ? -1.0f : 1.0f;
  EXPECT_EQ(FirstSolidToward(side, at.z), "VipBarrier");
  EXPECT_EQ(FirstSolidToward(side, at.z + 20.0f), side > 0.0f ? "TrackWallRight" : "TrackWallLeft")
      << "the wall stands beside the mouth";

  brainrot::BrainrotCarrier* player = brainrot::BrainrotUsers::Player();
  ASSERT_NE(player, nullptr);
  auto* motor = player->gameObject().GetComponent<engine::CharacterMotor>();
  ASSERT_NE(motor, nullptr);
  EXPECT_FALSE(popup->isShow);
  motor->SetPosition(engine::Vec3(at.x, TsunamiLayout().groundY + 1.5f, at.z));
  Step(5);
  ASSERT_TRUE(popup->isShow);
  ASSERT_EQ(popup->m_blockers.size(), 1u);
  EXPECT_EQ(popup->m_blockers[0].Get(), barrier);

  popup->GrantUnlock();
  const engine::Vec3 start = TsunamiLayout().playerStart;
  motor->SetPosition(start);  // out of the ray's way
  Step(2);
  EXPECT_FALSE(popup->isShow);
  EXPECT_FALSE(barrier->activeInHierarchy());
  EXPECT_EQ(FirstSolidToward(side, at.z), "VipFenceFar");
  GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
  ASSERT_NE(pool, nullptr);
  ASSERT_FALSE(pool->ActiveTsunamis().empty());
  const engine::Bounds sweep =
      pool->ActiveTsunamis().front()->gameObject().GetComponent<engine::BoxCollider>()->bounds();
  const engine::Bounds floor =
      scene().Find("VipFloor")->GetComponent<engine::BoxCollider>()->bounds();
  // The pocket's middle is clear of the sweep by more than a character's width.
  EXPECT_GT(std::abs(floor.center.x), std::abs(sweep.center.x) + sweep.extents.x + 2.0f)
      << "the waves and logs pass beside the pocket";

  Load();
  TB_VipZoneTrigger* fresh = Only<TB_VipZoneTrigger>();
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->m_safeZones.size(), 1u);
  EXPECT_TRUE(fresh->m_safeZones[0]->activeInHierarchy());
  EXPECT_EQ(FirstSolidToward(side, at.z), "VipBarrier");
}

INSTANTIATE_TEST_SUITE_P(BothRounds, RoundUpgradeVipTest,
                         ::testing::Values(kTsunamiBrainrotSceneName, kEscapeTheLogsSceneName),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace tsunami::testing
