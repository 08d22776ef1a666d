// The skin and wing shops against the device stand-ins: the real ads facade
// (its rewarded advertisements pause the game while they play and grant the
// reward as they close), analytics, toasts and the height wallet. Every case
// runs on the skin shop and again on the wing shop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/data_assets.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/animated_text.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/popup/ui_build.h"
#include "frame/save/save_store.h"
#include "frame/settings/skin_controller.h"
#include "idle/economy/height_money_controller.h"
#include "idle/looks/player_skin_assigner.h"
#include "idle/looks/player_wing_assigner.h"
#include "idle/looks/wing_holder.h"
#include "idle/shop/shop_popup_layout.h"
#include "tests/frame/ads_manager_fixture.h"

namespace idle::testing {
namespace {

// Used for the game being played, the current save and both controller slots, so that the purchase
// events carry this map's name.
constexpr int kSlot = 3;  // "minigame_climb"

// One item of both lists.
struct ItemSpec {
  const char* name;
  // Zero means that the item is not sold for money, and the advertisement count alone decides.
  double price;
  // For an unpriced item, the number of advertisements to watch. A priced item carries 1 and also
  // plays one before its price is taken.
  int adAmount;
};
// 0 owned and equipped, 1 owned, 2 needs 3 ads, 3 priced, 4 dear, 5 and 6
// name looks.
const std::vector<ItemSpec> kItems = {
    {"Free", 0, 0},   {"Owned", 0, 1},      {"Ad3", 0, 3}, {"Priced", 500, 1},
    {"Dear", 100001, 1}, {"Ad2", 0, 2}, {"Ad4", 0, 4},
};

// What differs between the two shops (the table of differences).
struct ShopKind {
  const char* name;
  std::function<LooksShopPopup&(engine::Transform&)> build;
  const char* placement;
  // The complete event name including the location, compared as a whole.
  const char* event;  // at location "map_minigame_climb"
  std::function<int(const frame::SkinController&)> equipped;
  std::function<bool(const frame::SkinController&, int)> owned;
  std::function<void(frame::SkinController&, int)> own;
};

const ShopKind kSkinShop{
    "skin",
    [](engine::Transform& t) -> LooksShopPopup& { return BuildSkinShopPopup(t); },
    "rw_buy_skin",
    "rw_buy_skin_in_shop_map_minigame_climb",
    [](const frame::SkinController& c) { return c.EquippedSkin(); },
    [](const frame::SkinController& c, int i) { return c.IsSkinOwned(i); },
    [](frame::SkinController& c, int i) { c.UnlockSkin(i); }};
const ShopKind kWingShop{
    "wing",
    [](engine::Transform& t) -> LooksShopPopup& { return BuildWingShopPopup(t); },
    "rw_buy_wing",
    "rw_buy_wing_in_shop_map_minigame_climb",
    [](const frame::SkinController& c) { return c.EquippedWing(); },
    [](const frame::SkinController& c, int i) { return c.IsWingOwned(i); },
    [](frame::SkinController& c, int i) { c.UnlockWing(i); }};

// The advertisement fixture is already a gtest fixture, so the parameter is mixed in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ShopTest : public frame::testing::AdsManagerFixture,
                 public ::testing::WithParamInterface<ShopKind> {
 protected:
  void SetUp() override {
    AdsManagerFixture::SetUp();
    MakeToasts();
    PlayMiniGame(kSlot);
    frame::SaveStore::CurrentMinigame = kSlot;
    // Both lists are filled from the same specs, so an index means the same name, price and
    // advertisement count in either shop.
    for (std::size_t i = 0; i < kItems.size(); ++i) {
      const ItemSpec& spec = kItems[i];
      frame::SkinShopData skin;
      skin.m_itemName = spec.name;
      skin.m_itemPrice = spec.price;
      skin.m_itemAdAmount = spec.adAmount;
      skin.m_displayIcon = std::string("icon_") + spec.name;
      skins_.m_shopItemData.push_back(skin);
      frame::SO_WingsData look;
      look.m_mesh = "WingMesh";
      const std::string path = "test_idle_shop/wing" + std::to_string(i) + ".json";
      // Registers the look in memory under the path that the wing entry stores below, so the wing
      // can be resolved by path without a file on disk. TearDown clears the cache again.
      engine::DataAssets::Register(path, look);
      frame::WingDisplayData wing;
      // Assigns just the ShopItem part that both entry types share; the wing's own fields are
      // untouched and the look path is set after it.
      static_cast<frame::ShopItem&>(wing) = skin;
      wing.m_wingsData = path;
      wings_.m_wingShopItemData.push_back(wing);
    }
    Build([&] {
      engine::GameObject& player = Create("Player");
      WingHolder& holder = Create("Wings", &player.transform()).AddComponent<WingHolder>();
      skinAssigner_ = &player.AddComponent<PlayerSkinAssigner>();
      wingAssigner_ = &player.AddComponentWith<PlayerWingAssigner>(
          [&](PlayerWingAssigner& a) { a.m_playerWings = engine::Ref<WingHolder>(&holder); });
      wallet_ = &Create("Wallet").AddComponent<HeightMoneyController>();
      canvas_ = &frame::UiBuild::Canvas("Popups", nullptr, 20).transform();
    });
    // Either assigner raises the same counter, so the tests can ask for a preview without knowing
    // which shop is running.
    skinAssigner_->m_onSkinAssigned.Subscribe([this](const frame::SkinShopData&) { ++previews_; });
    wingAssigner_->m_onWingAssigned.Subscribe([this] { ++previews_; });
    wallet_->OnPurchaseFailure.Subscribe([this] { ++failures_; });
  }
  void TearDown() override {
    // The asset cache, the current mini-game and the reward-button switch are static, and are put
    // back for the tests that follow.
    engine::DataAssets::ClearCache();
    frame::SaveStore::CurrentMinigame = 0;
    frame::Utils_UIController::on_off_reward_button = true;
    AdsManagerFixture::TearDown();
  }

  // A fresh controller (item 0 owned and equipped, item 1 owned) and shop.
  LooksShopPopup& MakeShop() {
    // The old popup goes at once, before the controller it points to is reset and filled again. On
    // the first call there is none.
    if (shop_) runtime().DestroyImmediate(shop_->gameObject());
    // Saved purchases have to be wiped before InitSkins and InitWings run, or items bought in an
    // earlier case would load as owned.
    engine::Prefs::DeleteAll();
    controller_.Reset();
    // The lists and slots have to be in place before the two Init calls, which work from them.
    controller_.skinData = &skins_;
    controller_.skinSlot = kSlot;
    controller_.wingData = &wings_;
    controller_.wingSlot = kSlot;
    controller_.InitSkins();
    controller_.InitWings();
    GetParam().own(controller_, 1);
    skinAssigner_->SetSkinController(&controller_);
    wingAssigner_->SetSkinController(&controller_);
    Build([&] { shop_ = &GetParam().build(*canvas_); });
    // The controller comes before Init, because the popup builds its entries from the controller's
    // list.
    shop_->SetSkinController(&controller_);
    shop_->Init();
    shop_->Show();
    Frames(1);
    // Cleared last, so that previews raised while the shop was being set up and shown are not
    // counted as the test's own.
    previews_ = 0;
    failures_ = 0;
    return *shop_;
  }
  void Click(int item) { shop_->buttons()[static_cast<std::size_t>(item)]->m_selectButton->onClick().Raise(); }
  void PressSelect() { shop_->m_selectButton->onClick().Raise(); }
  // The progress text of the selected item, such as "1/3".
  std::string Counter() const { return shop_->m_adAmount->text(); }
  bool SelectShown() const { return shop_->m_selectButton->gameObject().activeSelf(); }
  // Runs until the advertisement on screen has closed and the next is loaded.
  void WatchToTheEnd() {
    UntilClosed();
    // Waiting for the next load matters for items that need several advertisements: a press made
    // before it would find nothing to show.
    StepUntil([] { return frame::AdsFormatState::reward_status == frame::ads_status::loaded; });
  }

  // The controller keeps pointers to both lists. They are declared before it and so are destroyed
  // after it.
  frame::SO_ShopData skins_;
  frame::SO_WingShopData wings_;
  frame::SkinController controller_;
  PlayerSkinAssigner* skinAssigner_ = nullptr;
  PlayerWingAssigner* wingAssigner_ = nullptr;
  HeightMoneyController* wallet_ = nullptr;
  engine::Transform* canvas_ = nullptr;
  // Belongs to the scene; MakeShop replaces it, so a reference taken earlier is dead after the
  // next call.
  LooksShopPopup* shop_ = nullptr;
  int previews_ = 0;
  int failures_ = 0;
};

TEST_P(ShopTest, SelectButtonCases) {
  struct Case {
    const char* name;
    int item;
    double money;
    bool adFails;
    int presses;
    // Expected afterwards.
    std::vector<std::string> counters;  // after the click, then after each press
    bool owned;
    int equipped;
    double moneyAfter;
    // Counts attempts: the row whose advertisement fails to display still expects 1.
    int rewardedShows;
    int purchaseEvents;
    int failureEvents;
    bool previewed;
    bool failedToast;
  };
  // A priced item costs its price and one advertisement: 800 - 500 leaves 300. With 100 the
  // purchase fails before any advertisement starts, and when the advertisement fails the 800 stay
  // whole. Three advertisements for one item still make a single purchase event, sent on the last.
  const std::vector<Case> cases = {
      {"equipped item clicked", 0, 0, false, 1, {}, true, 0, 0, 0, 0, 0, false, false},
      {"owned unequipped item clicked", 1, 0, false, 1, {}, true, 1, 0, 0, 0, 0, true, false},
      {"advertisement item needing 3", 2, 0, false, 3, {"0/3", "1/3", "2/3", "3/3"}, true, 2, 0,
       3, 1, 0, true, false},
      {"priced item with enough money", 3, 800, false, 1, {}, true, 3, 300, 1, 1, 0, true, false},
      {"priced item with a failed advertisement", 3, 800, true, 1, {}, false, 0, 800, 1, 0, 0,
       false, true},
      {"priced item with too little money", 3, 100, false, 1, {}, false, 0, 100, 0, 0, 1, false,
       false},
  };
  StartAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeShop();
    wallet_->m_totalMoney = c.money;
    Mediation().Settings().rewarded.displayFails = c.adFails;
    // Advertisements are started once for all rows and these totals keep growing, so each row is
    // judged by the difference.
    const int showsBefore = RewardedShows();
    const int eventsBefore = CountEvent(GetParam().event);
    const std::size_t toastsBefore = Toasts().size();
    std::vector<std::string> counters;
    Click(c.item);
    if (!c.counters.empty()) counters.push_back(Counter());
    for (int i = 0; i < c.presses; ++i) {
      const int shows = RewardedShows();
      PressSelect();
      Frames(2);
      // Nothing is charged before the reward.
      EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, c.money);
      // Presses on equipped, owned or unaffordable items start no advertisement, so there would be
      // no closing to wait for.
      if (RewardedShows() > shows || c.adFails) WatchToTheEnd();
      if (!c.counters.empty()) counters.push_back(Counter());
    }
    EXPECT_EQ(counters, c.counters);
    EXPECT_EQ(GetParam().owned(controller_, c.item), c.owned);
    EXPECT_EQ(GetParam().equipped(controller_), c.equipped);
    EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, c.moneyAfter);
    EXPECT_EQ(RewardedShows() - showsBefore, c.rewardedShows);
    EXPECT_EQ(CountEvent(GetParam().event) - eventsBefore, c.purchaseEvents);
    EXPECT_EQ(failures_, c.failureEvents);
    // Checks whether a preview happened, not how many.
    EXPECT_EQ(previews_ > 0, c.previewed);
    EXPECT_EQ(Toasts().size() > toastsBefore, c.failedToast);
    if (c.owned) {
      EXPECT_TRUE(shop_->selectedEquipped());
    }
    if (c.purchaseEvents > 0) {
      // The event carries the item's index as text, so item 3 is reported as "3".
      EXPECT_EQ(Param(LastEvent(GetParam().event), LooksShopPopup::kIndexParam),
                std::to_string(c.item));
      EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"),
                GetParam().placement);
    }
  }
  Mediation().Settings().rewarded.displayFails = false;
}

