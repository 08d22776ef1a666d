// The one-time set-up of an idle scene: the scene initializer over its
// children, and a shop scene built in code over the climb game's lists (the
// player with its assigners, the height wallet with its counters, both
// shops under the initializer and the idle skin-controller binder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "frame/economy/money_view.h"
#include "frame/hub/frame_scenes.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/hub/hub_shops_slot.h"
#include "frame/settings/game_settings.h"
#include "frame/popup/ui_build.h"
#include "idle/economy/height_money_controller.h"
#include "idle/looks/player_skin_assigner.h"
#include "idle/looks/player_wing_assigner.h"
#include "idle/looks/skin_controller_binder.h"
#include "idle/looks/wing_holder.h"
#include "idle/progress/idle_assets.h"
#include "idle/shop/home_shops.h"
#include "idle/shop/scene_initializer.h"
#include "idle/shop/shop_popup_layout.h"
#include "tests/idle/idle_fixture.h"
#include "tests/support/log_capture.h"

namespace idle::testing {
namespace {

// Shared log of the set-up calls in the order they ran. It outlives a test, so a test that reads
// it clears it first.
std::vector<std::string> g_calls;

// The label is recorded at the time of Init, so it has to be filled in while the component is
// being added. The probes below answer to the two other set-up interfaces and log fixed words
// instead.
class Probe : public engine::Component, public IInitable {
 public:
  std::string label;
  void Init() override { g_calls.push_back(label); }
};
class ChildProbe : public engine::Component, public IChildInitializable {
 public:
  void Initialize() override { g_calls.push_back("initialize"); }
};
class StartProbe : public engine::Component, public IInitOnStart {
 public:
  void InitOnStart() override { g_calls.push_back("init-on-start"); }
};
// Records how many set-ups had run at its first frame.
class FirstFrame : public engine::Component {
 public:
  // Stays 0 if the first Update comes before the set-ups; later Updates leave it as it was.
  std::size_t seen = 0;
  bool done = false;
  void Update() override {
    if (!done) seen = g_calls.size();
    done = true;
  }
};

using SceneInitializerTest = IdleFixture;

// The expected order follows the hierarchy: A, then its child Hidden, then B and C. The three
// interfaces are served in one walk and not in separate rounds, since B's Initialize falls between
// the Init calls and C's InitOnStart.
TEST_F(SceneInitializerTest, InitsEveryChildOnceInOrderBeforeTheFirstFrame) {
  g_calls.clear();
  FirstFrame* frame = nullptr;
  engine::Ref<engine::GameObject> gone;
  Build([&] {
    engine::GameObject& root = Create("Initializer");
    engine::GameObject& a = Create("A", &root.transform());
    a.AddComponentWith<Probe>([](Probe& p) { p.label = "a"; });
    engine::GameObject& hidden = Create("Hidden", &a.transform());
    hidden.AddComponentWith<Probe>([](Probe& p) { p.label = "hidden"; });
    // Inactive objects are set up too. Hidden covers this for IInitable, and C below for
    // IInitOnStart.
    hidden.SetActive(false);
    Create("B", &root.transform()).AddComponent<ChildProbe>();
    engine::GameObject& c = Create("C", &root.transform());
    c.AddComponent<StartProbe>();
    c.SetActive(false);
    engine::GameObject& d = Create("D", &root.transform());
    d.AddComponentWith<Probe>([](Probe& p) { p.label = "destroyed"; });
    gone = &d;
    // Has no parent, so it lies outside the initializer's subtree and its label must not appear.
    Create("Outside").AddComponentWith<Probe>([](Probe& p) { p.label = "outside"; });
    root.AddComponent<SceneInitializer>();
    frame = &Create("Frame").AddComponent<FirstFrame>();
  });
  EXPECT_TRUE(g_calls.empty()) << "nothing runs when created";
  // D goes away after the scene is built but before the first step, so the initializer must cope
  // with a child that has vanished by the time it runs.
  runtime().DestroyImmediate(*gone);
  // Three steps instead of one, so a set-up repeated on a later frame would show as an extra
  // entry.
  Step(3);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "hidden", "initialize", "init-on-start"}));
  // Four set-ups had run by the first Update, so other components can rely on them from their
  // first frame.
  EXPECT_EQ(frame->seen, g_calls.size());
}

