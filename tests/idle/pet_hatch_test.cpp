// The egg hatching popup against the device stand-ins (advertisements,
// analytics, toasts): the chance rows of a selected egg, the roll through
// an injected draw, the refusals, auto hatch and the egg-break events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/data_assets.h"
#include "engine/render/particle_system.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_controller.h"
#include "frame/game_utils/game_utils.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/settings/game_settings.h"
#include "idle/pets/egg_anim_events.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/pets/pet_multiplier_binder.h"
#include "tests/idle/pet_fixture.h"

namespace idle::testing {
namespace {

constexpr int kSlot = 3;

// Records the one-shot clips it is asked to play.
class RecordingAudio : public frame::AudioManager {
 public:
  // The name is noted before the call goes on to the real manager, so playback still takes its
  // normal path. An empty clip is passed on without being recorded.
  void PlaySound(const engine::AudioClipRef& clip, float volume) override {
    if (clip) played.push_back(clip->name);
    AudioManager::PlaySound(clip, volume);
  }
  std::vector<std::string> played;
};

// The set-up builds the popup's parts but not the popup itself. Tests call Popup() once their
// statics, advertisements or switches are in place, then select an egg, fund the wallet and choose
// the roll through nextDraw_.
class PetHatchTest : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    PlayMiniGame(kSlot);
    // Egg e holds the five pets from 10 + 5 * e and costs 100 * (e + 1): egg 0 is pets 10 to 14
    // for 100, and egg 2 is pets 20 to 24 for 300.
    eggs_.m_currentEggStart = 10;
    eggs_.m_eggs = {{100, {}}, {200, {}}, {300, {}}, {400, {}}};  // egg 3: pets 25..29
    Build([&] {
      wallet_ = &Create("Wallet").AddComponent<frame::MoneyController>();
      engine::GameObject& popup = Create("Hatch");
      for (int k = 0; k < 5; ++k) {
        engine::GameObject& row = Create("Row" + std::to_string(k), &popup.transform());
        rows_.push_back(&row.AddComponentWith<PetChanceRow>([&](PetChanceRow& r) {
          r.m_petImage = engine::Ref<engine::Image>(
              &Create("Image", &row.transform()).AddComponent<engine::Image>());
          r.m_questionMark = engine::Ref<engine::GameObject>(&Create("Mark", &row.transform()));
          r.m_petChance =
              engine::Ref<engine::Text>(&Create("Chance", &row.transform()).AddComponent<engine::Text>());
        }));
      }
      done_ = &Create("Done", &popup.transform()).AddComponent<engine::Button>();
      stop_ = &Create("Stop", &popup.transform()).AddComponent<engine::Button>();
      auto_ = &Create("Auto", &popup.transform()).AddComponent<engine::Button>();
      engine::GameObject& egg = Create("Egg", &popup.transform());
      egg.AddComponent<EggAnimEvents>();
      eggAnim_ = &egg.AddComponentWith<engine::Animator>([](engine::Animator& a) {
        a.SetRuntimeAnimatorController(engine::AnimatorController::Load(kEggBreakAnimatorPath));
      });
      // The egg starts hidden, so a test that finds it active knows the popup has shown it.
      egg.SetActive(false);
    });
    // The inventory has to exist before Popup() runs, since the popup is given a reference to it.
    inventory_ = &MakeInventory();
    wallet_->OnPurchaseFailure.Subscribe([this] { ++failures_; });
  }
  void TearDown() override {
    // This switch is static and one test turns it off, so it is put back here for the tests that
    // follow.
    frame::Utils_UIController::on_off_reward_button = true;
    PetFixture::TearDown();
  }