TEST_P(ShopTest, NameLooksAndTheRewardButtonSwitch) {
  StartAds();
  MakeShop();
  // The animation component sits on the same object as the name label. An empty effect list means
  // that the name is drawn plain, in the label's colour.
  engine::AnimatedText* name = shop_->m_name->gameObject().GetComponent<engine::AnimatedText>();
  ASSERT_NE(name, nullptr);
  struct Case {
    int item;
    bool animated;
    engine::Color colour;  // when plain
  };
  // Item 4 is animated for its price alone, as 100001 is just over the limit while its
  // advertisement count is 1. No row repeats the item before it, because choosing the selected
  // item again refreshes nothing.
  const Case cases[] = {
      {4, true, {}},                                   // price above 100000
      {5, false, LooksShopPopup::kNameColours[1]},      // ad amount 2: gold
      {6, true, {}},                                   // ad amount 4
      {2, false, LooksShopPopup::kNameColours[2]},      // ad amount 3: cyan
      {3, false, LooksShopPopup::kNameColours[0]},      // ad amount 1: white
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Click(c.item);
    EXPECT_EQ(!name->effects().empty(), c.animated);
    if (!c.animated) {
      EXPECT_EQ(shop_->m_name->color(), c.colour);
    }
    EXPECT_EQ(shop_->m_name->text(), kItems[static_cast<std::size_t>(c.item)].name);
  }
  // Showing the selected item again does nothing.
  shop_->m_name->SetText("changed");
  // Item 3 is still selected from the last row. A refresh would overwrite "changed" with "Priced".
  Click(3);
  EXPECT_EQ(shop_->m_name->text(), "changed");

  // With the switch off, the select button disappears where an advertisement is the sole way to
  // get the item. Owned and priced items keep it. The clicks alternate between the two, so the
  // button has to come back as well as go.
  frame::Utils_UIController::on_off_reward_button = false;
  Click(2);  // unowned advertisement item
  EXPECT_FALSE(SelectShown());
  Click(1);  // owned
  EXPECT_TRUE(SelectShown());
  Click(5);
  EXPECT_FALSE(SelectShown());
  Click(3);  // priced: keeps the button
  EXPECT_TRUE(SelectShown());
}

