// The 67 run's rewarded extras on the lane: the shield button, the speed
// gear of the hot-bar and the VIP gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "frame/effects/particle_manager.h"
#include "games/g67/g67_analytics_events.h"
#include "games/g67/g67_entry_vip_zone.h"
#include "games/g67/extras/g67_items_ads.h"
#include "games/g67/g67_shield.h"
#include "games/g67/ui/g67_ads_popup.h"
#include "template/gear/gear_slot.h"
#include "template/shield/shield_component.h"
#include "tests/games/g67/g67_progress_fixture.h"

namespace g67::testing {
namespace {

// An offer popup that counts its shows and hides.
class OfferPopup : public frame::BaseUI {
 public:
  int shows = 0;
  int hides = 0;
  // The overrides do nothing but count, so a test sees how often the zone asked for the popup
  // without any real interface.
  void Init() override {}
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
};

// Base for the extras: the advertisements are running and the toasts exist before a test starts,
// because the rewarded buttons need the first and report failures through the second.
class G67ItemsTest : public G67ProgressFixture {
 protected:
  void SetUp() override {
    G67ProgressFixture::SetUp();
    BuildProgress();
    StartAds();
    MakeToasts();
  }

  // Builds the button with its fill, and the shield component only on request, so the button can
  // be tested with nothing to switch on.
  G67_Shield& MakeShield(bool withComponent) {
    G67_Shield* made = nullptr;
    Build([&] {
      // Made before the button, so the component exists by the time the button first runs. The
      // member stays null otherwise.
      if (withComponent) shieldComponent_ = &Create("Shield").AddComponent<tmpl::ShieldComponent>();
      engine::Canvas& canvas = frame::UiBuild::Canvas("ShieldHud", nullptr, 10);
      engine::GameObject& b = Create("ShieldButton", &canvas.transform());
      auto& button = b.AddComponent<frame::ButtonEffectLogic>();
      engine::Image& fill = frame::UiBuild::Image("ShieldFill", b.transform(), frame::UiBuild::kCentre, {0, 0},
                                                  {100, 100}, "");
      made = &b.AddComponentWith<G67_Shield>([&](G67_Shield& s) {
        s.btnShield = engine::Ref<frame::ButtonEffectLogic>(&button);
        s.shieldFiller = engine::Ref<engine::Image>(&fill);
      });
    });
    Frames(1);
    return *made;
  }

