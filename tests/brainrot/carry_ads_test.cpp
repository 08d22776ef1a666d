// The rewarded paths of carrying and of the shield, against the ads facade
// on the device stand-ins: stealing from a bot's slot, the paid pickup and
// the shield button, with their analytics events and failure toasts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_steal_interact.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/slap/shield_button.h"
#include "brainrot/slap/slappable.h"
#include "brainrot/slap/slappable_registry.h"
#include "brainrot/yard/base_builder.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/save/save_store.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/interact/interact_distance_service.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"
#include "template/shield/shield_component.h"
#include "tests/brainrot/brainrot_fixture.h"
#include "tests/frame/ads_manager_fixture.h"

namespace brainrot {
namespace {

// Sets up one scene per test, with a player, a bot base whose slots can be stolen from and a
// pooled brainrot manager on top of the ads fixture, and runs the actions that a rewarded
// advertisement pays for. The steal and pickup tests play the same action twice, first with the
// display made to fail and then with it working, so the second half relies on the first having
// changed nothing. Shield time is read from the game clock and the shield flag is static, while
// the current game, the reward-button switch and the failure setting outlive a test body and are
// put back in TearDown. The overlap cases start shields directly, without an advertisement.
constexpr int kGame = 5;  // "minigame_lucky"

// The kind table of the brainrot fixture, reached without its runtime.
struct Assets : testing::BrainrotFixture {
  using BrainrotFixture::MakeAssets;
};

class CarryAdsTest : public frame::testing::AdsManagerFixture {
 protected:
  // Runs in a fixed order: the ads side and the toasts first, then the scene, then the manager's
  // Init calls, which come after Build because they work on the bases and the manager created
  // there.
  void SetUp() override {
    AdsManagerFixture::SetUp();
    StartAds();
    MakeToasts();
    PlayMiniGame(kGame);
    // The save store keeps its own static record of the current game, apart from PlayMiniGame, so
    // both are given the same number. TearDown returns this one to 0.
    frame::SaveStore::CurrentMinigame = kGame;
    assets_ = Assets::MakeAssets();
    // The configuring callbacks below capture locals such as mine by reference, so they have to
    // run before this lambda returns.
    Build([&] {
      Create("Billboards").AddComponent<gameplay::BillboardRegistry>();
      Create("Registry").AddComponent<SlappableRegistry>();
      // Play on awake is switched off so that the isPlaying check in the steal test can only be
      // met by a burst started later, not by the creation of the system.
      confetti_ = &Create("Confetti").AddComponentWith<engine::ParticleSystem>(
          [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
      Create("Particles").AddComponentWith<frame::ParticleManager>(
          [&](frame::ParticleManager& m) { m.m_confetti = confetti_; });
      shield_ = &Create("Shield").AddComponent<tmpl::ShieldComponent>();
      BaseBuildOptions playerBase;
      playerBase.name = "PlayerBase";
      playerBase.slots = 10;
      playerBase.playerBase = true;
      playerBase.spin = false;
      Brainrot_BaseManager& mine = BuildBase(runtime(), playerBase);
      BaseBuildOptions botBase;
      botBase.name = "BotBase";
      botBase.slots = 10;
      botBase.stealable = true;
      botBase.spin = false;
      bot_ = &BuildBase(runtime(), botBase);
      pool_ = &Create("Pool").AddComponent<Brainrot_Pool>();
      // Despite its name, m_allBases receives the bot's base alone here; the player's base is
      // handed over separately through m_playerBase.
      manager_ = &Create("Manager").AddComponentWith<BrainrotManager>([&](BrainrotManager& m) {
        m.UseAssets(assets_);
        m.m_playerBase = &mine;
        m.m_allBases = {engine::Ref<Brainrot_BaseManager>(bot_)};
      });
      player_ = &Create("Player");
      player_->SetTag(std::string(frame::GameConstants::PlayerTag));
      playerCollider_ = &player_->AddComponent<engine::BoxCollider>();
      slappable_ = &player_->AddComponentWith<Slappable>(
          [&](Slappable& s) { s.m_collider = engine::Ref<engine::Collider>(playerCollider_); });
      engine::GameObject& gears = Create("Gears", &player_->transform());
      for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
        Create("Slot", &gears.transform()).AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) {
          s.SlotType = type;
        });
      }
      auto& controller = gears.AddComponent<tmpl::GearController>();
      auto& stack = Create("Stack", &gears.transform()).AddComponent<BrainrotStackGear>();
      // Unlike the carrier of the carry fixture, this one gets no owning base and its object no
      // death state.
      carrier_ = &player_->AddComponentWith<BrainrotCarrier>([&](BrainrotCarrier& c) {
        c.m_gearController = engine::Ref<tmpl::GearController>(&controller);
        c.m_stackedCarrierGear = engine::Ref<BrainrotStackGear>(&stack);
      });
      // The carrier is the only entry, which makes it user 0, the number that the pickup test
      // passes to TryTake.
      Create("Users").AddComponentWith<BrainrotUsers>(
          [&](BrainrotUsers& u) { u.InitUsers = {engine::Ref<BrainrotCarrier>(carrier_)}; });
    });
    manager_->InitMutations();
    manager_->InitBases();
    Frames(1);
  }
  void TearDown() override {
    frame::SaveStore::CurrentMinigame = 0;
    frame::Utils_UIController::on_off_reward_button = true;
    Mediation().Settings().rewarded.displayFails = false;
    AdsManagerFixture::TearDown();
  }

