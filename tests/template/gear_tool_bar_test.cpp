/*
 * Drives the gear tool bar and the pedestal with its popup through clicks and simulated time, with
 * a fake advertisement service in place of a real one. AddGear turns a template into a gear under
 * the controller and gives it a button while one is free. A click wears the gear or takes it off,
 * but an ad-locked button first has to get a success from GearBarServices::showRewarded. Successes
 * count in the bar's data holder, which the popup also feeds, and reaching the required number
 * unlocks the template. GearBarServices is static state, so the fixture resets it around each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/save/save_store.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/gear/gear_bar_services.h"
#include "template/gear/gear_kinds.h"
#include "template/gear/gear_pedestal.h"
#include "template/gear/gear_unlock_registry.h"
#include "tests/template/gear_fixture.h"

namespace tmpl::testing {
namespace {

// SetUp makes the character but no bar, because a bar takes its templates when it is built. A test
// therefore creates its tools first, then calls MakeBar, and only then uses bar_ or ButtonFor.
class ToolBarTest : public GearFixture {
 protected:
  void SetUp() override {
    GearFixture::SetUp();
    GearBarServices::Reset();
    // The fake answers before it returns, so the result of a click can be checked on the next
    // line. It counts failed requests as well as successful ones. The lambda holds this fixture,
    // which is why TearDown resets the services before the rest is taken down.
    GearBarServices::showRewarded = [this](GearBarServices::Action ok,
                                           GearBarServices::Action failed) {
      ++rewardedRequests_;
      if (adsAvailable_) {
        ok();
      } else {
        failed();
      }
    };
    BuildCharacter();
  }
  void TearDown() override {
    GearBarServices::Reset();
    GearFixture::TearDown();
  }

  // Makes a template whose prefab builds a gear of type T for the given slot. The slot is captured
  // by value because the prefab is run after this function has returned. The icon name derives
  // from the tool name, so "Sword" gets "SwordIcon".
  template <typename T = CountingGear>
  static std::shared_ptr<GearToolData> Tool(const std::string& name, CubraSlotType slot,
                                            int adAmount = 0) {
    auto data = std::make_shared<GearToolData>();
    data->m_name = name;
    data->m_icon = name + "Icon";
    data->m_adAmount = adAmount;
    data->m_gearTemplate = std::make_shared<const engine::Prefab>([slot](engine::GameObject& go) {
      go.AddComponentWith<T>([slot](T& g) { g.EquipSlot = slot; });
    });
    return data;
  }

  void MakeBar(std::vector<std::shared_ptr<GearToolData>> templates,
               const GearDataManager_SO* catalogue = nullptr) {
    Build([&] {
      interact_ = &Create("Interact");
      auto& iconObject = Create("InteractIcon", &interact_->transform());
      auto& icon = iconObject.AddComponent<engine::Image>();
      bar_ = &Create("ToolBar").AddComponentWith<CubraToolBar>([&](CubraToolBar& b) {
        b.m_gearTemplates = std::move(templates);
        b.m_gearController = controller_;
        b.interactButton = interact_;
        b.interactIcon = &icon;
        b.m_catalogue = catalogue;
        // Plays the part of the button prefab. It captures nothing and makes its children under
        // the object it is given, so each button has its own frame, ad mark, fill and label. The
        // item component comes last because it needs pointers to the others.
        b.GearUIButton = [](engine::GameObject& go) {
          auto& runtime = go.runtime();
          auto& frameObject = runtime.CreateGameObject("Selected", &go.transform());
          auto& mark = runtime.CreateGameObject("Ad", &go.transform());
          auto& fillObject = runtime.CreateGameObject("Cooldown", &go.transform());
          auto& labelObject = runtime.CreateGameObject("Label", &go.transform());
          auto& frameImage = frameObject.AddComponent<engine::Image>();
          auto& fill = fillObject.AddComponent<engine::Image>();
          auto& label = labelObject.AddComponent<engine::Text>();
          auto& iconImage = go.AddComponent<engine::Image>();
          go.AddComponentWith<Cubra_UIToolItem>([&](Cubra_UIToolItem& item) {
            item.m_selectedImage = &frameImage;
            item.adsImage = &mark;
            item.cooldown = &fill;
            item.capacityText = &label;
            item.icon = &iconImage;
          });
        };
      });
    });
  }

  // Goes from template to gear to button through the bar's own lookups. The template must already
  // have a gear with a button; tests that expect one of them to be missing call FindGear or
  // ButtonOf themselves.
  Cubra_UIToolItem& ButtonFor(const GearToolData& data) {
    Gear* gear = bar_->FindGear(data);
    EXPECT_NE(gear, nullptr);
    Cubra_UIToolItem* item = gear ? bar_->ButtonOf(*gear) : nullptr;
    EXPECT_NE(item, nullptr);
    return *item;
  }

  // A bar whose ad-locked coil has just been used for an advertisement:
  // its button cools down for 2 s.
  Cubra_UIToolItem& StartCooldown() {
    coil_ = Tool("Coil", CubraSlotType::BODY);
    MakeBar({});
    bar_->AddGear(*coil_, -1, /*needsAd=*/true, /*cooldown=*/2.0f);
    Cubra_UIToolItem& button = ButtonFor(*coil_);
    adsAvailable_ = true;
    button.Click();
    EXPECT_TRUE(button.coolingDown());
    return button;
  }

  CubraToolBar* bar_ = nullptr;
  // Held by the fixture so that the template outlives StartCooldown, whose bar and button are used
  // after it returns.
  std::shared_ptr<GearToolData> coil_;
  engine::GameObject* interact_ = nullptr;
  int rewardedRequests_ = 0;
  bool adsAvailable_ = true;
};

