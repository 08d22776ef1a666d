// The walk-in zones against a character motor in the physics world: egg
// stands open the hatching popup on their egg, the egg data switch, priced
// zones pay from the height wallet, event zones fire, and only a character
// motor with the player tag counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "idle/zones/egg_zone_manager.h"
#include "idle/zones/event_zone.h"
#include "idle/zones/priced_zone.h"
#include "idle/zones/teleport_zone.h"
#include "idle/unlock/unlock_popup_layout.h"
#include "tests/idle/zone_fixture.h"

namespace idle::testing {
namespace {

// Moves the tagged player into trigger boxes and checks what each kind of zone does on entry.
// SetUp prepares two sets of egg data and gives the hatching popup a mesh to draw on, and MakeEggs
// puts a manager over three egg stands. The priced zone here counts its purchases, so that buying
// can be checked apart from charging. Zones react to entering, so a test has to walk out before it
// can enter the same zone again.
class CountingPricedZone : public PricedZone {
 public:
  void OnBought() override { ++bought; }
  int bought = 0;
};

class WalkInZoneTest : public ZoneFixture {
 protected:
  void SetUp() override {
    ZoneFixture::SetUp();
    Build([&] {
      meshFilter_ = &Create("EggMesh").AddComponent<engine::MeshFilter>();
      eggRenderer_ = &meshFilter_->gameObject().AddComponent<engine::MeshRenderer>();
    });
    // The popup puts the selected egg on these two components, where the first test reads it back.
    hatch_->m_eggMeshFilter = engine::Ref<engine::MeshFilter>(meshFilter_);
    hatch_->m_eggMeshRenderer = engine::Ref<engine::MeshRenderer>(eggRenderer_);
    // The two sets differ in both prices and start index, so a switch shows in each. 2500 and
    // 40000 also cover the shortened prices, 2.5K and 40K.
    map0_.m_currentEggStart = 0;
    map0_.m_eggs = {{100, {}}, {2500, {}}, {40000, {}}};
    map1_.m_currentEggStart = 15;
    map1_.m_eggs = {{7, {}}, {8, {}}, {9, {}}};
  }

  // The stands come back with empty prices and no egg data, so a test calls SetEggsData before it
  // reads prices or walks in.
  EggZoneManager& MakeEggs() {
    EggZoneManager* made = nullptr;
    Build([&] {
      engine::GameObject& root = Create("Eggs");
      for (int i = 0; i < 3; ++i) {
        EggZone& zone = MakeZone<EggZone>("Egg" + std::to_string(i), &root.transform(),
                                          {10.0f * static_cast<float>(i), 0.0f, 0.0f});
        zone.m_text =
            engine::Ref<engine::Text>(&Create("Price", &zone.transform()).AddComponent<engine::Text>());
      }
      made = &root.AddComponentWith<EggZoneManager>([&](EggZoneManager& m) {
        m.m_hatchPopup = engine::Ref<HatchEggPopup>(hatch_);
        // Matched to the stands by index: entering stand 1 selects EggB with MatB.
        m.m_eggMMList = {{"EggA", "MatA"}, {"EggB", "MatB"}, {"EggC", "MatC"}};
      });
    });
    return *made;
  }
  static std::vector<std::string> Prices(const EggZoneManager& m) {
    std::vector<std::string> prices;
    for (const auto& egg : m.m_eggs) prices.push_back(egg->m_text->text());
    return prices;
  }