// The shop scene of the climb game, in code.
class IdleShopSceneTest : public IdleFixture {
 protected:
  // Returns void because ASSERT_NE leaves the enclosing function with a plain return. Tests call
  // it themselves, before they touch the pointers below.
  void BuildScene() {
    const IdleAssets assets = LoadIdleAssets(kClimbAssets);
    ASSERT_NE(assets.skins, nullptr);
    ASSERT_NE(assets.wings, nullptr);
    Build([&] {
      Create("Progress").AddComponentWith<IdleProgressManager>(
          [&](IdleProgressManager& m) { ApplyIdleAssets(m, assets); });
      engine::GameObject& canvas = frame::UiBuild::Canvas("Hud", nullptr, 10).gameObject();
      engine::Text& total = frame::UiBuild::Label("Coins", canvas.transform(), frame::UiBuild::kTop,
                                                  {0, -40}, {300, 60}, "", 40);
      // The label, view and wallet are linked in that order, each being handed to the next, so
      // they have to be created in this sequence.
      frame::MoneyView& view = Create("CoinView", &canvas.transform())
                                   .AddComponentWith<frame::MoneyView>(
                                       [&](frame::MoneyView& v) { v.m_totalCoinTxt = &total; });
      wallet_ = &Create("HeightMoney").AddComponentWith<HeightMoneyController>(
          [&](HeightMoneyController& w) { w.m_view = &view; });

      // Everything that needs the one-time set-up goes under this object. The initializer added to
      // it at the end serves its own subtree, so a shop placed elsewhere would stay without its
      // buttons.
      engine::GameObject& popups = Create("Popups");
      engine::Transform& popupCanvas =
          frame::UiBuild::Canvas("PopupCanvas", &popups.transform(), 50).transform();
      skinShop_ = &BuildSkinShopPopup(popupCanvas);
      wingShop_ = &BuildWingShopPopup(popupCanvas);
      // The player sits under the popups as well, which puts both assigners in the same subtree as
      // the binder and the initializer.
      engine::GameObject& player = Create("Player", &popups.transform());
      WingHolder& wings = Create("Wings", &player.transform()).AddComponent<WingHolder>();
      skin_ = &player.AddComponent<PlayerSkinAssigner>();
      wing_ = &player.AddComponentWith<PlayerWingAssigner>(
          [&](PlayerWingAssigner& a) { a.m_playerWings = &wings; });
      // Nothing in this function calls SetSkinController; the shops and assigners depend on the
      // binder for the controller they share.
      popups.AddComponent<IdleSkinControllerBinder>();
      popups.AddComponent<SceneInitializer>();
    });
    // Start-up runs in this step; before it the shops have no entries to look at.
    Step();
  }

  // Plain pointers to components that live in the runtime's scene. They are null until BuildScene
  // has run and do not own anything.
  HeightMoneyController* wallet_ = nullptr;
  SkinShopListDisplayPopup* skinShop_ = nullptr;
  WingShopListDisplayPopup* wingShop_ = nullptr;
  PlayerSkinAssigner* skin_ = nullptr;
  PlayerWingAssigner* wing_ = nullptr;
};

TEST_F(IdleShopSceneTest, BothShopsListTheClimbListsOnTheProgressController) {
  BuildScene();
  // Addresses are compared, so all four users must hold the very same controller. An equal copy
  // would miss purchases made through another one.
  frame::SkinController* controller = &IdleProgressManager::CubraSkinController;
  EXPECT_EQ(skinShop_->GetSkinController(), controller);
  EXPECT_EQ(wingShop_->GetSkinController(), controller);
  EXPECT_EQ(skin_->GetSkinController(), controller);
  EXPECT_EQ(wing_->GetSkinController(), controller);
  // Fatal checks, because the button lists are indexed further down and would be empty without the
  // set-up.
  ASSERT_TRUE(skinShop_->initialised());
  ASSERT_TRUE(wingShop_->initialised());
  EXPECT_EQ(skinShop_->buttons().size(), controller->skinData->m_shopItemData.size());
  EXPECT_EQ(wingShop_->buttons().size(), controller->wingData->m_wingShopItemData.size());
  // The equipped entries are shown first; only they are unlocked.
  EXPECT_EQ(skinShop_->selectedItem(), &controller->skinData->m_shopItemData[0]);
  EXPECT_EQ(wingShop_->selectedItem(), &controller->wingData->m_wingShopItemData[0]);
  EXPECT_TRUE(skinShop_->selectedEquipped());
  EXPECT_FALSE(skinShop_->buttons()[0]->m_lockedGraphics->activeSelf());
  // Entry 1 stands for the looks not yet owned, whose lock graphic stays on.
  EXPECT_TRUE(skinShop_->buttons()[1]->m_lockedGraphics->activeSelf());
  EXPECT_EQ(skinShop_->m_name->text(), "Classic");
  // A second Init (a UI registry reaching the same popup) builds nothing more.
  skinShop_->Init();
  EXPECT_EQ(skinShop_->buttons().size(), controller->skinData->m_shopItemData.size());
  // Picking a priced skin offers it for the height money.
  skinShop_->buttons()[2]->m_selectButton->onClick().Raise();
  // The price is shown shortened, so a test on the label has to expect "1K" and not the digits.
  EXPECT_EQ(skinShop_->m_price->text(), "1K");
  EXPECT_TRUE(skinShop_->m_moneyBuy->activeSelf());
  EXPECT_EQ(HeightMoneyController::Instance(), wallet_);
}

}  // namespace
}  // namespace idle::testing