  // Runs until the advertisement on screen has closed and the next is loaded.
  void WatchToTheEnd() {
    // The second wait lets a test ask for another advertisement at once, but it also uses up game
    // time after the reward was granted. The shield test allows for that in its lower bound.
    UntilClosed();
    StepUntil([] { return frame::AdsFormatState::reward_status == frame::ads_status::loaded; });
  }
  Brainrot_BaseSlot& BotSlot(int i) const { return *bot_->Slot(i); }
  // Needs a slot that carries a steal interaction, because the component found is dereferenced
  // directly. The bot's base is the one built with stealable set.
  BrainrotStealInteract& Steal(int i) const {
    return *BotSlot(i).gameObject().GetComponent<BrainrotStealInteract>();
  }
  // A bot slot filled with a brainrot of kind 1 at the level, as the fill does.
  BrainrotGear& FillBot(int i, int level) {
    // Returns the very gear placed in the slot, so a test can later compare addresses and see that
    // the same object, not a new one, reached the player's hand.
    BrainrotGear* gear = manager_->SpawnBrainrot(assets_->kinds.DataList[1], Brainrot_Mutation::Default, level,
                                                 Brainrot_EventAdminType::None);
    BotSlot(i).Restore(i, gear);
    return *gear;
  }
  ShieldButton& MakeShieldButton() {
    ShieldButton* made = nullptr;
    // Build runs the lambda before it returns, so made is already set when it is dereferenced
    // below. The button's three references are filled in while the component is being added.
    Build([&] {
      engine::GameObject& go = Create("ShieldButton");
      auto& button = go.AddComponent<engine::Button>();
      auto& filler = Create("Filler", &go.transform()).AddComponent<engine::Image>();
      engine::GameObject& icon = Create("AdIcon", &go.transform());
      made = &go.AddComponentWith<ShieldButton>([&](ShieldButton& s) {
        s.shieldButton = engine::Ref<engine::Button>(&button);
        s.shieldFiller = engine::Ref<engine::Image>(&filler);
        s.shieldAdIcon = engine::Ref<engine::GameObject>(&icon);
      });
    });
    return *made;
  }