  // The popup is built on the first call, and later calls return the same one. It goes on the
  // parent of the rows, so the rows, buttons and egg are already its children when it is added.
  HatchEggPopup& Popup() {
    if (popup_) return *popup_;
    Build([&] {
      engine::GameObject& go = rows_[0]->transform().parent()->gameObject();
      popup_ = &go.AddComponentWith<HatchEggPopup>([&](HatchEggPopup& p) {
        for (PetChanceRow* r : rows_) p.m_petChanceItem.emplace_back(r);
        p.m_doneHatch = engine::Ref<engine::Button>(done_);
        p.m_stopAutoHatch = engine::Ref<engine::Button>(stop_);
        p.m_autoHatchButton = engine::Ref<engine::Button>(auto_);
        p.m_inventory = engine::Ref<InventoryListDisplayPopup>(inventory_);
        p.m_moneyController = wallet_;
        p.m_eggAnim = engine::Ref<engine::Animator>(eggAnim_);
        // The roll reads nextDraw_ when it is made, so a test can change the outcome between
        // hatches.
        p.m_rollSource = [this] { return nextDraw_; };
      });
    });
    popup_->SetEggsData(&eggs_);
    return *popup_;
  }

  EggsData eggs_;
  frame::MoneyController* wallet_ = nullptr;
  InventoryListDisplayPopup* inventory_ = nullptr;
  HatchEggPopup* popup_ = nullptr;
  std::vector<PetChanceRow*> rows_;
  engine::Button* done_ = nullptr;
  engine::Button* stop_ = nullptr;
  engine::Button* auto_ = nullptr;
  engine::Animator* eggAnim_ = nullptr;
  int nextDraw_ = 0;
  int failures_ = 0;
};

TEST_F(PetHatchTest, EggTwoShowsAndHatchesPetsTwentyToTwentyFour) {
  IdleProgressManager::SetPetDiscovered(21, true);
  IdleProgressManager::SetPetDiscovered(24, true);
  // Egg 1 ends at pet 19, so this flag must leave all of egg 2's rows untouched.
  IdleProgressManager::SetPetDiscovered(16, true);  // egg 1: not shown
  HatchEggPopup& popup = Popup();
  popup.SelectEgg(2, "Sphere", "EggGolden");
  EXPECT_EQ(popup.m_price, 300);
  const bool discovered[] = {false, true, false, false, true};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(rows_[k]->discovered(), discovered[k]) << k;
    EXPECT_EQ(rows_[k]->m_petImage->sprite(), "pet_icon_" + std::to_string(20 + k));
    EXPECT_EQ(rows_[k]->m_petChance->text(), std::to_string(frame::GameUtils::PetChances[k]) + "%");
  }
  // Quick hatch hands the pet over inside HatchOnce, so the loop can check the result without
  // stepping any frames.
  popup.m_quickHatch = true;
  wallet_->m_totalMoney = 10000;
  // There is one draw for each of the egg's five chances, in row order, so draw k must give pet 20
  // + k.
  const int draws[] = {0, 40, 70, 85, 95};
  for (int k = 0; k < 5; ++k) {
    nextDraw_ = draws[k];
    popup.HatchOnce();
    EXPECT_EQ(popup.lastRolledPet(), 20 + k);
    EXPECT_TRUE(IdleProgressManager::IsPetDiscovered(20 + k));
    EXPECT_TRUE(rows_[k]->discovered()) << "the first hatch flips its row";
    EXPECT_EQ(manager_->GetPetCount(20 + k, 0), 1);
  }
  // Five hatches at 300 take 1500 of the 10000 coins.
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 10000 - 5 * 300);
  EXPECT_EQ(CountEvent(HatchEggPopup::kHatchEvent), 5);
  ExpectSavedCountsMatch(*inventory_);
}

