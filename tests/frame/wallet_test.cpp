#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "frame/economy/currency_save_binder.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_view.h"
#include "frame/save/save_store.h"
#include "tests/frame/economy_test_support.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/trace_capture.h"

namespace frame {
namespace {

using engine::LogLevel;
using engine::Prefs;
using testing::MakeWallet;
using testing::TestWallet;

class WalletTest : public testing::FrameFixture {
 protected:
  // Counts the wallet's save and purchase-failure events.
  void Watch(MoneyController& wallet) {
    saves_.push_back(wallet.UpdateSaveMoney.Connect(
        [this](MoneyController& w) { savedTotals_.push_back(w.m_totalMoney); }));
    saves_.push_back(wallet.OnPurchaseFailure.Connect([this] { ++failures_; }));
  }

  CurrencySaveBinder& Bind(const TestWallet* coins, const TestWallet* gems,
                           const TestWallet* cups) {
    return Create("Binder").AddComponentWith<CurrencySaveBinder>([&](CurrencySaveBinder& b) {
      if (coins) b.m_coinMoney = coins->wallet;
      if (gems) b.m_gemMoney = gems->wallet;
      if (cups) b.m_cupMoney = cups->wallet;
    });
  }

  std::vector<engine::ScopedConnection> saves_;
  std::vector<double> savedTotals_;
  int failures_ = 0;
};

TEST_F(WalletTest, BinderLoadsTheCurrentMiniGamesWalletsBeforeTheFirstFrameAndSavesEachChange) {
  SaveStore::CurrentMinigame = 3;
  Prefs::SetString("coins@3", "120");
  Prefs::SetString("gems@3", "7.5");
  Prefs::SetString("coins@4", "999");
  TestWallet coins = MakeWallet("Coins", [](MoneyController& c) { c.m_defaultValue = 50; });
  TestWallet gems = MakeWallet("Gems");
  TestWallet cups = MakeWallet("Cups");
  Watch(*coins.wallet);
  Bind(&coins, &gems, &cups);
  EXPECT_EQ(coins.wallet->m_totalMoney, 0.0);  // nothing before the first frame

  Step();
  EXPECT_EQ(coins.wallet->m_totalMoney, 120.0);
  EXPECT_EQ(gems.wallet->m_totalMoney, 7.5);
  EXPECT_EQ(cups.wallet->m_totalMoney, 0.0);
  EXPECT_EQ(coins.total->text(), "120");
  EXPECT_EQ(gems.total->text(), "7");  // counters show whole amounts
  EXPECT_EQ(cups.total->text(), "0");
  EXPECT_TRUE(savedTotals_.empty());  // loading is not a change
  EXPECT_FALSE(Prefs::HasKey("cups@3"));

  coins.wallet->Add(30, true);
  gems.wallet->TrySpend(2.5);
  cups.wallet->Add(1, false);
  EXPECT_EQ(Prefs::GetString("coins@3"), "150");
  EXPECT_EQ(Prefs::GetString("gems@3"), "5");
  EXPECT_EQ(Prefs::GetString("cups@3"), "1");
  EXPECT_EQ(Prefs::GetString("coins@4"), "999");  // other mini-games untouched
  EXPECT_EQ(savedTotals_, std::vector<double>{150.0});
}

TEST_F(WalletTest, NewPlayerStartsWithTheCoinDefaultAndUnsetOrCorruptWalletsAreSafe) {
  SaveStore::CurrentMinigame = 2;
  Prefs::SetString("gems@2", "nan");
  TestWallet coins = MakeWallet("Coins", [](MoneyController& c) { c.m_defaultValue = 50; });
  TestWallet gems = MakeWallet("Gems");
  Bind(&coins, &gems, nullptr);  // no cup wallet in this game
  Step();
  EXPECT_EQ(coins.wallet->m_totalMoney, 50.0);
  EXPECT_EQ(coins.total->text(), "50");
  EXPECT_FALSE(Prefs::HasKey("coins@2"));  // written on the first change only
  EXPECT_EQ(gems.wallet->m_totalMoney, 0.0);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "gems@2 holds \"nan\", which is not a finite"));
  EXPECT_EQ(Prefs::GetString("gems@2"), "nan");  // kept until the wallet changes