TEST_F(ToolBarTest, TapsWearAndTakeOffAndTheActionButtonFollowsActionGears) {
  auto sword = Tool<CountingActionGear>("Sword", CubraSlotType::HAND_RIGHT);
  auto club = Tool("Club", CubraSlotType::HAND_RIGHT);
  GearDataManager_SO catalogue;
  // The sword is added with id 3, so the catalogue needs four entries for index 3 to exist. That
  // entry supplies the icon the action button shows once the sword is worn.
  for (int i = 0; i < 4; ++i) catalogue.gearsData.push_back(std::make_shared<GearData_SO>());
  catalogue.gearsData[3]->iconInteract = "SwordAction";
  MakeBar({}, &catalogue);
  // Hidden beforehand, so that finding it active later proves that wearing the sword showed it.
  interact_->SetActive(false);
  bar_->AddGear(*sword, 3, false, -1.0f);
  bar_->AddGear(*club, -1, false, -1.0f);
  Gear* swordGear = bar_->FindGear(*sword);
  ASSERT_NE(swordGear, nullptr);
  EXPECT_EQ(swordGear->id, 3);
  EXPECT_TRUE(swordGear->hasActionClick);  // its OnAdded ran
  EXPECT_EQ(&swordGear->transform().parent()->gameObject(), gearsObject_);
  // Two gears have taken two of the ten buttons.
  EXPECT_EQ(bar_->freeButtons(), 8);

  auto& swordButton = ButtonFor(*sword);
  swordButton.Click();
  EXPECT_TRUE(swordGear->IsEquipped());
  EXPECT_TRUE(swordButton.selected());
  EXPECT_TRUE(interact_->activeSelf());
  EXPECT_EQ(bar_->interactIcon->sprite(), "SwordAction");

  // The club takes the same slot: the sword comes off and the action button goes.
  auto& clubButton = ButtonFor(*club);
  clubButton.Click();
  EXPECT_FALSE(swordGear->IsEquipped());
  EXPECT_FALSE(swordButton.selected());
  EXPECT_TRUE(clubButton.selected());
  EXPECT_FALSE(interact_->activeSelf());

  clubButton.Click();  // a second tap takes it off
  EXPECT_FALSE(bar_->FindGear(*club)->IsEquipped());
  swordButton.Click();
  swordButton.Click();
  EXPECT_FALSE(swordGear->IsEquipped());
  EXPECT_FALSE(interact_->activeSelf());

  // The sword is off at this point, so without the freeze the next tap would put it on.
  controller_->CanEquip = false;  // frozen: taps change nothing
  swordButton.Click();
  EXPECT_FALSE(swordGear->IsEquipped());
}