TEST_F(PetHatchTest, WithoutQuickHatchThePetComesAfterTheEggBreaks) {
  HatchEggPopup& popup = Popup();
  popup.SelectEgg(1, "Sphere", "EggSpotted");
  // The balance is exactly egg 1's price, which must be enough to hatch.
  wallet_->m_totalMoney = 200;
  // The highest draw takes the egg's last pet: 10 + 5 * 1 + 4 = 19.
  nextDraw_ = 99;
  popup.HatchOnce();
  EXPECT_TRUE(eggAnim_->gameObject().activeSelf());
  EXPECT_EQ(manager_->GetPetCount(19, 0), 0) << "not before the egg has broken";
  // The pet is handed over when the break animation ends, so the count rises only after some
  // frames. The egg is hidden again by then, and the done button follows later.
  StepUntil([&] { return manager_->GetPetCount(19, 0) == 1; }, 200);
  EXPECT_EQ(manager_->GetPetCount(19, 0), 1);
  EXPECT_FALSE(eggAnim_->gameObject().activeSelf());
  StepUntil([&] { return done_->gameObject().activeSelf(); }, 100);
  EXPECT_TRUE(done_->gameObject().activeSelf());
  ExpectSavedCountsMatch(*inventory_);
}

TEST_F(PetHatchTest, TheAuthoredEggsLoad) {
  const EggsData* map1 = LoadEggsData(1);
  ASSERT_NE(map1, nullptr);
  EXPECT_EQ(map1->m_currentEggStart, 10);
  ASSERT_EQ(map1->m_eggs.size(), 2u);
  EXPECT_GT(map1->m_eggs[1].m_price, map1->m_eggs[0].m_price);
  const auto* looks = engine::DataAssets::Load<SO_EggLooks>(kEggLooksPath);
  ASSERT_NE(looks, nullptr);
  EXPECT_EQ(looks->m_eggs.size(), 5u);
  // A map without a file gives null and an error naming it, and no empty egg list.
  EXPECT_EQ(LoadEggsData(99), nullptr);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "map99"));
}

TEST_F(PetHatchTest, RefusedHatchesChargeNothing) {
  HatchEggPopup& popup = Popup();
  popup.m_quickHatch = true;
  wallet_->m_totalMoney = 1000;
  popup.HatchOnce();  // no egg selected
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "no egg selected"));
  popup.SelectEgg(3, "Sphere", "EggLava");  // pets 25..29 of 30
  // The one hatch that goes through: the draw is 0, so pet 25 is given, and egg 3's price of 400
  // leaves 600 of the 1000 coins.
  popup.HatchOnce();
  EXPECT_EQ(manager_->GetPetCount(25, 0), 1);
  // The egg is added after the popup was given the data, and the popup still finds it, because it
  // works on the fixture's own list. Its first pet would be 10 + 5 * 4 = 30, one past the last id,
  // 29.
  eggs_.m_eggs.push_back({50, {}});  // egg 4: pets 30..34, past the list
  popup.SelectEgg(4, "Sphere", "EggLava");
  popup.HatchOnce();
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "outside the 30 pets"));
  // Still 600: neither the hatch without an egg nor the one outside the pet list took its price.
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 600);

  popup.SelectEgg(0, "Sphere", "EggWhite");
  wallet_->m_totalMoney = 50;  // coins short
  popup.HatchOnce();
  // The shortfall is reported by the wallet's own purchase failure event, and the 50 coins stay.
  EXPECT_EQ(failures_, 1);
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 50);

  wallet_->m_totalMoney = 1000;
  // The 59 added here and the one pet hatched above fill all 60 places. The bag is checked before
  // the price is taken, so the balance stays at 1000.
  inventory_->AddPet(Pet(1), 0, true, 59);  // with the one hatched: full
  const std::size_t toasts = Toasts().size();
  popup.HatchOnce();
  EXPECT_GT(Toasts().size(), toasts);
  EXPECT_EQ(Toasts().back(), frame::UINotify::BAG_FULL);
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 1000);
  ExpectSavedCountsMatch(*inventory_);
}

