// The tsunami run's wallet on the 67 progress lane (wallet, rebirth at
// 5,000, goal, pickups): its dollar and key rules, the developer keys, the
// 67 run frame paying and charging it through the wallet seam while the 67
// wallet stays for the upgrades, and the run's progress under its own keys.
#include "games/tsunami/tb_cash_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "frame/game_utils/game_utils.h"
#include "frame/save/saved_keys.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/ui/g67_hud_build.h"
#include "games/g67/ui/g67_hud_widgets.h"
#include "games/tsunami/tb_run_save_keys.h"
#include "tests/games/g67/g67_progress_fixture.h"

namespace tsunami::testing {
namespace {

using g67::G67_DollarWallet;
using g67::G67_NotifyManager;
using g67::testing::RaiseCount;
namespace keys = frame::saved_keys;

// The lane from the base fixture supplies the 67 wallet as p_.wallet, and the run wallet cash_ is
// built over the same effects and counter. Tests can therefore act on one wallet and check that
// the other did not move.
class TB_CashTest : public g67::testing::G67ProgressFixture {
 protected:
  // The progress lane and the key effects come before the run wallet, because the wallet's setup
  // callback takes references to them.
  void SetUp() override {
    G67ProgressFixture::SetUp();
    p_ = BuildProgress();
    Build([&] {
      engine::Canvas& canvas = frame::UiBuild::Canvas("RunHud", nullptr, 11);
      keyGain_ = &KeyEffect<g67::G67_KeyFlyEffect>(canvas, "KeyGain");
      keyLeft_ = &KeyEffect<g67::G67_KeyLeftFlyEffect>(canvas, "KeyLeft");
      counter_ = &g67::BuildG67DollarCounter(canvas.transform());
      cash_ = &Create("RunWallet").AddComponentWith<TB_CashManager>([&](TB_CashManager& c) {
        c._rewardUI = engine::Ref<g67::G67_CashFlyEffect>(p_.cash);
        c._cupUI = engine::Ref<g67::G67_CupFlyEffect>(p_.cups);
        c._keyUI = engine::Ref<g67::G67_KeyFlyEffect>(keyGain_);
        c._keyLeftUI = engine::Ref<g67::G67_KeyLeftFlyEffect>(keyLeft_);
      });
    });
    Frames(1);
  }

  // A key counter with one icon and its key text.
  template <typename Effect>
  Effect& KeyEffect(engine::Canvas& canvas, const std::string& name) {
    // The icon starts hidden, and the effect gets its counter, icon and text in its setup
    // callback. One template serves both key effects because they share these field names.
    engine::GameObject& target = Create(name + "Counter", &canvas.transform());
    engine::GameObject& icon = Create(name + "Icon", &canvas.transform());
    icon.SetActive(false);
    engine::Text& text = frame::UiBuild::Label(name + "Text", canvas.transform(), frame::UiBuild::kCentre, {0, 0},
                                               {100, 40}, "");
    return Create(name + "Effect").AddComponentWith<Effect>([&](Effect& e) {
      e.m_moneyTarget = engine::Ref<engine::GameObject>(&target);
      e.m_moneyGraphics.emplace_back(&icon);
      e._currentKeyText = engine::Ref<engine::Text>(&text);
    });
  }

  // The run wallet's dollars set exactly (above the cap too), then the
  // notices and animations left to end.
  void SetDollars(std::int64_t dollars) {
    // Taking away the whole balance first brings it to 0, so the next payment is also the final
    // balance. That payment uses the advertisement path because AddDollars would cut a start such
    // as 7000 down to 5000. The cast means a start has to fit an int.
    cash_->AddDollars(-cash_->GetDollars());
    cash_->RewardCashForADs(static_cast<int>(dollars));
    Seconds(3.0f);
  }

  std::vector<std::string> CentreTexts() const {
    std::vector<std::string> out;
    for (engine::Text* t : lane_.centre) {
      // Hidden labels are skipped, so a text left on a label after its notice has ended is not
      // taken for a notice on screen.
      if (t->gameObject().activeSelf()) out.push_back(t->text());
    }
    return out;
  }