  // Kept here as well as given to the manager, since the tests pick the kinds to spawn straight
  // from its table.
  std::shared_ptr<BrainrotAssets> assets_;
  // The raw pointers from here on refer to objects of the scene and do not own them. SetUp fills
  // them again for each test.
  engine::ParticleSystem* confetti_ = nullptr;
  tmpl::ShieldComponent* shield_ = nullptr;
  Brainrot_BaseManager* bot_ = nullptr;
  Brainrot_Pool* pool_ = nullptr;
  BrainrotManager* manager_ = nullptr;
  engine::GameObject* player_ = nullptr;
  engine::BoxCollider* playerCollider_ = nullptr;
  Slappable* slappable_ = nullptr;
  BrainrotCarrier* carrier_ = nullptr;
};

TEST_F(CarryAdsTest, OnlyAFilledBotSlotIsOfferedAndAStealPutsItInHandAndInTheSave) {
  // Empties the bot's base whatever the set-up left in it, so that slot 3 is the only filled one
  // and the loop can expect all ten to be unregistered.
  bot_->ClearBrainrots();
  Frames(1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(gameplay::InteractDistanceService::IsRegistered(Steal(i).m_interact.Get())) << i;
  }
  BrainrotGear& gear = FillBot(3, 6);
  EXPECT_TRUE(gameplay::InteractDistanceService::IsRegistered(Steal(3).m_interact.Get()));
  EXPECT_TRUE(Steal(3).m_interact->hasAds());

  // A failed advertisement: the toast, nothing taken.
  Mediation().Settings().rewarded.displayFails = true;
  Steal(3).m_interact->OnInteract();
  WatchToTheEnd();
  // A failed display must leave the slot filled and log no event, otherwise the second try below
  // would have nothing to steal.
  EXPECT_FALSE(BotSlot(3).isEmpty);
  EXPECT_EQ(CountEvent(BrainrotStealInteract::kStealEvent), 0);
  EXPECT_FALSE(Toasts().empty());

  Mediation().Settings().rewarded.displayFails = false;
  Frames(10);
  Steal(3).m_interact->OnInteract();
  WatchToTheEnd();
  EXPECT_TRUE(BotSlot(3).isEmpty);
  EXPECT_FALSE(gameplay::InteractDistanceService::IsRegistered(Steal(3).m_interact.Get()));
  EXPECT_EQ(carrier_->GetEquipped(), &gear);
  EXPECT_EQ(frame::SaveStore::GetHeldBrainrotCount(), 1);
  // The record follows from FillBot(3, 6): kind 1, mutation 0 for Default, level 6. It sits at
  // index 0 because the hot-bar was empty before.
  EXPECT_EQ(frame::SaveStore::LoadHeldBrainrotRecord(0), (frame::BrainrotRecord{1, 0, 6, 0}));
  // Index 3 is read because it is the bot's slot number: had the steal been written as a change of
  // the player's base, it would show here. An id of -1 stands for an empty slot.
  EXPECT_EQ(frame::SaveStore::LoadBaseSlotRecord(3).id, -1) << "the bot's base is not saved";
  // An ASSERT, so that the test ends here rather than reading the parameters of an event that was
  // not logged.
  ASSERT_EQ(CountEvent(BrainrotStealInteract::kStealEvent), 1);
  EXPECT_EQ(Param(LastEvent(BrainrotStealInteract::kStealEvent), frame::GameConstants::MinigameIndexParam),
            "minigame_lucky");
  EXPECT_TRUE(confetti_->isPlaying());
}

TEST_F(CarryAdsTest, AnAdsFlaggedPickupIsTakenAfterTheAdvertisement) {
  BrainrotGear* gear = manager_->SpawnBrainrot(assets_->kinds.DataList[0], Brainrot_Mutation::Default, 2,
                                               Brainrot_EventAdminType::None);
  ASSERT_NE(gear, nullptr);
  gear->SetInteractable(true);
  gear->m_interact->SetHasAds(true);

  Mediation().Settings().rewarded.displayFails = true;
  // Counted beforehand, so the later comparison is met only by a toast raised during the failed
  // try.
  const std::size_t toasts = Toasts().size();
  gear->TryTake(0);
  WatchToTheEnd();
  EXPECT_EQ(carrier_->StackCount(), 0);
  EXPECT_GT(Toasts().size(), toasts);

  Mediation().Settings().rewarded.displayFails = false;
  Frames(10);
  // Read after the failed try, so the expected shows + 1 covers the second try alone.
  const int shows = RewardedShows();
  gear->TryTake(0);
  EXPECT_EQ(carrier_->StackCount(), 0) << "nothing is taken before the advertisement ends";
  WatchToTheEnd();
  EXPECT_EQ(RewardedShows(), shows + 1);
  EXPECT_EQ(carrier_->StackCount(), 1);
  EXPECT_TRUE(gear->brainrot()->IsTaken);
  // The count spans both tries, so 1 also means that the failed one logged no paid take.
  ASSERT_EQ(CountEvent(BrainrotGear::kPaidTakeEvent), 1);
  EXPECT_EQ(Param(LastEvent(BrainrotGear::kPaidTakeEvent), frame::GameConstants::MinigameIndexParam),
            "minigame_lucky");
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_lucky_take_brainrot_map");
}

TEST_F(CarryAdsTest, TheRewardedShieldRunsSixtySecondsAndASlapLeavesThePlayerStanding) {
  ShieldButton& button = MakeShieldButton();
  int slaps = 0;
  // Counts slap attempts that reach listeners. The connection is declared after slaps and so is
  // destroyed before it, which keeps the captured reference valid for as long as it is connected.
  engine::ScopedConnection counted = slappable_->OnAttempSlapped.Connect([&](engine::Vec3) { ++slaps; });
  button.shieldButton->onClick().Raise();
  WatchToTheEnd();
  ASSERT_TRUE(tmpl::ShieldComponent::isShield);
  ASSERT_EQ(CountEvent(ShieldButton::kShieldEvent), 1);
  EXPECT_EQ(Param(LastEvent(ShieldButton::kShieldEvent), frame::GameConstants::MinigameIndexParam),
            "minigame_lucky");
  EXPECT_FALSE(button.shieldAdIcon->activeSelf());
  const double end = button.endTime();
  // Granted when the advertisement closed, a few seconds before the next loaded.
  EXPECT_LE(end - engine::Time::timeAsDouble(), 60.0);
  // The bounds leave room for the wait in WatchToTheEnd: if the next advertisement loads 4 s after
  // the grant, 56 s remain, which lies between 45 and 60.
  EXPECT_GT(end - engine::Time::timeAsDouble(), 45.0);

  slappable_->ReceiveSlap(engine::Vec3(5.0f, 1.0f, 0.0f));
  EXPECT_EQ(slaps, 0);
  // A click while shielded asks for nothing.
  const int shows = RewardedShows();
  button.shieldButton->onClick().Raise();
  // A few frames pass so that a request started by the click would have time to show up in the
  // count.
  Frames(4);
  EXPECT_EQ(RewardedShows(), shows);

  // The end is probed a quarter of a second on either side, so a shield that stops clearly early
  // or late fails one of the two checks.
  UntilGameTime(static_cast<float>(end) - 0.25f);
  EXPECT_TRUE(tmpl::ShieldComponent::isShield);
  UntilGameTime(static_cast<float>(end) + 0.25f);
  EXPECT_FALSE(tmpl::ShieldComponent::isShield);
  EXPECT_TRUE(button.shieldAdIcon->activeSelf());
  EXPECT_FLOAT_EQ(button.shieldFiller->fillAmount(), 0.0f);
  // The same slap as before now counts, which shows that the earlier zero came from the shield and
  // not from a slap that never registers.
  slappable_->ReceiveSlap(engine::Vec3(5.0f, 1.0f, 0.0f));
  EXPECT_EQ(slaps, 1);
}

TEST_F(CarryAdsTest, ShieldButtonIsHiddenWithRewardButtonsOff) {
  // Has to be off before the button is built: no frame runs between the build and the check, so
  // the button must hide itself during the build.
  frame::Utils_UIController::on_off_reward_button = false;
  ShieldButton& button = MakeShieldButton();
  EXPECT_FALSE(button.shieldButton->gameObject().activeSelf());
}

// A short shield during a long one runs to the later end: started 10 s
// into a 60 s shield it ends nothing early; started 58 s in it carries the
// shield to 61 s. The shield goes off once.
struct OverlapCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  float shortAt;    // seconds into the long shield
  float expectEnd;  // seconds after the long shield started
};