TEST_F(PetHatchTest, AutoHatchRepeatsUntilTheCoinsRunOut) {
  StartAds();
  HatchEggPopup& popup = Popup();
  popup.SelectEgg(0, "Sphere", "EggWhite");
  wallet_->m_totalMoney = 350;  // three hatches
  // Only the difference is checked below, so shows counted before the click do not matter.
  const int shows = RewardedShows();
  popup.OnAutoHatchClicked();
  UntilClosed();
  // One advertisement pays for the whole run of hatches, not for each of them.
  EXPECT_EQ(RewardedShows() - shows, 1);
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_auto_hatch_egg");
  EXPECT_TRUE(stop_->gameObject().activeSelf());
  StepUntil([&] { return !popup.m_autoHatch; }, 600);
  EXPECT_FALSE(popup.m_autoHatch);
  // At 100 each, 350 coins pay for three hatches and leave 50. The fourth attempt fails to pay,
  // and that failure is what ends auto hatch and swaps the stop button for the done button.
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 50);
  EXPECT_EQ(manager_->GetPetCount(10, 0), 3);
  EXPECT_EQ(failures_, 1);  // the fourth could not pay
  EXPECT_FALSE(stop_->gameObject().activeSelf());
  EXPECT_TRUE(done_->gameObject().activeSelf());
  EXPECT_EQ(CountEvent(HatchEggPopup::kAutoHatchEvent), 1);
  EXPECT_EQ(CountEvent(HatchEggPopup::kHatchEvent), 0) << "repeats log nothing";
  ExpectSavedCountsMatch(*inventory_);
}

TEST_F(PetHatchTest, AutoHatchWaitsHalfASecondAndTheStopButtonEndsIt) {
  StartAds();
  HatchEggPopup& popup = Popup();
  popup.SelectEgg(0, "Sphere", "EggWhite");
  wallet_->m_totalMoney = 100000;
  popup.OnAutoHatchClicked();
  UntilClosed();
  // The first hatch happens by the time the advertisement has closed, so the count is taken here
  // as the starting point for the delay.
  const int afterFirst = manager_->GetPetCount(10, 0);
  ASSERT_GE(afterFirst, 1);
  const int before = afterFirst;
  Frames(1);
  // No second hatch before the 0.5 s delay has run.
  EXPECT_EQ(manager_->GetPetCount(10, 0), before);
  // The wait ends on the first frame with a higher count, and the check for exactly one more shows
  // that a delay brings a single hatch.
  StepUntil([&] { return manager_->GetPetCount(10, 0) > before; }, 200);
  EXPECT_EQ(manager_->GetPetCount(10, 0), before + 1);
  stop_->onClick().Raise();
  EXPECT_FALSE(popup.m_autoHatch);
  const int stopped = manager_->GetPetCount(10, 0);
  // Two seconds of game time would fit several half-second delays, so an unchanged count shows
  // that the pending repeat was dropped too.
  UntilGameTime(engine::Time::time() + 2.0f);
  EXPECT_EQ(manager_->GetPetCount(10, 0), stopped);
  ExpectSavedCountsMatch(*inventory_);
}

TEST_F(PetHatchTest, AFailedAdvertisementToastsAndTheSwitchHidesTheButton) {
  StartAds();
  // The failure is set before the click, so the advertisement is requested but cannot be
  // displayed.
  Mediation().Settings().rewarded.displayFails = true;
  HatchEggPopup& popup = Popup();
  popup.SelectEgg(0, "Sphere", "EggWhite");
  wallet_->m_totalMoney = 1000;
  popup.OnAutoHatchClicked();
  UntilClosed();
  EXPECT_FALSE(popup.m_autoHatch);
  EXPECT_EQ(Toasts().back(), std::string(frame::GameConstants::WatchVideoFailedText));
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 1000);
  // The button stays after a failure, so the player can try again.
  EXPECT_TRUE(auto_->gameObject().activeSelf());

  // The switch is read when the popup is set up, so a new popup is needed to see it. The pointer
  // is cleared because Popup() would otherwise return the destroyed one.
  runtime().DestroyImmediate(*popup_);
  popup_ = nullptr;
  frame::Utils_UIController::on_off_reward_button = false;
  Popup();
  EXPECT_FALSE(auto_->gameObject().activeSelf());
}