  EggsData map0_;
  EggsData map1_;
  engine::MeshFilter* meshFilter_ = nullptr;
  engine::MeshRenderer* eggRenderer_ = nullptr;
};

TEST_F(WalkInZoneTest, EnteringAnEggStandSelectsItsEggOnTheShownHatchingPopup) {
  EggZoneManager& eggs = MakeEggs();
  eggs.SetEggsData(&map0_);
  EXPECT_EQ(hatch_->m_currentData, &map0_);
  EXPECT_EQ(Prices(eggs), (std::vector<std::string>{"100", "2.5K", "40K"}));
  // Setting the data fills the popup without opening it; the walk below does that.
  ASSERT_FALSE(hatch_->gameObject().activeSelf());

  Walk(*eggs.m_eggs[1]);
  EXPECT_TRUE(hatch_->gameObject().activeSelf());
  EXPECT_TRUE(hatch_->isShow);
  EXPECT_EQ(hatch_->m_currentIndex, 1);
  // The popup keeps the full number, while the stand shows the same price as 2.5K.
  EXPECT_EQ(hatch_->m_price, 2500);
  EXPECT_EQ(meshFilter_->mesh().name, "EggB");
  EXPECT_EQ(eggRenderer_->sharedMaterial()->name(), "MatB");
}

TEST_F(WalkInZoneTest, NewEggDataRewritesEveryPriceAndTheSameDataNothing) {
  EggZoneManager& eggs = MakeEggs();
  eggs.SetEggsData(&map0_);
  // Plants a selection and a text that a second pass over the data would overwrite, so their
  // survival shows that setting the same data again is skipped.
  hatch_->SelectEgg(2, "EggC", "MatC");
  eggs.m_eggs[0]->m_text->SetText("changed");
  eggs.SetEggsData(&map0_);
  EXPECT_EQ(eggs.m_eggs[0]->m_text->text(), "changed");
  EXPECT_EQ(hatch_->m_currentIndex, 2) << "the same data keeps the selection";

  eggs.SetEggsData(&map1_);
  EXPECT_EQ(Prices(eggs), (std::vector<std::string>{"7", "8", "9"}));
  EXPECT_EQ(hatch_->m_currentData, &map1_);
  // The start index comes with the new data, 15 in place of 0.
  EXPECT_EQ(hatch_->m_currentEggStart, 15);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

TEST_F(WalkInZoneTest, APricedZoneChargesTheHeightWalletAndBuysOnlyOnSuccess) {
  CountingPricedZone* zone = nullptr;
  Build([&] {
    zone = &MakeZone<CountingPricedZone>("Priced", nullptr, {0, 0, 0},
                                         [](CountingPricedZone& z) { z.m_price = 300; });
  });
  coins_->m_totalMoney = 500;
  Walk(*zone);
  EXPECT_EQ(zone->bought, 1);
  EXPECT_DOUBLE_EQ(coins_->m_totalMoney, 200);
  // Without leaving first, the second Walk would be a continued stay and not a new entry.
  WalkOut();
  Walk(*zone);
  // 200 coins are left against a price of 300, so the second entry raises one failure and neither
  // buys nor charges.
  EXPECT_EQ(zone->bought, 1);
  EXPECT_DOUBLE_EQ(coins_->m_totalMoney, 200);
  EXPECT_EQ(coinFailures_, 1);
}

TEST_F(WalkInZoneTest, EventAndTeleportZonesReactToThePlayerOnly) {
  EventZone* event = nullptr;
  TeleportZone* teleport = nullptr;
  StandInPopup* popup = nullptr;
  Build([&] {
    popup = &BuildStandInPopup(*canvas_, "TeleportPopup", "Teleport", "Soon");
    event = &MakeZone<EventZone>("Event", nullptr, {0, 0, 0});
    teleport = &MakeZone<TeleportZone>("Teleport", nullptr, {20, 0, 0}, [&](TeleportZone& t) {
      t.m_teleportPopup = engine::Ref<frame::BasePopup>(popup);
    });
  });
  int fired = 0;
  event->m_event.Subscribe([&] { ++fired; });

  // A character without the player tag, and a tagged body without a motor.
  Build([&] {
    // The bot stands in the event zone and the crate in the teleport zone at x = 20, so each
    // missing condition is tried against its own zone.
    engine::GameObject& bot = Create("Bot");
    bot.transform().SetPosition({0, 0, 0});
    bot.AddComponentWith<engine::CharacterMotor>([](engine::CharacterMotor& m) { m.SetInterpolate(false); });
    engine::GameObject& crate = Create("Crate");
    crate.SetTag(std::string(frame::GameConstants::PlayerTag));
    crate.transform().SetPosition({20, 0, 0});
    crate.AddComponent<engine::CapsuleCollider>();
    // Kinematic, so that physics does not carry the crate out of the trigger box.
    crate.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
  });
  // As many steps as Walk takes, so both bodies get the same time to trigger a zone as the player
  // does.
  Step(3, 0.02f);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(popup->isShow);

  Walk(*event);
  EXPECT_EQ(fired, 1);
  Walk(*teleport);
  EXPECT_TRUE(popup->isShow);
  EXPECT_TRUE(popup->gameObject().activeSelf());
}

}  // namespace
}  // namespace idle::testing