TEST_F(ToolBarTest, OneGearPerTemplateAndAtMostTenButtons) {
  MakeBar({});
  std::vector<std::shared_ptr<GearToolData>> tools;
  for (int i = 0; i < 11; ++i) tools.push_back(Tool("G" + std::to_string(i), CubraSlotType::BODY));
  // The same template is added twice: the second call must neither use up another button nor clear
  // the "x2" label, although it passes no text.
  bar_->AddGear(*tools[0], -1, false, -1.0f, "x2");
  bar_->AddGear(*tools[0], -1, false, -1.0f);
  EXPECT_EQ(bar_->freeButtons(), 9);
  EXPECT_EQ(ButtonFor(*tools[0]).capacityText->text(), "x2");
  // Ten more templates compete for the nine buttons left, so the last one, tools[10], goes
  // without.
  for (int i = 1; i < 11; ++i) bar_->AddGear(*tools[i], -1, false, -1.0f);
  EXPECT_EQ(bar_->freeButtons(), 0);
  Gear* last = bar_->FindGear(*tools[10]);
  ASSERT_NE(last, nullptr);  // the gear exists but has no button
  EXPECT_EQ(bar_->ButtonOf(*last), nullptr);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "no free button"));
}

TEST_F(ToolBarTest, TheCooldownRunsOnWhileTheBarIsHidden) {
  Cubra_UIToolItem& button = StartCooldown();
  button.gameObject().SetActive(false);
  // 12 steps of 0.25 s make 3 s, which is past the 2 s cooldown. The button's object is inactive
  // for all of it, so the time has to be counted somewhere other than on that object.
  Step(12, 0.25f);
  button.gameObject().SetActive(true);
  EXPECT_FALSE(button.coolingDown());
  EXPECT_TRUE(button.adsImage->activeSelf());
}

// The shared host has to be gone before StartCooldown clicks the button, so that the cooldown
// begins without it. The step after Destroy lets the removal take effect, and the assertion stops
// the test if a host is still there.
TEST_F(ToolBarTest, WithoutTheSharedHostTheButtonCountsItsOwnCooldown) {
  runtime().Destroy(frame::RoutineHost::Instance()->gameObject());
  Step();
  ASSERT_FALSE(frame::RoutineHost::HasInstance());
  Cubra_UIToolItem& button = StartCooldown();
  Step(12, 0.25f);
  EXPECT_FALSE(button.coolingDown());
  EXPECT_TRUE(button.adsImage->activeSelf());  // the next use needs an advertisement
}