TEST_F(PetHatchTest, HidingRequestsTheCloseInterstitialAndGivePetClosesAfterDone) {
  StartAds();
  HatchEggPopup& popup = Popup();
  popup.Hide();
  Frames(1);
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");

  // Hiding switched the popup off, so it is switched on again before the gift.
  popup.gameObject().SetActive(true);
  // Pet 7 lies below egg 0's first pet, 10, and no egg is selected: a gift skips the roll and the
  // price. The pet is saved and marked discovered at once, while the reveal plays on.
  popup.GivePet(7, nullptr);
  EXPECT_EQ(manager_->GetPetCount(7, 0), 1);
  EXPECT_TRUE(IdleProgressManager::IsPetDiscovered(7));
  // Done is called only once its button has appeared, as a player would have to wait for it. The
  // popup then closes over some frames, not within the call.
  StepUntil([&] { return done_->gameObject().activeSelf(); }, 100);
  popup.Done();
  StepUntil([&] { return !popup.gameObject().activeSelf(); }, 100);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  ExpectSavedCountsMatch(*inventory_);
}

TEST_F(PetHatchTest, EggBreakEventsEmitVibrateCrackAndFinish) {
  // The vibration is sent only while this setting is on. It is static, so the test turns it off
  // again at its end.
  frame::GameSettings::VibrationOn = true;
  RecordingAudio* audio = nullptr;
  EggAnimEvents* events = nullptr;
  engine::ParticleSystem* particle = nullptr;
  Build([&] {
    audio = &Create("Audio").AddComponentWith<RecordingAudio>([](RecordingAudio& a) {
      auto clip = std::make_shared<engine::AudioClip>();
      clip->name = "egg_crack";
      a.m_eggCrackSound = clip;
    });
    // The egg stands alone here, without a popup, so what is seen comes from the animation's
    // events alone. They reach EggAnimEvents because it sits on the same object as the animator.
    engine::GameObject& egg = Create("Egg");
    particle = &Create("Burst").AddComponent<engine::ParticleSystem>();
    events = &egg.AddComponentWith<EggAnimEvents>(
        [&](EggAnimEvents& e) { e.m_particle = engine::Ref<engine::ParticleSystem>(particle); });
    egg.AddComponentWith<engine::Animator>([](engine::Animator& a) {
      a.SetRuntimeAnimatorController(engine::AnimatorController::Load(kEggBreakAnimatorPath));
    });
  });
  int finished = 0;
  events->OnEggBreakAnimFinish.Subscribe([&] { ++finished; });
  events->gameObject().GetComponent<engine::Animator>()->Play(HatchEggPopup::kEggBreakState);
  // Finishing is the last thing waited for, so by then the burst, the one vibration of 50 and the
  // single crack sound must already have happened.
  StepUntil([&] { return finished > 0; }, 200);
  EXPECT_EQ(finished, 1);
  EXPECT_GE(particle->particleCount(), 1);
  EXPECT_EQ(device::DeviceServices::LocalSystem()->Vibrations(), std::vector<int>{50});
  EXPECT_EQ(audio->played, std::vector<std::string>{"egg_crack"});
  frame::GameSettings::VibrationOn = false;
}

TEST_F(PetHatchTest, TheWalletBinderSetsTheInventoryTargetAndGoes) {
  Build([&] {
    Create("Binder").AddComponentWith<PetMultiplierWalletBinder>(
        [&](PetMultiplierWalletBinder& b) { b.m_moneyController = wallet_; });
  });
  Frames(1);
  // MakeInventory had set the recording target, so finding the wallet here shows that the binder
  // replaced it.
  EXPECT_EQ(inventory_->m_petMultiplySetter, wallet_);
  // The binder is needed for this one assignment and removes itself within the frame.
  EXPECT_EQ(runtime().FindObjectOfType<PetMultiplierWalletBinder>(true), nullptr);
}

}  // namespace
}  // namespace idle::testing