  coins.wallet->TrySpend(20);
  EXPECT_EQ(Prefs::GetString("coins@2"), "30");
}

TEST_F(WalletTest, SpendingChargesOnlyWhatIsCoveredAndReportsAShortfall) {
  TestWallet w = MakeWallet("Coins");
  Watch(*w.wallet);
  w.wallet->Add(100, false);
  EXPECT_EQ(w.total->text(), "");  // not refreshed
  EXPECT_TRUE(w.wallet->CanAfford(100));
  EXPECT_FALSE(w.wallet->CanAfford(100.5));

  EXPECT_FALSE(w.wallet->TrySpend(100.5));
  EXPECT_EQ(failures_, 1);
  EXPECT_EQ(w.wallet->m_totalMoney, 100.0);
  EXPECT_EQ(savedTotals_, std::vector<double>{100.0});  // a refusal saves nothing

  EXPECT_TRUE(w.wallet->TrySpend(40));
  EXPECT_EQ(w.total->text(), "60");
  EXPECT_TRUE(w.wallet->TrySpend(60));  // exactly the total
  EXPECT_EQ(w.wallet->m_totalMoney, 0.0);
  EXPECT_EQ(w.total->text(), "0");
  EXPECT_EQ(failures_, 1);

  w.wallet->Add(2500, true);
  EXPECT_EQ(w.total->text(), "2.5K");
  w.wallet->ResetTotal();
  EXPECT_EQ(w.total->text(), "0");
  EXPECT_EQ(savedTotals_, (std::vector<double>{100, 60, 0, 2500, 0}));
}

// A climb wallet whose base potential the test sets.
class ClimbWallet : public MoneyController {
 public:
  double ComputeBasePotential() override { return base; }
  double base = 0.0;
};

TEST_F(WalletTest, EveryChangeOfATotalIsTracedWithTheWalletsCurrency) {
  TestWallet coins = MakeWallet("Coins", [](MoneyController& c) { c.m_defaultValue = 100; });
  TestWallet gems = MakeWallet("Gems");
  TestWallet tickets = MakeWallet("Tickets");  // not bound: named by its object
  Bind(&coins, &gems, nullptr);
  Step();
  testing::TraceCapture trace;  // the load itself changes nothing
  EXPECT_TRUE(trace.GameLines().empty());

  coins.wallet->Add(50, true);
  EXPECT_FALSE(coins.wallet->TrySpend(1000));  // refused: no change
  EXPECT_TRUE(coins.wallet->TrySpend(30));
  coins.wallet->Add(0, true);  // no change
  gems.wallet->Add(2.5, false);
  tickets.wallet->Add(-1, false);
  coins.wallet->SetPotential(12);
  coins.wallet->BankPotential(true);
  coins.wallet->ResetTotal();
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{
                                   "game wallet Coin 100 -> 150",
                                   "game wallet Coin 150 -> 120",
                                   "game wallet Gem 0 -> 2.5",
                                   "game wallet Tickets 0 -> -1",
                                   "game wallet Coin 120 -> 132",
                                   "game wallet Coin 132 -> 0",
                               }));
}