TEST_F(ToolBarTest, AdvertisedUseLastsItsCooldownWithAFillOfItsOwnLength) {
  auto coil = Tool("Coil", CubraSlotType::BODY);
  MakeBar({});
  bar_->AddGear(*coil, -1, /*needsAd=*/true, /*cooldown=*/10.0f);
  auto& button = ButtonFor(*coil);
  Gear* gear = bar_->FindGear(*coil);
  EXPECT_TRUE(button.adsImage->activeSelf());

  // A refused advertisement still counts as a request, but it must change neither the gear nor the
  // lock.
  adsAvailable_ = false;
  button.Click();
  EXPECT_EQ(rewardedRequests_, 1);
  EXPECT_FALSE(gear->IsEquipped());  // a failed advertisement leaves it locked
  EXPECT_TRUE(button.adsImage->activeSelf());

  adsAvailable_ = true;
  button.Click();
  EXPECT_TRUE(gear->IsEquipped());
  EXPECT_FALSE(button.adsImage->activeSelf());
  EXPECT_TRUE(button.cooldown->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(button.cooldown->fillAmount(), 1.0f);
  Step(1, 0.25f);  // the first frame shows it full
  EXPECT_FLOAT_EQ(button.cooldown->fillAmount(), 1.0f);
  // The frame that showed the fill full used up no cooldown. These 20 steps of 0.25 s are 5 s,
  // leaving 5 / 10 = 0.5, and the next 20 finish the 10 s.
  Step(20, 0.25f);
  EXPECT_NEAR(button.cooldown->fillAmount(), 0.5f, 1e-5f);  // 5 of 10 s left
  Step(20, 0.25f);
  EXPECT_FALSE(button.cooldown->gameObject().activeSelf());
  EXPECT_TRUE(button.adsImage->activeSelf());
  EXPECT_TRUE(gear->IsEquipped());  // still worn

  // Even taking it off needs a new advertisement.
  adsAvailable_ = false;
  button.Click();
  // The requests so far are one refused, one granted and this one refused. The gear stays on
  // because the tap is not carried out without a success.
  EXPECT_EQ(rewardedRequests_, 3);
  EXPECT_TRUE(gear->IsEquipped());
  adsAvailable_ = true;
  button.Click();
  EXPECT_FALSE(gear->IsEquipped());
}

// The hidden button still exists and belongs to its gear, since ButtonFor finds it; only its
// object is inactive.
TEST_F(ToolBarTest, RewardSwitchOffHidesAdLockedButtonsOnly) {
  GearBarServices::rewardButtonsOn = [] { return false; };
  auto locked = Tool("Locked", CubraSlotType::BODY);
  auto free = Tool("Free", CubraSlotType::HEAD);
  MakeBar({});
  bar_->AddGear(*locked, -1, true, -1.0f);
  bar_->AddGear(*free, -1, false, -1.0f);
  EXPECT_FALSE(ButtonFor(*locked).gameObject().activeSelf());
  EXPECT_TRUE(ButtonFor(*free).gameObject().activeSelf());
}

// The template needs two advertisements and sits at index 0 of the bar's list, which is also its
// progress index. The first success gives 1 of 2 and opens the button for 30 s; the second, after
// that time has run out, completes the unlock.
TEST_F(ToolBarTest, AdvertisementsOnTheBarCountTowardTheUnlockWhichFreesTheButton) {
  auto locked = Tool("Carpet", CubraSlotType::BODY, /*adAmount=*/2);
  MakeBar({locked});
  bar_->AddGear(*locked, -1, true, 30.0f);
  auto& button = ButtonFor(*locked);
  button.Click();
  EXPECT_EQ(bar_->dataHolder().GetProgress(0)->current, 1);
  EXPECT_FALSE(locked->Unlocked);
  Step(4, 0.25f);
  button.Click();  // usable during the cooldown: takes it off, no advertisement
  EXPECT_EQ(rewardedRequests_, 1);
  button.Click();
  EXPECT_EQ(rewardedRequests_, 1);

  // 130 steps of 0.25 s are 32.5 s, just beyond the 30 s cooldown.
  Step(130, 0.25f);  // cooled down: locked again
  EXPECT_TRUE(button.adsImage->activeSelf());
  button.Click();
  EXPECT_EQ(rewardedRequests_, 2);
  EXPECT_TRUE(locked->Unlocked);  // the second advertisement reached the count
  EXPECT_FALSE(button.needsAd());
  EXPECT_FALSE(button.adsImage->activeSelf());
  EXPECT_FALSE(button.cooldown->gameObject().activeSelf());
  // Waits longer than a full cooldown again, because a timer left running after the unlock would
  // lock the button once more.
  Step(130, 0.25f);
  button.Click();
  EXPECT_EQ(rewardedRequests_, 2);  // free for good
  EXPECT_EQ(bar_->freeButtons(), 9);
}

// The second AddGear finds the gear already there and lifts the lock on its existing button, so
// nine buttons remain free and the click asks for no advertisement.
TEST_F(ToolBarTest, AddingAnUnlockedGearConvertsItsLockedButton) {
  auto pickaxe = Tool("Pickaxe", CubraSlotType::HAND_RIGHT);
  MakeBar({});
  bar_->AddGear(*pickaxe, 4, true, -1.0f);
  bar_->AddGear(*pickaxe, 4, false, -1.0f);
  auto& button = ButtonFor(*pickaxe);
  EXPECT_FALSE(button.needsAd());
  EXPECT_FALSE(button.adsImage->activeSelf());
  button.Click();
  EXPECT_EQ(rewardedRequests_, 0);
  EXPECT_TRUE(bar_->FindGear(*pickaxe)->IsEquipped());
  EXPECT_EQ(bar_->freeButtons(), 9);
}

TEST_F(ToolBarTest, ARegistryBarStartsFromAFreshProgressListIndexedByGearId) {
  frame::SaveStore::CurrentMinigame = 2;
  GearDataManager_SO catalogue;
  for (int i = 0; i < 3; ++i) {
    auto entry = std::make_shared<GearData_SO>();
    // The tool is copied into the entry and the temporary is gone after this statement, so later
    // lookups pass the catalogue's own gearsData. Entry i needs i + 1 advertisements, and only
    // entry 1 starts unlocked.
    entry->gearsData = *Tool("R" + std::to_string(i), CubraSlotType::BODY, i + 1);
    entry->gearsData.Unlocked = i == 1;
    catalogue.gearsData.push_back(entry);
  }
  GearUnlockRegistry::Load(&catalogue);
  // Two template entries of its own, which a registry bar no longer counts.
  MakeBar({Tool("T0", CubraSlotType::HEAD), Tool("T1", CubraSlotType::HEAD)});
  bar_->LoadFromRegistry();
  // Three is the size of the catalogue. Keeping the bar's own two templates would give 2, or 5 if
  // the registry's entries were appended to them.
  EXPECT_EQ(bar_->dataHolder().Count(), 3);
  EXPECT_EQ(bar_->dataHolder().GetProgress(2)->required, 3);
  Gear* second = bar_->FindGear(catalogue.gearsData[1]->gearsData);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->id, 1);

  // Completing an index by hand has the same reach as earning it: the gear joins the bar with the
  // index as its id, the registry record is unlocked, and the saved text shows id 2 as unlocked
  // beside id 1.
  bar_->dataHolder().Complete(2);
  Gear* third = bar_->FindGear(catalogue.gearsData[2]->gearsData);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->id, 2);
  EXPECT_TRUE(GearUnlockRegistry::GetRecord(2)->unlocked);
  EXPECT_EQ(frame::SaveStore::GetGearSaveJson(),
            R"({"vs":1,"gears":[{"id":0,"unlock":0},{"id":1,"unlock":1},{"id":2,"unlock":1}]})");
}

