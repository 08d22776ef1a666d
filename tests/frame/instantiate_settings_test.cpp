// Instantiate copies the scene data of each frame component whole and leaves
// the original's run state behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frame/economy/currency_save_binder.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_fly_effect.h"
#include "frame/ui_effects/button_effect_logic.h"
#include "frame/ui_effects/slider_effect_logic.h"
#include "frame/zone/unlock_zone.h"
#include "tests/frame/economy_test_support.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/copied_settings.h"

namespace frame {
namespace {

using engine::GameObject;
using engine::testing::CopiedKind;

// Runs one copy test over a table of component kinds. Each entry has a function that fills the
// component's scene settings, and may add a Disturb step that gives the original some run state
// and an Expect step that compares original and copy afterwards. The parameterized test at the end
// creates an object for each entry and hands it to the entry's Run. Stand is the concrete
// component through which UnlockZone is tested.
class Stand : public UnlockZone {};

// Dereferences without a null check, so the object must carry a T. It serves the Expect steps,
// which see both objects as const.
template <typename T>
const T& Get(const GameObject& go) {
  return *go.GetComponent<T>();
}

// An object for the settings to refer to.
GameObject& Other(const std::string& name) {
  return engine::CreateUiObject(name).gameObject();
}

template <typename T>
T& OtherWith(const std::string& name) {
  return Other(name).AddComponent<T>();
}

// GoogleTest builds this list while registering the tests, before a fixture has been set up.
// Engine objects may therefore be created only inside the lambdas, which run during a test;
// creating one directly in this function would happen without the fixture's runtime.
std::vector<CopiedKind> Kinds() {
  return {
      CopiedKind::Of<Stand, UnlockZone>("UnlockZone",
                                        [](Stand& s) {
                                          s.m_adAmountText = &OtherWith<engine::Text>("AdCount");
                                          s.m_name = "Wings";
                                          s.m_id = 3;
                                          s.m_ringParticles = {&Other("Ring0"), &Other("Ring1")};
                                        })
          .Disturb([](GameObject& go) { go.GetComponent<Stand>()->SetRingTier(1); })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // The original is asserted first to prove that Disturb took effect. Without that, a
            // copy at -1 would say nothing about run state being left behind.
            ASSERT_EQ(Get<Stand>(original).ringTier(), 1);
            EXPECT_EQ(Get<Stand>(copy).ringTier(), -1);
          }),
      CopiedKind::Of<PlainMoneyController, MoneyController>("MoneyController",
                                                            [](PlainMoneyController& c) {
                                                              // The view is taken from another wallet, so the
                                                              // reference leads outside the copied object.
                                                              c.m_view =
                                                                  testing::MakeWallet("Shown").view;
                                                              c.m_moneyMultiplier = 2.0;
                                                              c.m_defaultValue = 7;
                                                              c.m_currencyName = "Gem";
                                                            })
          .Disturb([](GameObject& go) {
            auto* wallet = go.GetComponent<PlainMoneyController>();
            // The total becomes exactly 40: the multiplier of 2 does not make it 80, and the
            // default of 7 is not added.
            wallet->Add(40.0, false);
            wallet->SetPotential(5.0);
          })
          .Expect([](const GameObject& original, const GameObject& copy) {
            ASSERT_EQ(Get<PlainMoneyController>(original).m_totalMoney, 40.0);
            // The copy starts at 0, neither at the original's 40 nor at the default of 7, although
            // m_defaultValue itself is a copied setting. The potential amount of 5 must stay
            // behind as well.
            EXPECT_EQ(Get<PlainMoneyController>(copy).m_totalMoney, 0.0);
            EXPECT_EQ(Get<PlainMoneyController>(copy).m_currentPotentialMoney, 0.0);
          }),
      CopiedKind::Of<MoneyFlyEffect>("MoneyFlyEffect",
                                     [](MoneyFlyEffect& e) {
                                       e.m_moneyTarget = &Other("Counter");
                                       e.m_controller = testing::MakeWallet("Coins").wallet;
                                       GameObject& icon = Other("Icon");
                                       icon.SetActive(false);
                                       // A list of references: the copy needs its own list with
                                       // the same icon in it.
                                       e.m_moneyGraphics = {&icon};
                                       e.m_increasePhases = 5;
                                       e.m_increaseTime = 1.0f;
                                       e.m_playSound = true;
                                     })
          .Disturb([](GameObject& go) { go.GetComponent<MoneyFlyEffect>()->AddAndPlay(10.0); })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // The original must still be in flight when it is checked, or the copy's idle state
            // would prove nothing. The copy is checked for both phases, the flight and the
            // counting up.
            ASSERT_TRUE(Get<MoneyFlyEffect>(original).IsFlying());
            EXPECT_FALSE(Get<MoneyFlyEffect>(copy).IsFlying());
            EXPECT_FALSE(Get<MoneyFlyEffect>(copy).IsCountingUp());
          }),
      CopiedKind::Of<CurrencySaveBinder>("CurrencySaveBinder",
                                         [](CurrencySaveBinder& b) {
                                           // Three distinct wallets, so a copy that mixed up two
                                           // of the references would not match. This component has
                                           // no Disturb or Expect step; its settings are all that
                                           // is tested.
                                           b.m_coinMoney = testing::MakeWallet("Coins").wallet;
                                           b.m_gemMoney = testing::MakeWallet("Gems").wallet;
                                           b.m_cupMoney = testing::MakeWallet("Cups").wallet;
                                         }),
      CopiedKind::Of<SliderEffectLogic>("SliderEffectLogic",
                                        [](SliderEffectLogic& e) {
                                          e.hasEffect = true;
                                          // The slider, fill, icon and text each live on their own
                                          // object, so none of the references can pass by pointing
                                          // at another's target.
                                          e.slider = &OtherWith<engine::Slider>("Slider");
                                          e.fillImageSlider = &OtherWith<engine::Image>("Fill");
                                          e.icon = &OtherWith<engine::Image>("Icon");
                                          e.sliderText = &OtherWith<engine::Text>("Percent");
                                          // The rotation sets only its third component, so a copy
                                          // that mixed up the axes would show.
                                          e.iconRotationEffect = {0.0f, 0.0f, 45.0f};
                                          e.iconScaleEffect = {0.5f, 0.5f, 0.5f};
                                        }),
      CopiedKind::Of<ButtonEffectLogic, ButtonEffectLogic, engine::Selectable>(
          "ButtonEffectLogic",
          [](ButtonEffectLogic& b) {
            b.applyEffectType = ApplyEffectType::Parent;
            b.hasEffect = true;
            b.hasSound = true;
            // The interactable state and the render transform are set through methods, unlike the
            // plain fields above, and they have to survive the copy too.
            b.SetInteractable(false);
            b.SetRenderTransform(&Other("Graphic").transform());
          })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // Two null pointers would compare equal, so the original is first required to have a
            // transform. The copy must then hold the very same pointer: the graphic lies outside
            // the copied object and is shared, not duplicated.
            ASSERT_NE(Get<ButtonEffectLogic>(original).renderTransform(), nullptr);
            EXPECT_EQ(Get<ButtonEffectLogic>(copy).renderTransform(),
                      Get<ButtonEffectLogic>(original).renderTransform());
          }),
  };
}

class InstantiateSettingsTest : public testing::FrameFixture,
                                public ::testing::WithParamInterface<CopiedKind> {};

TEST_P(InstantiateSettingsTest, TheCopyHasTheOriginalsSceneData) {
  GetParam().Run(runtime(), Create(GetParam().name));
  // A copy that went through with a warning about something that cannot be copied also counts as a
  // failure, even if the compared values match.
  EXPECT_EQ(logs_.Count(engine::LogLevel::Warning, "cannot be copied"), 0);
}

INSTANTIATE_TEST_SUITE_P(Components, InstantiateSettingsTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<CopiedKind>& info) {
                           // The entry's name becomes part of the test's name, so it must be
                           // unique in the table and contain only letters, digits and underscores,
                           // as GoogleTest requires.
                           return info.param.name;
                         });

}  // namespace
}  // namespace frame