  tmpl::ShieldComponent* shieldComponent_ = nullptr;
};

TEST_F(G67ItemsTest, ASecondShieldReplacesTheCountdownSoItLastsSixtySecondsFromTheLatest) {
  G67_Shield& shield = MakeShield(true);
  shield.btnShield->onClick().Raise();
  // The reward arrives by way of the advertisement, so the shield is checked after it has closed.
  UntilClosed();
  EXPECT_TRUE(tmpl::ShieldComponent::IsOn());
  EXPECT_EQ(Param(LastEvent(G67_AnalyticsEvents::kShieldUsed), "minigame_index"), "67");
  // Read just after the grant, as the zero point for the times below. The second grant at 20 s
  // should end at 20 + 60 = 80 s, and the checks at 79.5 and 80.5 s close in on that moment.
  const float first = engine::Time::time();
  UntilGameTime(first + 20.0f);
  shield.ActivateShield();  // the button stays usable while a shield runs
  // A new grant refills the bar at once, with no frame in between.
  EXPECT_FLOAT_EQ(shield.shieldFiller->fillAmount(), 1.0f);
  UntilGameTime(first + 61.0f);  // the first countdown would have ended
  EXPECT_TRUE(tmpl::ShieldComponent::IsOn());
  const float fill = shield.shieldFiller->fillAmount();
  // At 61 s, 41 of the second countdown's 60 seconds are gone, so something must be left.
  EXPECT_GT(fill, 0.0f);
  UntilGameTime(first + 79.5f);
  EXPECT_TRUE(tmpl::ShieldComponent::IsOn());
  EXPECT_LT(shield.shieldFiller->fillAmount(), fill);
  UntilGameTime(first + 80.5f);
  EXPECT_FALSE(tmpl::ShieldComponent::IsOn());
  EXPECT_FLOAT_EQ(shield.shieldFiller->fillAmount(), 0.0f);
  // The second grant skipped the advertisement and is still counted, so the event belongs to the
  // activation and not to the advertisement.
  EXPECT_EQ(CountEvent(G67_AnalyticsEvents::kShieldUsed), 2);
}

TEST_F(G67ItemsTest, WithoutAShieldComponentTheButtonOnlyRunsItsFill) {
  G67_Shield& shield = MakeShield(false);
  shield.ActivateShield();
  // One second short of the sixty: the fill is low but not yet empty. The 1.5 s further down carry
  // it to 60.5 s, past the end.
  Seconds(59.0f);
  EXPECT_GT(shield.shieldFiller->fillAmount(), 0.0f);
  EXPECT_LT(shield.shieldFiller->fillAmount(), 1.0f);
  EXPECT_TRUE(shield.countdownRunning());
  EXPECT_FALSE(tmpl::ShieldComponent::IsOn());
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(shield.shieldFiller->fillAmount(), 0.0f);
  EXPECT_FALSE(shield.countdownRunning());
}

TEST_F(G67ItemsTest, AFailedShieldAdvertisementShowsTheToastAndGrantsNothing) {
  G67_Shield& shield = MakeShield(true);
  // Set before the click, so the advertisement the button asks for is the one that fails.
  Mediation().Settings().rewarded.displayFails = true;
  shield.btnShield->onClick().Raise();
  UntilClosed();
  EXPECT_FALSE(tmpl::ShieldComponent::IsOn());
  EXPECT_FALSE(shield.countdownRunning());
  EXPECT_EQ(Toasts().back(), std::string(frame::GameConstants::WatchVideoFailedText));
}

// A gear without behaviour of its own, enough for the bar to create and find.
class PlainGear : public tmpl::Gear {};

// The player's hot-bar with a slap stand-in first and the speed gear's
// data beside it.
class G67SpeedGearTest : public G67ItemsTest {
 protected:
  // Each call makes separate data with its own prefab. The data is shared by pointer, so the
  // Unlocked flag the game sets is the one the test reads.
  static std::shared_ptr<tmpl::GearToolData> Tool(const std::string& name) {
    auto data = std::make_shared<tmpl::GearToolData>();
    data->m_name = name;
    data->m_gearTemplate = std::make_shared<const engine::Prefab>([](engine::GameObject& go) {
      go.AddComponent<PlainGear>();
    });
    return data;
  }

  G67_ItemsAds& MakeItems() {
    slap_ = Tool("Slap");
    speed_ = Tool("Speed");
    G67_ItemsAds* made = nullptr;
    Build([&] {
      engine::GameObject& gears = Create("Gears", &player_.character.object->transform());
      gears.AddComponent<tmpl::GearSlot>();
      controller_ = &gears.AddComponent<tmpl::GearController>();
      action_ = &Create("ActionButton");
      bar_ = &Create("ToolBar").AddComponentWith<tmpl::CubraToolBar>([&](tmpl::CubraToolBar& b) {
        // Only the slap goes into the bar's own list. The speed gear is given to the items
        // component, so finding it on the bar shows that the component put it there.
        b.m_gearTemplates = {slap_};
        b.m_gearController = engine::Ref<tmpl::GearController>(controller_);
      });
      engine::Canvas& canvas = frame::UiBuild::Canvas("OfferCanvas", nullptr, 20);
      popup_ = &BuildG67AdsPopup(canvas.transform());
      // Made last, as it refers to the popup, the bar, the controller and the action button.
      made = &Create("Items").AddComponentWith<G67_ItemsAds>([&](G67_ItemsAds& i) {
        i._ADsPopup = engine::Ref<G67_ADsPopup>(popup_);
        i.m_BlockToolBar = engine::Ref<tmpl::CubraToolBar>(bar_);
        i._speedItemData = speed_;
        i.m_blockGearController = engine::Ref<tmpl::GearController>(controller_);
        i.ActionButton = engine::Ref<engine::GameObject>(action_);
      });
    });
    // One frame lets the components start. What they do at the start, such as reading the saved
    // key, has happened when the caller gets the result.
    Frames(1);
    return *made;
  }