TEST_F(WalletTest, PotentialIsTheMultipliedBaseShownOnlyWhenPositiveAndBankedIntoTheTotal) {
  TestWallet w = MakeWallet<ClimbWallet>("Height", [](ClimbWallet& c) { c.m_moneyMultiplier = 2; });
  auto& climb = static_cast<ClimbWallet&>(*w.wallet);
  Watch(climb);

  climb.base = 10;
  climb.RefreshPotential();
  EXPECT_EQ(climb.m_currentPotentialMoney, 20.0);
  EXPECT_TRUE(w.jumpObject->activeSelf());
  EXPECT_EQ(w.jump->text(), "20");

  // An unchanged potential writes nothing.
  w.jump->SetText("untouched");
  climb.RefreshPotential();
  EXPECT_EQ(w.jump->text(), "untouched");

  // Pets add to the multiplier; the potential follows on the next refresh.
  IMultiplierTarget& target = climb;
  target.AddMultiplier(0.5);
  climb.base = 6.5;
  climb.RefreshPotential();
  EXPECT_EQ(climb.m_currentPotentialMoney, 16.25);
  EXPECT_EQ(w.jump->text(), "16");  // a whole number below 1000
  climb.base = 1000;
  climb.RefreshPotential();
  EXPECT_EQ(w.jump->text(), "2.5K");

  climb.BankPotential(true);
  EXPECT_EQ(climb.m_totalMoney, 2500.0);
  EXPECT_EQ(w.total->text(), "2.5K");
  EXPECT_EQ(savedTotals_, std::vector<double>{2500.0});

  climb.ResetPotential();
  EXPECT_FALSE(w.jumpObject->activeSelf());
  climb.SetPotential(-3);
  EXPECT_FALSE(w.jumpObject->activeSelf());

  climb.SetMultiplier(3);
  climb.base = 4;
  climb.RefreshPotential();
  EXPECT_EQ(climb.m_currentPotentialMoney, 12.0);
  climb.ResetMultiplier();
  climb.RefreshPotential();
  EXPECT_EQ(climb.m_currentPotentialMoney, 4.0);

  // A plain wallet never has potential money, whatever its multiplier.
  TestWallet plain = MakeWallet("Gems", [](MoneyController& c) { c.m_moneyMultiplier = 5; });
  plain.wallet->RefreshPotential();
  EXPECT_EQ(plain.wallet->m_currentPotentialMoney, 0.0);
  EXPECT_FALSE(plain.jumpObject->activeSelf());
}

struct MoneyText {
  double value;
  bool integerOnly;
  const char* money;      // FormatMoney
  const char* shortText;  // ToShortString
};

class MoneyTextTest : public testing::FrameFixture,
                      public ::testing::WithParamInterface<MoneyText> {};

TEST_P(MoneyTextTest, FollowsTheSharedNumberRules) {
  const MoneyText& c = GetParam();
  auto& text = Create("Label").AddComponent<engine::Text>();
  MoneyView::FormatMoney(c.value, text, c.integerOnly);
  EXPECT_EQ(text.text(), c.money);
  EXPECT_EQ(MoneyView::ToShortString(c.value, c.integerOnly), c.shortText);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MoneyTextTest,
    ::testing::Values(MoneyText{999, true, "999", "999"},           //
                      MoneyText{12.5, false, "12.5", "12.5"},       //
                      MoneyText{12.5, true, "12", "12"},            //
                      MoneyText{12.97, false, "12.9", "12.9"},      // truncated, never rounded
                      MoneyText{12.05, false, "12", "12.0"},        // no tenths / has a fraction
                      MoneyText{12, false, "12", "12"},             //
                      MoneyText{1000, true, "1K", "1K"},            //
                      MoneyText{1050, true, "1K", "1.0K"},          //
                      MoneyText{1100, false, "1.1K", "1.1K"},       //
                      MoneyText{1999, true, "1.9K", "1.9K"},        //
                      MoneyText{999999, true, "999.9K", "999.9K"},  //
                      MoneyText{2.5e6, false, "2.5M", "2.5M"},      //
                      MoneyText{-1500, false, "-1500", "-1500"}));

TEST_F(WalletTest, PairsAndCallerFormatsWriteTheAbbreviatedValue) {
  auto& text = Create("Label").AddComponent<engine::Text>();
  MoneyView::FormatPair(3, 10, text, true);
  EXPECT_EQ(text.text(), "3/10");
  MoneyView::FormatPair(1250.5, 2000, text, false);
  EXPECT_EQ(text.text(), "1.2K/2K");

  MoneyView::FormatMoneyWith(1234, text, "{0:.2f} {1}");
  EXPECT_EQ(text.text(), "1.23 K");
  MoneyView::FormatMoneyWith(12.5, text, "x{0}{1}");
  EXPECT_EQ(text.text(), "x12.5");

  MoneyView::FormatMoneyWith(1234, text, "{2}");
  EXPECT_EQ(text.text(), "1.2K");
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "does not fit"));
}

}  // namespace
}  // namespace frame