namespace idle::testing {
namespace {

// The home screen's shops, added to the hub by the idle layer's
// registration.
class HomeShopsTest : public IdleFixture {
 protected:
  // The build slot and the settings' controller are static and outlive the test. They are cleared
  // here so that a later test does not get these shops or looks.
  void TearDown() override {
    frame::HubShopsSlot::Build = nullptr;
    frame::GameSettings::CubraSkinController.Reset();
    IdleFixture::TearDown();
  }
};

TEST_F(HomeShopsTest, TheHubGetsBothShopsOnTheProfileControllerAndButtonsThatOpenThem) {
  // Has to come before the scene is loaded, because the hub takes its shops from the registered
  // slot while the home screen is being set up.
  RegisterHomeShops();
  frame::FrameScenes::Register();
  runtime().sceneManager().LoadScene(std::string(frame::FrameScenes::kHomeScene));
  Step(3);
  frame::HomeUIController* hub = frame::HomeUIController::Instance();
  ASSERT_NE(hub, nullptr);
  // The hub stores its popups under a more general type. The cast recovers the shop and gives null
  // if another kind of popup was put there, which the checks below catch.
  auto* skin = dynamic_cast<SkinShopListDisplayPopup*>(hub->skinPopup.Get());
  auto* wing = dynamic_cast<WingShopListDisplayPopup*>(hub->wingPopup.Get());
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(wing, nullptr);
  // The home screen works on the profile's controller in GameSettings, whereas the mini-game scene
  // above uses the one in IdleProgressManager. The two have the same name but are separate
  // objects.
  frame::SkinController* global = &frame::GameSettings::CubraSkinController;
  EXPECT_EQ(skin->GetSkinController(), global);
  EXPECT_EQ(wing->GetSkinController(), global);
  ASSERT_NE(global->skinData, nullptr);
  EXPECT_EQ(skin->buttons().size(), global->skinData->m_shopItemData.size());
  EXPECT_EQ(wing->buttons().size(), global->wingData->m_wingShopItemData.size());
  EXPECT_TRUE(global->IsSkinOwned(0));

  // The buttons are looked up by object name, so renaming them in the registration breaks this
  // test.
  engine::GameObject* skinsButton = runtime().Find("SkinsButton");
  engine::GameObject* wingsButton = runtime().Find("WingsButton");
  ASSERT_NE(skinsButton, nullptr);
  ASSERT_NE(wingsButton, nullptr);
  skinsButton->GetComponent<engine::Button>()->onClick().Raise();
  EXPECT_TRUE(skin->isShow);
  wingsButton->GetComponent<engine::Button>()->onClick().Raise();
  EXPECT_TRUE(wing->isShow);
  // Without a height wallet on the home screen a priced skin is refused.
  engine::testing::LogCapture log;
  // Buying takes two clicks: the entry's button selects it, then the popup's own button tries to
  // buy. Nothing on this screen can pay, so the attempt ends in an error and skin 1 stays locked.
  skin->buttons()[1]->m_selectButton->onClick().Raise();
  skin->m_selectButton->onClick().Raise();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no height-money wallet"));
  EXPECT_FALSE(global->IsSkinOwned(1));
}

}  // namespace
}  // namespace idle::testing