TEST_P(ShopTest, ShowingAndHidingFollowThePopupAdvertisements) {
  StartAds();
  MakeShop();  // shown
  // The state may be absent, which counts as not visible.
  auto mrec = [] {
    auto state = Mediation().MRecState("local-mrec");
    return state && state->visible;
  };
  EXPECT_TRUE(mrec());
  // Hiding does two things: it takes the banner down and asks for an interstitial under the
  // popup-closing placement.
  shop_->Hide();
  Frames(1);
  EXPECT_FALSE(mrec());
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
}

TEST_P(ShopTest, ARegistryCompletionEquipsAndPreviewsAtOnce) {
  StartAds();
  MakeShop();
  // The two registries have different types; casting one to the shared base gives the conditional
  // a common type.
  frame::UnlockRegistry* registry = std::string(GetParam().name) == "skin"
                                        ? static_cast<frame::UnlockRegistry*>(controller_.SkinUnlocks())
                                        : controller_.WingUnlocks();
  // Completes the item directly, without a click or an advertisement, though it needs 2. The open
  // shop has to follow by itself: select it, equip it and remove its lock.
  registry->Complete(5);
  EXPECT_TRUE(GetParam().owned(controller_, 5));
  EXPECT_EQ(GetParam().equipped(controller_), 5);
  EXPECT_EQ(shop_->selectedItem()->m_itemName, "Ad2");
  EXPECT_TRUE(shop_->selectedEquipped());
  // Exactly one: selecting and equipping the item together must not preview it twice.
  EXPECT_EQ(previews_, 1);
  EXPECT_FALSE(shop_->buttons()[5]->m_lockedGraphics->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopTest, ::testing::Values(kSkinShop, kWingShop),
                         [](const ::testing::TestParamInfo<ShopKind>& info) {
                           // The shop's name becomes the test suffix, as in
                           // SelectButtonCases/skin. gtest accepts only letters, digits and
                           // underscores there, and the names must differ.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace idle::testing