// This gear is made outside the bar and announced through the controller's event. On true the bar
// gives it a button, runs its OnAdded and leaves its object inactive; on false it hides the
// button, frees it and tells the gear through OnAddedState.
TEST_F(ToolBarTest, GearsAddedThroughTheControllerGetAFreeButtonAndGiveItBack) {
  MakeBar({});
  auto& hands = MakeGear<CountingActionGear>(CubraSlotType::HAND_LEFT, "Hands");
  controller_->OnGearAddedState.Raise(&hands, true, "HandsIcon");
  EXPECT_EQ(bar_->freeButtons(), 9);
  EXPECT_TRUE(hands.hasActionClick);
  EXPECT_FALSE(hands.gameObject().activeSelf());
  Cubra_UIToolItem* button = bar_->ButtonOf(hands);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->icon->sprite(), "HandsIcon");

  std::vector<bool> added;
  // Subscribed after the gear was added, so the list records the removal alone.
  hands.OnAddedState.Subscribe([&](bool on) { added.push_back(on); });
  controller_->OnGearAddedState.Raise(&hands, false, "");
  EXPECT_EQ(added, std::vector<bool>{false});
  EXPECT_EQ(bar_->freeButtons(), 10);
  EXPECT_FALSE(button->gameObject().activeSelf());
  EXPECT_FALSE(bar_->HasGear(hands));
}

}  // namespace
}  // namespace tmpl::testing