  void Press(engine::KeyCode key) {
    engine::InputSystem& input = runtime().Service<engine::InputSystem>();
    input.PostKeyDown(key);
    // The key stays down for one frame and is up for the next. Without the second frame, two
    // presses of the same key in a row could not be told apart from one long press.
    Frames(1);
    input.PostKeyUp(key);
    Frames(1);
  }

  g67::testing::Progress p_;
  TB_CashManager* cash_ = nullptr;
  g67::G67_KeyFlyEffect* keyGain_ = nullptr;
  g67::G67_KeyLeftFlyEffect* keyLeft_ = nullptr;
  g67::G67_DollarUI* counter_ = nullptr;
};

TEST_F(TB_CashTest, DollarsFloorAtZeroAndAreCutToTheRebirthPriceExceptAdvertisementCash) {
  // One row holds the starting balance, one operation and all that it should leave behind. The
  // operation is a plain function pointer, so the lambdas in the table can capture nothing and
  // work only on the wallet passed in.
  struct Case {
    const char* name;
    std::int64_t start;
    void (*op)(TB_CashManager&);
    std::int64_t dollars;
    int maxReached, spent;
    bool flies;
    std::vector<std::string> notices;
    std::vector<std::string> trace;
  };
  const std::string max(G67_DollarWallet::kMaxReachedText);
  // The cap is the rebirth price of 5000 and the floor is 0. So 4000 + 10000 gives 5000 with a
  // notice, and 300 - 1000 gives 0 and counts as spending. The advertisement's 4000 + 3000 stays
  // at 7000 with no notice, but a later add of a single dollar gives 7001, which is cut back to
  // 5000.
  const std::vector<Case> cases = {
      {"an add within the cap", 1000, [](TB_CashManager& c) { c.AddDollars(2500); }, 3500, 0, 0, true, {},
       {"game wallet dollars 1000 -> 3500"}},
      {"an add past the cap", 4000, [](TB_CashManager& c) { c.AddDollars(10000); }, 5000, 1, 0, true, {max},
       {"game wallet dollars 4000 -> 5000", "game dollars_capped amount=5000"}},
      {"a negative delta past 0", 300, [](TB_CashManager& c) { c.AddDollars(-1000); }, 0, 0, 1, false, {},
       {"game wallet dollars 300 -> 0"}},
      {"the advertisement reward past the cap", 4000, [](TB_CashManager& c) { c.RewardCashForADs(3000); }, 7000, 0,
       0, true, {}, {"game wallet dollars 4000 -> 7000"}},
      {"any add above the cap cuts back", 7000, [](TB_CashManager& c) { c.AddDollars(1); }, 5000, 1, 0, true, {max},
       {"game wallet dollars 7000 -> 5000", "game dollars_capped amount=5000"}},
  };
  for (const Case& c : cases) {
    SetDollars(c.start);
    // The counters and the trace start after SetDollars, whose own two balance changes would
    // otherwise be counted with the operation's.
    RaiseCount maxReached(G67_DollarWallet::MaxReached), spent(G67_DollarWallet::DollarsSpent),
        changed(G67_DollarWallet::WalletChanged);
    frame::testing::TraceCapture trace;
    c.op(*cash_);
    EXPECT_EQ(cash_->GetDollars(), c.dollars) << c.name;
    EXPECT_EQ(maxReached(), c.maxReached) << c.name;
    EXPECT_EQ(spent(), c.spent) << c.name;
    // The change event is raised once per operation, also when the amount is cut at the cap or the
    // floor.
    EXPECT_EQ(changed(), 1) << c.name;
    EXPECT_EQ(p_.cash->IsFlying(), c.flies) << c.name;
    EXPECT_EQ(TopTexts(), c.notices) << c.name;
    // The colour is read only when a notice is expected, since there is otherwise no first line to
    // ask for.
    if (!c.notices.empty()) {
      EXPECT_EQ(TopColor(0), G67_NotifyManager::kYellow) << c.name;
    }
    EXPECT_EQ(trace.GameLines(), c.trace) << c.name;
    // The counter belongs to the 67 HUD but shows the run wallet's dollars, in the shared short
    // number format.
    EXPECT_EQ(counter_->_dollarsText->text(), frame::GameUtils::FormatLongShort(c.dollars)) << c.name;
  }
  EXPECT_EQ(p_.wallet->GetDollars(), 0);  // the 67 wallet's own dollars never moved
}

TEST_F(TB_CashTest, KeysPlayTheirAnimationAndANonPositiveChangeWarns) {
  struct Case {
    int delta, keys;
    bool gainFlies, leftFlies;
    std::vector<std::string> notices;
  };
  const std::string none(TB_CashManager::kNoKeysText);
  // The rows run on one wallet without a reset, so their order matters: 0 + 1 = 1, then 1 + 0 = 1,
  // then 1 - 1 = 0. A delta of 0 changes no count and is still treated as a loss, with the leaving
  // animation and the notice.
  const std::vector<Case> cases = {
      {+1, 1, true, false, {}},
      {0, 1, false, true, {none}},
      {-1, 0, false, true, {none}},
  };
  for (const Case& c : cases) {
    RaiseCount changed(G67_DollarWallet::KeysChanged);
    cash_->AddKeys(c.delta);
    EXPECT_EQ(cash_->GetKeys(), c.keys) << c.delta;
    // The event is raised for a delta of 0 too, so a listener cannot take it as proof that the
    // count moved.
    EXPECT_EQ(changed(), 1) << c.delta;
    EXPECT_EQ(keyGain_->IsFlying(), c.gainFlies) << c.delta;
    EXPECT_EQ(keyLeft_->IsFlying(), c.leftFlies) << c.delta;
    EXPECT_EQ(CentreTexts(), c.notices) << c.delta;
    if (!c.notices.empty()) {
      EXPECT_EQ(lane_.centre[0]->color(), G67_NotifyManager::kRed) << c.delta;
    }
    // Both key texts follow the run wallet's count.
    EXPECT_EQ(keyGain_->_currentKeyText->text(), std::to_string(c.keys)) << c.delta;
    EXPECT_EQ(keyLeft_->_currentKeyText->text(), std::to_string(c.keys)) << c.delta;
    // The first check comes 1.5 s in, inside the 2 s hold, and the second at 3 s, after it. The
    // wait also clears the lane for the next row.
    Seconds(1.5f);
    EXPECT_EQ(CentreTexts(), c.notices) << c.delta << ": the notice holds 2 s";
    Seconds(1.5f);
    EXPECT_TRUE(CentreTexts().empty()) << c.delta;
  }
  // Key notices use the centre lane only, while the dollar cap's notice appears in the top lane.
  EXPECT_TRUE(TopTexts().empty());
}

TEST_F(TB_CashTest, TheDeveloperKeysActInDebugBuildsOnly) {
  // The start of 2000 leaves room both ways: K's 1000 more stays below the cap of 5000, and the
  // two presses of L stay above 0. A floor or a cut therefore cannot hide a wrong amount.
  SetDollars(2000);
  Press(engine::KeyCode::K);
#ifdef NDEBUG
  EXPECT_EQ(cash_->GetDollars(), 2000);
#else
  EXPECT_EQ(cash_->GetDollars(), 3000);  // once: the 67 wallet's own keys wait while it is not the scene's
#endif
  Press(engine::KeyCode::L);
  Press(engine::KeyCode::L);
#ifdef NDEBUG
  EXPECT_EQ(cash_->GetDollars(), 2000);
#else
  // The two presses of L together take 2000 from the 3000 that K left.
  EXPECT_EQ(cash_->GetDollars(), 1000);
#endif
  EXPECT_EQ(p_.wallet->GetDollars(), 0);
}

TEST_F(TB_CashTest, The67RunFramePaysAndChargesTheRunWalletThroughTheSeam) {
  // Code of the 67 game finds its wallet through Current(), so this equality is what lets the
  // goal, pickups, upgrades and rebirth below work on the run wallet. The cast gives both sides
  // the base pointer type.
  EXPECT_EQ(G67_DollarWallet::Current(), static_cast<G67_DollarWallet*>(cash_));

  // The goal: a cup and the per-goal reward, shown by the 67 counter.
  p_.goal->OnTriggerEnter(PlayerCollider());
  // From here the balance carries over from step to step: 600 for the goal, then 700 after the
  // pickup, then 500 after an upgrade. Moving or dropping a step changes the later numbers.
  EXPECT_EQ(cash_->GetCups(), 1);
  EXPECT_EQ(cash_->GetDollars(), 600);
  EXPECT_EQ(counter_->_dollarsText->text(), "600");
  EXPECT_EQ(counter_->_cupText->text(), "1");
  Seconds(3.0f);

  // A pickup pays the 67 pickup multiplier's amount.
  p_.pickups[0]->OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(cash_->GetDollars(), 700);
  Seconds(3.0f);

  // The 67 upgrades charge the run wallet; a short one shows the offer.
  ASSERT_TRUE(p_.wallet->UpgradeDollarReward());
  // The first upgrade costs 200, so 700 becomes 500. The reward level it raises stays in the 67
  // wallet, from 600 to 800.
  EXPECT_EQ(cash_->GetDollars(), 500);
  EXPECT_EQ(p_.wallet->DollarReward(), 800);
  // One dollar short of the 200 price: the upgrade is refused, the offer is shown once and nothing
  // is charged.
  SetDollars(199);
  EXPECT_FALSE(p_.wallet->UpgradeSpeed());
  EXPECT_EQ(p_.offer->shows, 1);
  EXPECT_EQ(cash_->GetDollars(), 199);
  Seconds(3.0f);

  // The rebirth is paid from it and resets the 67 upgrades.
  EXPECT_FALSE(p_.rebirth->DoRebirth());
  // Exactly the price of 5000 is enough, and paying it leaves 0. The attempt just before, with 199
  // dollars, was refused.
  SetDollars(5000);
  ASSERT_TRUE(p_.rebirth->DoRebirth());
  EXPECT_EQ(cash_->GetDollars(), 0);
  EXPECT_EQ(p_.rebirth->currentRebirths, 1);
  // The reward upgrade bought above is lost, from 800 back to the base of 600.
  EXPECT_EQ(p_.wallet->DollarReward(), 600);
  cash_->AddDollars(20000);
  EXPECT_EQ(cash_->GetDollars(), 11700);  // the new price is the new cap
  Seconds(3.0f);

  // The 67 cash offer's granted advertisement pays into it, uncapped.
  StartAds();
  MakeToasts();
  // The call is made on the 67 wallet, yet the money lands in the run wallet: 11700 + 500 = 12200,
  // which is above the cap of 11700 and is not cut.
  p_.wallet->RewardCashForADs(500);
  UntilClosed();
  EXPECT_EQ(cash_->GetDollars(), 12200);

  EXPECT_EQ(p_.wallet->GetDollars(), 0);
  EXPECT_EQ(p_.wallet->GetCups(), 0);

  // Without the run wallet the 67 wallet is the scene's again.
  runtime().Destroy(*cash_);
  Frames(1);
  EXPECT_EQ(G67_DollarWallet::Current(), static_cast<G67_DollarWallet*>(p_.wallet));
}

// The twelve formats are listed by hand, so a key added to the struct is covered by the test below
// only once it is named here as well.
std::vector<std::string_view> Formats(const g67::G67_SaveKeys& k) {
  return {k.cups.format,         k.speedLevel.format,   k.maxHealth.format,          k.pickupMultiplier.format,
          k.dollarReward.format, k.dollars.format,      k.rebirthCount.format,       k.rewardMultiplier.format,
          k.rebirthPrice.format, k.rewardUpgradePrice.format, k.speedUpgradePrice.format, k.healthUpgradePrice.format};
}

TEST(TB_RunSaveKeysTest, TheRunHasTwelveKeysOfItsOwn) {
  std::set<std::string_view> all;
  for (std::string_view f : Formats(g67::kG67SaveKeys)) all.insert(f);
  for (std::string_view f : Formats(kTsunamiRunSaveKeys)) {
    EXPECT_TRUE(all.insert(f).second) << f << " is shared";
  }
  // The total also catches a format used twice within the 67 set, because the first loop does not
  // check its inserts: 12 + 12 distinct formats make 24.
  EXPECT_EQ(all.size(), 24u);
}

TEST_F(TB_CashTest, TheRunsProgressRoundTripsUnderItsOwnKeysAndLeavesThe67Progress) {
  // The 67 game's progress is stored; the run must neither read nor write it.
  keys::kG67Cups.Set(9);
  keys::kG67Dollars.Set("4444");
  keys::kG67RewardUpgradePrice.Set("297");
  // Builds a saver that uses the run's keys and waits for its load to finish. The keys are set in
  // the setup callback, so the component has them from the start. It is used twice, for a first
  // run with nothing stored and for a restart.
  auto runSave = [&] {
    g67::G67_SaveData* save = nullptr;
    Build([&] {
      save = &Create("RunSave").AddComponentWith<g67::G67_SaveData>(
          [](g67::G67_SaveData& s) { s.keys = kTsunamiRunSaveKeys; });
    });
    Seconds(1.25f);
    EXPECT_TRUE(save->LoadDone());
    return save;
  };
  g67::G67_SaveData* first = runSave();
  // The 67 game's 9 cups and 4444 dollars are in storage at this point, so zeros here show that
  // the load did not fall back to the 67 keys.
  EXPECT_EQ(cash_->GetCups(), 0);  // a first run keeps the defaults
  EXPECT_EQ(cash_->GetDollars(), 0);

  p_.goal->OnTriggerEnter(PlayerCollider());
  // The goal pays 600 and the upgrade costs 200, which gives the 400 dollars expected below. It
  // also raises the reward to 800 and the next upgrade's price to 214.
  ASSERT_TRUE(p_.wallet->UpgradeDollarReward());
  cash_->AddKeys(2);  // keys are not saved
  // Pausing the application is what writes the progress, so the stored values are read only after
  // it.
  first->OnApplicationPause(true);
  EXPECT_EQ(keys::kTsunamiRunCups.Get(), 1);
  EXPECT_EQ(keys::kTsunamiRunDollars.Get(), "400");
  EXPECT_EQ(keys::kTsunamiRunDollarReward.Get(), "800");
  EXPECT_EQ(keys::kTsunamiRunRewardUpgradePrice.Get(), "214");
  EXPECT_EQ(keys::kTsunamiRunRebirthPrice.Get(), "5000");
  EXPECT_EQ(keys::kG67Cups.Get(), 9);
  EXPECT_EQ(keys::kG67Dollars.Get(), "4444");
  EXPECT_EQ(keys::kG67RewardUpgradePrice.Get(), "297");
  // This 67 key was never set by the test, so its mere presence would show that the run had
  // written to it.
  EXPECT_FALSE(engine::Prefs::HasKey(keys::kG67DollarReward.format));

  // Lost in memory, the run's values come back from its keys.
  runtime().Destroy(first->gameObject());
  // The first saver is destroyed before the values are cleared, so it cannot store the cleared
  // ones over the saved ones.
  cash_->AddDollars(-cash_->GetDollars());
  cash_->AddCups(-cash_->GetCups());
  // Reward and prices live in the 67 wallet even during a run, so they are put back to their base
  // of 600 and 200 there. The load has to bring back 800 and 214.
  p_.wallet->SetDollarReward(600);
  p_.wallet->SetPrices(200, 200, 200);
  runSave();
  EXPECT_EQ(cash_->GetCups(), 1);
  EXPECT_EQ(cash_->GetDollars(), 400);
  EXPECT_EQ(p_.wallet->DollarReward(), 800);
  EXPECT_EQ(p_.wallet->Price(g67::G67_DollarsManager::Upgrade::DollarReward), 214);
  // The two keys are still there only because the same wallet object lived on. The load left them
  // alone.
  EXPECT_EQ(cash_->GetKeys(), 2);
  EXPECT_EQ(p_.wallet->GetDollars(), 0);
}

}  // namespace
}  // namespace tsunami::testing
