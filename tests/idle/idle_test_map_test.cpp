// The idle test map: its stands are placed and assigned as a map set-up
// makes them, and the player walking onto each kind of zone gets its popup
// or its effect.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/motor/character_motor.h"
#include "frame/constants/game_constants.h"
#include "idle/economy/height_money_controller.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/unlock/idle_test_map_scene.h"
#include "idle/unlock/pet_zone_manager.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/unlock/unlock_popup_layout.h"
#include "idle/unlock/wing_zone_manager.h"
#include "idle/zones/egg_zone_manager.h"
#include "idle/zones/event_zone.h"
#include "idle/zones/priced_zone.h"
#include "idle/zones/teleport_zone.h"
#include "tests/frame/frame_fixture.h"

namespace idle {
namespace {

// Each test loads the whole scene afresh and acts on it through one player motor, so a test drives
// the zones by moving the player instead of calling their handlers.
class IdleTestMapTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    // The fixed seed comes before the scene loads, so random draws made during set-up repeat from
    // run to run.
    engine::Random::InitState(7);
    // Registration has to come first, because LoadScene finds the scene by its name.
    RegisterIdleTestMapScene();
    ASSERT_TRUE(runtime().sceneManager().LoadScene(kIdleTestMapSceneName));
    Step(3);
    // The tag picks the player out, since the scene may hold other motors. The assertion below
    // ends the set-up if none carries it.
    for (engine::CharacterMotor* motor : runtime().FindObjectsOfType<engine::CharacterMotor>()) {
      if (motor->gameObject().CompareTag(frame::GameConstants::PlayerTag)) player_ = motor;
    }
    ASSERT_NE(player_, nullptr);
  }
  void TearDown() override {
    // The scene registry and the progress statics outlive a single test, so both are emptied here,
    // or the next test would start from this one's state.
    engine::SceneRegistry::Clear();
    IdleProgressManager::ResetStatics();
    FrameFixture::TearDown();
  }
  template <typename T>
  T& Find() {
    T* found = runtime().FindObjectOfType<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // The player onto the zone, then away.
  void Visit(const engine::Component& zone) {
    // Five steps of 0.02 s give the zone a tenth of a second to notice the player. The retreat to
    // z -8 clears the stand rows at z 2, 8 and 14, so the next visit is a new entry. Callers check
    // popups after the retreat, so a popup has to stay open once the player has left.
    player_->SetPosition(zone.transform().position() + engine::Vec3(0.0f, 0.1f, 0.0f));
    Step(5, 0.02f);
    player_->SetPosition({0.0f, 0.1f, -8.0f});
    Step(5, 0.02f);
  }
  template <typename Z>
  static std::vector<int> Ids(const std::vector<engine::Ref<Z>>& zones) {
    std::vector<int> ids;
    for (const auto& z : zones) ids.push_back(z->Id());
    return ids;
  }

  engine::CharacterMotor* player_ = nullptr;
};

TEST_F(IdleTestMapTest, EveryManagerPlacesAndAssignsItsFiveStands) {
  const auto& pets = Find<PetZoneManager>().m_petZones;
  const auto& skins = Find<SkinZoneManager>().m_skinZones;
  const auto& wings = Find<WingZoneManager>().m_wingZones;
  ASSERT_EQ(pets.size(), 5u);
  ASSERT_EQ(skins.size(), 5u);
  ASSERT_EQ(wings.size(), 5u);
  // Pet ids are not consecutive, unlike the skin and wing ids: index 1 is pet 7, which the walking
  // test relies on.
  EXPECT_EQ(Ids(pets), (std::vector<int>{2, 7, 12, 17, 19}));
  EXPECT_EQ(Ids(skins), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Ids(wings), (std::vector<int>{1, 2, 3, 4, 5}));
  for (const auto& z : pets) {
    EXPECT_TRUE(z->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(z->transform().position().z, 2.0f);
    EXPECT_FALSE(z->Name().empty());
  }
  for (const auto& z : skins) EXPECT_FLOAT_EQ(z->transform().position().z, 8.0f);
  for (const auto& z : wings) EXPECT_FLOAT_EQ(z->transform().position().z, 14.0f);
  EggZoneManager& eggs = Find<EggZoneManager>();
  ASSERT_EQ(eggs.m_eggs.size(), 1u);
  EXPECT_NE(eggs.m_currentMapEggData, nullptr);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

TEST_F(IdleTestMapTest, WalkingOntoEachZoneOpensItsPopupOrPays) {
  Visit(*Find<PetZoneManager>().m_petZones[1]);
  EXPECT_TRUE(Find<UnlockPetPopup>().isShow);
  EXPECT_EQ(Find<UnlockPetPopup>().stand()->Id(), 7);
  Visit(*Find<SkinZoneManager>().m_skinZones[0]);
  EXPECT_TRUE(Find<UnlockSkinPopup>().isShow);
  Visit(*Find<WingZoneManager>().m_wingZones[0]);
  EXPECT_TRUE(Find<UnlockWingPopup>().isShow);
  Visit(*Find<EggZoneManager>().m_eggs[0]);
  EXPECT_TRUE(Find<HatchEggPopup>().isShow);
  EXPECT_EQ(Find<HatchEggPopup>().m_currentIndex, 0);
  Visit(Find<TeleportZone>());
  EXPECT_TRUE(Find<StandInPopup>().isShow);

  // The zone order matters from here. The wallet starts empty, so the event zone's payment is the
  // whole balance, and the priced zone then takes its coins out of that payment.
  const HeightMoneyController& coins = Find<HeightMoneyController>();
  Visit(Find<EventZone>());
  EXPECT_DOUBLE_EQ(coins.m_totalMoney, kIdleTestMapEventCoins);
  Visit(Find<PricedZone>());
  EXPECT_DOUBLE_EQ(coins.m_totalMoney, kIdleTestMapEventCoins - kIdleTestMapPricedCoins);
  // Several wallets can share the MoneyController type, so the gem wallet is told apart by its
  // currency name.
  double gems = 0;
  for (frame::MoneyController* w : runtime().FindObjectsOfType<frame::MoneyController>()) {
    if (w->CurrencyName() == "Gem") gems = w->m_totalMoney;
  }
  EXPECT_DOUBLE_EQ(gems, kIdleTestMapPricedGems);
}

}  // namespace
}  // namespace idle