namespace tmpl::testing {
namespace {

class GearPedestalTest : public ToolBarTest {
 protected:
  // Call MakeBar first, because the popup and the pedestal take the value of bar_ while they are
  // built. The popup is made before the pedestal for the same reason. The id is the gear's index
  // in the bar's progress list.
  void MakePedestalAndPopup(int id) {
    Build([&] {
      auto& popupObject = Create("UnlockGearPopup");
      auto& buy = Create("Buy", &popupObject.transform()).AddComponent<engine::Button>();
      auto& cancel = Create("Cancel", &popupObject.transform()).AddComponent<engine::Button>();
      auto& counter = Create("Count", &popupObject.transform()).AddComponent<engine::Text>();
      auto& body = Create("Main", &popupObject.transform()).AddComponent<engine::CanvasGroup>();
      popup_ = &popupObject.AddComponentWith<UnlockGearPopup>([&](UnlockGearPopup& p) {
        p.m_buyButton = &buy;
        p.m_cancelButton = &cancel;
        p.m_adAmount = &counter;
        p.main = &body;
        p.m_toolBar = bar_;
      });
      pedestal_ = &Create("Pedestal").AddComponentWith<GearPedestal>([&](GearPedestal& p) {
        p.SetId(id);
        p.m_toolBar = bar_;
        p.m_popup = popup_;
      });
    });
    popup_->Init();
    Step();
  }
  UnlockGearPopup* popup_ = nullptr;
  GearPedestal* pedestal_ = nullptr;
};

// Follows one unlock from 0/2 to the end. Entering and a refused advertisement leave the count at
// 0, the first success gives 1/2 with the popup still open and no gear yet, and the second adds
// the gear with a free button, closes the popup and hides the pedestal.
TEST_F(GearPedestalTest, WalkingInOpensThePopupAndOnlyItsRewardedSuccessCounts) {
  auto carpet = Tool("Carpet", CubraSlotType::BODY, /*adAmount=*/2);
  MakeBar({carpet});
  MakePedestalAndPopup(0);
  EXPECT_FALSE(popup_->gameObject().activeSelf());

  pedestal_->OnPlayerEnter();  // no advertisement was watched
  EXPECT_TRUE(popup_->gameObject().activeSelf());
  EXPECT_EQ(bar_->dataHolder().GetProgress(0)->current, 0);
  EXPECT_EQ(popup_->counterText(), "0/2");

  adsAvailable_ = false;
  popup_->m_buyButton->onClick().Raise();
  EXPECT_EQ(bar_->dataHolder().GetProgress(0)->current, 0);

  adsAvailable_ = true;
  popup_->m_buyButton->onClick().Raise();
  EXPECT_EQ(popup_->counterText(), "1/2");
  EXPECT_TRUE(popup_->isShow);
  EXPECT_EQ(bar_->FindGear(*carpet), nullptr);

  popup_->m_buyButton->onClick().Raise();
  EXPECT_TRUE(carpet->Unlocked);
  EXPECT_FALSE(popup_->isShow);  // closed once unlocked
  ASSERT_NE(bar_->FindGear(*carpet), nullptr);
  EXPECT_FALSE(ButtonFor(*carpet).needsAd());
  EXPECT_FALSE(pedestal_->gameObject().activeSelf());
}

TEST_F(GearPedestalTest, ThePedestalShowsTheLookOfTheGearsGraphic) {
  auto material = std::make_shared<engine::Material>("CarpetCloth");
  auto carpet = Tool("Carpet", CubraSlotType::BODY, 1);
  // Replaces the plain prefab from Tool, which has no graphic, with one whose gear points at a
  // child carrying a mesh and a material.
  carpet->m_gearTemplate =
      std::make_shared<const engine::Prefab>([material](engine::GameObject& go) {
        auto& graphic = go.runtime().CreateGameObject("Graphic", &go.transform());
        auto& look = graphic.AddComponent<engine::MeshRenderer>();
        look.SetMesh(engine::Mesh::Named("carpet"));
        look.SetSharedMaterial(material);
        go.AddComponentWith<CarpetGear>([&](CarpetGear& g) { g.m_equipGraphic = &graphic; });
      });
  MakeBar({carpet});
  engine::MeshRenderer* stand = nullptr;
  // Built ahead of the pedestal, whose setup copies the stand pointer.
  Build([&] { stand = &Create("Stand").AddComponent<engine::MeshRenderer>(); });
  Build([&] {
    pedestal_ = &Create("Pedestal").AddComponentWith<GearPedestal>([&](GearPedestal& p) {
      p.SetId(0);
      p.m_toolBar = bar_;
      p.m_renderer = stand;
    });
  });
  Step();
  // Comparing the shared pointers proves that the stand uses the same material object, not an
  // equal copy.
  EXPECT_EQ(stand->sharedMaterial(), material);
  EXPECT_EQ(stand->mesh().name, "carpet");
  EXPECT_EQ(bar_->FindGear(*carpet), nullptr);  // the look's copy is not the bar's gear
}

// Two separate causes are checked: the unlocked template hides the pedestal, and the reward switch
// hides the buy button. Both are set before the objects are built, and nobody has to walk in for
// them to apply.
TEST_F(GearPedestalTest, AnUnlockedGearHidesItsPedestalAndTheSwitchHidesTheBuyButton) {
  GearBarServices::rewardButtonsOn = [] { return false; };
  auto coil = Tool("Coil", CubraSlotType::BODY, 1);
  coil->Unlocked = true;
  MakeBar({coil});
  MakePedestalAndPopup(0);
  EXPECT_FALSE(pedestal_->gameObject().activeSelf());
  EXPECT_FALSE(popup_->m_buyButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace tmpl::testing