  std::shared_ptr<tmpl::GearToolData> slap_;
  std::shared_ptr<tmpl::GearToolData> speed_;
  tmpl::GearController* controller_ = nullptr;
  tmpl::CubraToolBar* bar_ = nullptr;
  engine::GameObject* action_ = nullptr;
  G67_ADsPopup* popup_ = nullptr;
};

TEST_F(G67SpeedGearTest, TheSpeedGearArrivesAtTheSecondAdvertisementAndItsKeyKeepsItForTheNextStart) {
  G67_ItemsAds& items = MakeItems();
  // Created without being switched off, so the start of the items component has hidden it.
  EXPECT_FALSE(action_->activeSelf());
  ASSERT_NE(items.gearSlap(), nullptr);
  EXPECT_EQ(items.gearSlap(), bar_->FindGear(*slap_));
  EXPECT_TRUE(slap_->Unlocked);
  EXPECT_EQ(bar_->FindGear(*speed_), nullptr);
  EXPECT_FALSE(engine::Prefs::HasKey(G67_ItemsAds::kSpeedGearKey));

  // Opened by hand, so isShow is true beforehand and the later change to false can be traced to
  // the second advertisement.
  popup_->Init();
  popup_->Show();
  items.AddSpeedItem();
  UntilClosed();
  // One of two: the popup stays open and the gear is still missing.
  EXPECT_EQ(popup_->countText->text(), "1/2");
  EXPECT_TRUE(popup_->isShow);
  EXPECT_EQ(bar_->FindGear(*speed_), nullptr);
  EXPECT_EQ(RewardedShows(), 1);

  Seconds(2.0f);  // past the facade's one-second guard
  items.AddSpeedItem();
  UntilClosed();
  EXPECT_EQ(popup_->countText->text(), "2/2");
  EXPECT_FALSE(popup_->isShow);
  EXPECT_NE(bar_->FindGear(*speed_), nullptr);
  EXPECT_TRUE(speed_->Unlocked);
  EXPECT_TRUE(engine::Prefs::HasKey(G67_ItemsAds::kSpeedGearKey));
  EXPECT_EQ(CountEvent(G67_AnalyticsEvents::kSpeedGearUnlocked), 1);
  EXPECT_EQ(Param(LastEvent(G67_AnalyticsEvents::kSpeedGearUnlocked), "minigame_index"), "67");

  // A third only counts.
  items.OnGearAdWatched();
  // The counter goes on to 3, while the text stops at "2/2" and the unlock is not reported again.
  EXPECT_EQ(items.count, 3);
  EXPECT_EQ(popup_->countText->text(), "2/2");
  EXPECT_EQ(CountEvent(G67_AnalyticsEvents::kSpeedGearUnlocked), 1);
}

TEST_F(G67SpeedGearTest, WithTheKeySavedTheSpeedGearIsOnTheBarFromTheStart) {
  // Has to be saved before MakeItems, whose one frame is when the component looks for it.
  engine::Prefs::SetInt(G67_ItemsAds::kSpeedGearKey, 1);
  MakeItems();
  EXPECT_NE(bar_->FindGear(*slap_), nullptr);
  EXPECT_NE(bar_->FindGear(*speed_), nullptr);
  EXPECT_TRUE(speed_->Unlocked);
}

// Puts a gate and its entry trigger beside the lane and records the signals the zone sends to the
// enemies.
class G67VipZoneTest : public G67ItemsTest {
 protected:
  void SetUp() override {
    G67ItemsTest::SetUp();
    Build([&] {
      lane_.manager = &Create("Enemies").AddComponentWith<G67_EnemyManager>(
          [&](G67_EnemyManager& m) { m.random = &random_; });
      engine::GameObject& gate = Create("VipGate");
      // Works out as (-15, 1, -20). The entry trigger lies at z -22 and is 2 deep, so it ends at
      // -21, half a unit before the gate's near face at -20.5. Someone walking along +z meets the
      // trigger first.
      gate.transform().SetPosition(kLaneStart + glm::vec3(10.0f, 0.5f, 10.0f));
      // Not a trigger, so while enabled it blocks the way.
      block_ = &gate.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({4, 3, 1}); });
      mesh_ = &gate.AddComponent<engine::MeshRenderer>();
      sprite_ = &gate.AddComponent<engine::SpriteRenderer>();
      popup_ = &Create("VipOffer").AddComponent<OfferPopup>();
      engine::GameObject& trigger = Create("VipEntry");
      trigger.transform().SetPosition(kLaneStart + glm::vec3(10.0f, 0.5f, 8.0f));
      trigger.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetSize({4, 3, 2});
        c.SetTrigger(true);
      });
      zone_ = &trigger.AddComponentWith<G67_EntryVipZone>([&](G67_EntryVipZone& z) {
        z.blockCollider = engine::Ref<engine::BoxCollider>(block_);
        z._ADsPopup = engine::Ref<frame::BaseUI>(popup_);
      });
    });
    Frames(1);
    // Connected after the setup frame, so moving_ holds nothing that was sent while the objects
    // started.
    movingConnection_ = G67_EnemyManager::MovingEvent().Connect([this](bool m) { moving_.push_back(m); });
    zone_->OpenGate();  // start open, as after an unlock
  }

  // Calls the handler directly instead of walking the player in, so the timing depends on the test
  // alone.
  void Enter() { zone_->OnTriggerEnter(PlayerCollider()); }
  void Leave() { zone_->OnTriggerExit(PlayerCollider()); }
  // Collider, mesh and sprite must agree. A gate with just some of them switched counts neither as
  // closed nor as open.
  bool Closed() const { return block_->enabled() && mesh_->enabled() && sprite_->enabled(); }
  bool Open() const { return !block_->enabled() && !mesh_->enabled() && !sprite_->enabled(); }

  G67_EntryVipZone* zone_ = nullptr;
  engine::BoxCollider* block_ = nullptr;
  engine::MeshRenderer* mesh_ = nullptr;
  engine::SpriteRenderer* sprite_ = nullptr;
  OfferPopup* popup_ = nullptr;
  std::vector<bool> moving_;
  // Declared after moving_, so it is destroyed first and the handler's list outlives the
  // connection.
  engine::ScopedConnection movingConnection_;
};