class ShieldOverlapTest : public CarryAdsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(ShieldOverlapTest, AShortShieldNeverCutsALongOneShort) {
  const OverlapCase& c = GetParam();
  ShieldButton& button = MakeShieldButton();
  std::vector<bool> states;
  const float start = engine::Time::time();
  button.StartShield(60.0f);
  UntilGameTime(start + c.shortAt);
  button.ActivateShortShield();
  int offs = 0;
  // Starts as true because the shield is already running. An end is counted only on a step from on
  // to off, so a shield that stays off is not counted again.
  bool was = true;
  float offAt = -1.0f;
  StepUntil(
      [&] {
        const bool on = tmpl::ShieldComponent::isShield;
        if (was && !on) {
          ++offs;
          offAt = engine::Time::time() - start;
        }
        was = on;
        // Watches for 2 s past the expected end, until 62 s or 63 s, so that a shield coming back
        // and ending a second time would raise offs to 2.
        return engine::Time::time() - start > c.expectEnd + 2.0f;
      },
      100.0f);
  EXPECT_EQ(offs, 1);
  EXPECT_NEAR(offAt, c.expectEnd, 0.25f);
}

// Both ends fit a short shield of 3 s and the later end winning: 10 + 3 = 13 is before 60, so 60
// stands, while 58 + 3 = 61 is after it and moves the end.
INSTANTIATE_TEST_SUITE_P(Cases, ShieldOverlapTest,
                         ::testing::Values(OverlapCase{"TenSecondsIn", 10.0f, 60.0f},
                                           OverlapCase{"FiftyEightSecondsIn", 58.0f, 61.0f}),
                         [](const ::testing::TestParamInfo<OverlapCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace brainrot