TEST_F(G67VipZoneTest, TheGateCycleClosesStopsTheWavesOpensByAdvertisementAndRearmsAfterHalfASecond) {
  // Starts after SetUp has opened the gate, so the one "game vip open" expected at the end comes
  // from the unlock.
  frame::testing::TraceCapture trace;
  // Open and disarmed: walking in does nothing.
  Enter();
  EXPECT_TRUE(Open());
  EXPECT_EQ(popup_->shows, 0);
  EXPECT_TRUE(moving_.empty());
  Leave();
  // Half of the 0.5 s delay: coming back now has to cancel the closing.
  Seconds(0.25f);
  Enter();  // back within 0.5 s: stays open
  Seconds(0.5f);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(zone_->armed);
  Leave();
  // Five frames of 1/8 s, one more than the delay needs.
  Seconds(0.625f);  // out for 0.5 s: closed and armed again
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(zone_->armed);

  Enter();
  EXPECT_TRUE(zone_->playerInside);
  EXPECT_TRUE(Closed());
  // A single false: the waves were told to stop once and not yet to go on.
  EXPECT_EQ(moving_, (std::vector<bool>{false}));
  EXPECT_EQ(popup_->shows, 1);

  zone_->RequestUnlock();
  UntilClosed();
  EXPECT_EQ(RewardedShows(), 1);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(zone_->armed);
  EXPECT_EQ(popup_->hides, 1);
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game vip armed", "game vip closed", "game vip open"}));
}

TEST_F(G67VipZoneTest, OnlyThePlayerClosesTheGate) {
  // Leaving without having entered also starts the delay. The gate is then closed and armed, a
  // state in which the player's entry would show the popup.
  Leave();
  Seconds(0.625f);
  // Spawned 8 units short of the trigger's centre, so the bot does not set it off by itself; the
  // handler gets its collider by hand on the next line.
  tmpl::TemplateCharacter bot = SpawnBot(kLaneStart + glm::vec3(10.0f, 0.5f, 0.0f));
  zone_->OnTriggerEnter(*bot.object->GetComponent<engine::Collider>());
  EXPECT_EQ(popup_->shows, 0);
  EXPECT_FALSE(zone_->playerInside);
}

}  // namespace
}  // namespace g67::testing
