/*
 * Follows the life of base slots: unlocking, earning, collecting, upgrading, selling, saving and
 * restoring, and the bot bases' random set-up. Most tests build the world, call InitBases and then
 * act through a slot, its interaction or the manager. Saved records and scripted random draws must
 * be in place before InitBases, which consumes them. Time moves either by calling Tick on one slot
 * or by stepping whole frames.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/model/brainrot_money.h"
#include "device/device_services.h"
#include "device/system/local_device_info.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tweens.h"
#include "frame/save/save_store.h"
#include "tests/brainrot/base_fixture.h"
#include "tests/frame/trace_capture.h"

namespace brainrot {
namespace {

using engine::LogLevel;
using M = Brainrot_Mutation;
using BaseTest = testing::BaseFixture;

bool FloorShown(const Brainrot_BaseManager& base, int k) {
  return base.m_floors[static_cast<std::size_t>(k)]->activeSelf();
}

// The base's invariant: the active list is the filled slots, each once, and
// the owned table counts them per kind.
void ExpectConsistent(const Brainrot_BaseManager& base) {
  // The expected state is rebuilt from the slots themselves and then compared with the two tables
  // the base keeps up to date on its own.
  std::set<const Brainrot_BaseSlot*> filled;
  std::map<int, int> kinds;
  for (int i = 0; i < base.slotCount(); ++i) {
    const Brainrot_BaseSlot* slot = base.Slot(i);
    // An empty slot has no kind to count, so it is left out of both expected tables.
    if (slot->isEmpty) continue;
    filled.insert(slot);
    ++kinds[slot->GetBrainrotId()];
  }
  std::set<const Brainrot_BaseSlot*> active;
  // The set swallows duplicates, so a size below that of the list means a slot is listed twice.
  for (const auto& ref : base.m_activeSlots) active.insert(ref.Get());
  EXPECT_EQ(active.size(), base.m_activeSlots.size()) << "a slot listed twice";
  EXPECT_EQ(active, filled);
  for (int k = 0; k < Brainrot_BaseManager::kKindCount; ++k) {
    const auto it = kinds.find(k);
    // An ASSERT in a helper leaves just the helper: it stops at the first wrong kind, but the
    // calling test runs on unless it checks for failures.
    ASSERT_EQ(base.OwnedOf(k), it == kinds.end() ? 0 : it->second) << "kind " << k;
  }
}

TEST_F(BaseTest, FloorsFollowTheSlotCount) {
  MakeWorld();
  manager_->InitBases();
  struct Row {
    int slots;
    bool floors[3];
  };
  // Each count sits on an edge: 10 slots fit on one floor, the 11th opens the second and the 21st
  // the third. Rows must ascend, because the loop below can add slots but not take them away.
  const Row rows[] = {{10, {true, false, false}}, {11, {true, true, false}},
                      {21, {true, true, true}}};
  for (const Row& row : rows) {
    while (player_->m_currentSlots < row.slots) manager_->UnlockNextPlayerSlot();
    SCOPED_TRACE(row.slots);
    EXPECT_EQ(player_->m_currentSlots, row.slots);
    EXPECT_EQ(frame::SaveStore::GetBaseSlotCount(), row.slots);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(FloorShown(*player_, k), row.floors[k]) << "floor " << k;
    EXPECT_TRUE(PlayerSlot(row.slots - 1).gameObject().activeSelf());
    EXPECT_EQ(PlayerSlot(row.slots - 1).slotID, row.slots - 1);
    // Indices start at 0, so the slot at index row.slots is the first one still locked. It exists
    // in the last row too, as 30 objects are built.
    EXPECT_FALSE(PlayerSlot(row.slots).gameObject().activeSelf());
  }
  // The saved floor counts from 0, so 2 means the third floor.
  EXPECT_EQ(frame::SaveStore::GetBaseFloor(), 2);
  EXPECT_EQ(logs_.Count(LogLevel::Warning), 0);
}

TEST_F(BaseTest, ASavedCountAboveTheSlotObjectsIsClampedAndAFullBaseGrowsNoMore) {
  // Saved before MakeWorld so that InitBases finds it.
  frame::SaveStore::SetBaseSlotCount(35);
  MakeWorld();
  manager_->InitBases();
  EXPECT_EQ(player_->m_currentSlots, 30);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "asks for 35 slots but holds 30"));
  EXPECT_TRUE(PlayerSlot(29).gameObject().activeSelf());
  EXPECT_TRUE(FloorShown(*player_, 2));

  // Drops the clamp warning, so that the next check sees just what the unlock logs.
  logs_.Clear();
  manager_->UnlockNextPlayerSlot();
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "full"));
  EXPECT_EQ(player_->m_currentSlots, 30);
  EXPECT_EQ(frame::SaveStore::GetBaseSlotCount(), 35) << "the saved count is left as it is";
  // The manager reports the saved count, not the 30 slots the base really shows.
  EXPECT_EQ(BrainrotManager::GetPlayerSlotCount(), 35);
}

TEST_F(BaseTest, SlotsPayInWholeSecondsOfFrameTimeWithTheExcessDropped) {
  MakeWorld();
  manager_->InitBases();
  struct Row {
    const char* name;
    float dt;
    int frames;
    std::vector<int> paidAfter;  // frame numbers, from 1
  };
  // A slot pays once its timer is above one second, then starts again from zero. With 1.0 s frames
  // the timer is exactly 1 after the first and 2 after the second, which pays; had the extra
  // second been carried over, frame 3 would pay as well. With 1/60 s frames, sixty make about one
  // second and the 61st goes above it.
  const Row rows[] = {
      {"0.6 s", 0.6f, 4, {2, 4}},
      {"1.0 s", 1.0f, 6, {2, 4, 6}},
      {"1/60 s", 1.0f / 60.0f, 122, {61, 122}},
  };
  Brainrot_BaseSlot& slot = PlayerSlot(0);
  PlaceOn(0, 0);  // income 100
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one slot, so the time and money left by the previous row must go first.
    slot.m_secondTimer = 0.0f;
    slot.m_earned = 0;
    std::vector<int> paid;
    for (int f = 1; f <= row.frames; ++f) {
      const std::int64_t before = slot.m_earned;
      // Ticked directly, so the frame length is exactly the row's and no other slot takes part.
      slot.Tick(row.dt);
      if (slot.m_earned != before) {
        EXPECT_EQ(slot.m_earned - before, 100);
        paid.push_back(f);
      }
    }
    EXPECT_EQ(paid, row.paidAfter);
  }
}

TEST_F(BaseTest, TheBaseTicksFilledSlotsAndMoneyAccruesWhileTheLabelIsNotRewritten) {
  MakeWorld();
  manager_->InitBases();
  PlaceOn(0, 0);
  Brainrot_BaseSlot& slot = PlayerSlot(0);
  // A quarter is exact in binary, so four steps give exactly 1.0 with no rounding that could tip
  // the comparison.
  Step(4, 0.25f);
  EXPECT_EQ(slot.m_earned, 0) << "4 x 0.25 s is not above one second";
  Step(1, 0.25f);
  EXPECT_EQ(slot.m_earned, 100);
  EXPECT_EQ(slot.earnMoneyText->text(), "$100");

  slot.onVisibleCallBack->isInvisible = true;
  // The payment set the timer back to zero, so five more steps reach 1.25 s and pay a second time.
  // Money accrues without regard to visibility; the text alone is held back.
  Step(5, 0.25f);
  EXPECT_EQ(slot.m_earned, 200);
  EXPECT_EQ(slot.earnMoneyText->text(), "$100") << "not rewritten while invisible";
  EXPECT_EQ(PlayerSlot(1).m_earned, 0);
}

TEST_F(BaseTest, TheProfitMultiplierScalesEveryFilledSlot) {
  MakeWorld();
  manager_->InitBases();
  player_->SetProfitMultiplier(1.5f);
  Brainrot& plain = PlaceOn(0, 0);  // income 100
  PlaceOn(1, 1);                    // income 1000
  EXPECT_EQ(PlayerSlot(0)._profit, 150);
  // 1.2 s is above one second, so this single tick pays the scaled income once.
  PlayerSlot(0).Tick(1.2f);
  EXPECT_EQ(PlayerSlot(0).m_earned, 150);

  // Upgrading the brainrot directly bypasses the slot, whose stored profit stays old until
  // RefreshProfit. The result is cut to a whole number: 125 x 1.5 = 187.5 gives 187.
  plain.Upgrade();  // income 125
  PlayerSlot(0).RefreshProfit();
  EXPECT_EQ(PlayerSlot(0)._profit, 187);

  // Changing the multiplier recomputes the slots by itself: 125 x 2 = 250 and 1000 x 2 = 2000,
  // with no RefreshProfit needed.
  player_->SetProfitMultiplier(2.0f);
  EXPECT_EQ(PlayerSlot(0)._profit, 250);
  EXPECT_EQ(PlayerSlot(1)._profit, 2000);
  EXPECT_EQ(PlayerSlot(2)._profit, 0);
  EXPECT_FLOAT_EQ(PlayerSlot(29).Multiplier, 2.0f) << "inactive slots take it too";
}

TEST_F(BaseTest, CollectPaysTheWalletWithARisingPlateSound) {
  MakeWorld();
  manager_->InitBases();
  BaseSlotInteraction& plate = Interaction(0);
  // Neither of these two collects pays, so neither may play a sound, raise the pitch or start the
  // particle.
  plate.Collect();  // empty slot
  PlaceOn(0, 0);
  plate.Collect();  // nothing earned
  EXPECT_EQ(Plays("plate"), 0);
  EXPECT_FLOAT_EQ(BaseSlotInteraction::m_pitch, 1.0f);
  EXPECT_FALSE(plate_->isPlaying());

  Brainrot_BaseSlot& slot = PlayerSlot(0);
  slot.m_earned = 500;
  plate.Collect();
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 500.0);
  EXPECT_EQ(slot.m_earned, 0);
  EXPECT_EQ(slot.earnMoneyText->text(), Brainrot_BaseSlot::kZeroText);
  // Checked before the loop below, while there has been one paying collect.
  EXPECT_EQ(device::DeviceServices::LocalSystem()->Vibrations(), std::vector<int>{50});
  EXPECT_TRUE(plate_->isPlaying());
  EXPECT_TRUE(engine::tween::IsTweening(&slot.gear()->transform())) << "the hop";

  // With the collect above this makes 22 plays. Plays 0 to 20 rise from 1 to just under 3, and
  // play 21 starts again at 1. The pitch is a static member, shared by the plates of all slots.
  for (int i = 0; i < 21; ++i) {
    slot.m_earned = 1;
    plate.Collect();
  }
  const auto plays = mixer().EventsFor("plate");
  // Stops here on a wrong count, since the checks below index up to plays[21].
  ASSERT_EQ(plays.size(), 22u);
  EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f);
  for (std::size_t i = 1; i < 21; ++i) EXPECT_GT(plays[i].pitch, plays[i - 1].pitch);
  EXPECT_LT(plays[20].pitch, 3.0f);
  EXPECT_GT(plays[20].pitch, 2.9f);
  EXPECT_FLOAT_EQ(plays[21].pitch, 1.0f) << "back to 1 once it reached 3";
}

TEST_F(BaseTest, UpgradeChargesOrChangesNothing) {
  MakeWorld();
  manager_->InitBases();
  Brainrot& b = PlaceOn(0, 0);  // upgrade price 100
  manager_->SaveSlot(PlayerSlot(0));
  // Kept to show that a refused upgrade leaves the stored record untouched.
  const std::string saved = frame::SaveStore::LoadBaseSlotRecord(0).ToText();
  int failures = 0;
  // The connection lasts as long as this object, so the handler cannot outlive the counter it
  // refers to.
  const engine::ScopedConnection failed = wallet_->OnPurchaseFailure.Connect([&] { ++failures; });
  Interaction(0).ConfigureButtons();
  EXPECT_EQ(SubLabel(1), "Upgrade Lv 1 ($100)");

  // 50 is less than the price of 100: the wallet reports one failure, and level, record and sound
  // stay as they were.
  wallet_->m_totalMoney = 50.0;
  Interaction(0).Upgrade();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(b.Level, 0);
  EXPECT_EQ(frame::SaveStore::LoadBaseSlotRecord(0).ToText(), saved);
  EXPECT_EQ(Plays("upgrade"), 0);

  wallet_->m_totalMoney = 1000.0;
  Interaction(0).Upgrade();
  EXPECT_EQ(b.Level, 1);
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 900.0);
  // The fields are kind, mutation, level and a last number, in the order SaveBaseSlotRecord takes
  // them; the level alone has moved to 1.
  EXPECT_EQ(frame::SaveStore::LoadBaseSlotRecord(0).ToText(), "0_0_1_0");
  EXPECT_EQ(Plays("upgrade"), 1);
  EXPECT_TRUE(upgrade_->isPlaying());
  EXPECT_TRUE(engine::tween::IsTweening(&b.m_meshComponent->m_renderer->transform())) << "spin";
  EXPECT_EQ(PlayerSlot(0)._profit, 125);
  // The upgrade rewrites the label with the next level and price, without another call to
  // ConfigureButtons.
  EXPECT_EQ(SubLabel(1), "Upgrade Lv 2 ($150)");
}

TEST_F(BaseTest, TheUpgradeLabelIsWrittenAgainWhenTheNameSetReturns) {
  MakeWorld();
  manager_->InitBases();
  PlaceOn(0, 0);
  Interaction(0).ConfigureButtons();
  Interaction(1).ConfigureButtons();  // an empty slot: the place set
  // The slots share one set of buttons. Slot 0's level and price have not changed, but the empty
  // slot has put its own texts there, so an unchanged price is no reason to skip the write.
  Interaction(0).ConfigureButtons();
  EXPECT_EQ(SubLabel(0), "Sell");
  EXPECT_EQ(SubLabel(1), "Upgrade Lv 1 ($100)");
}

TEST_F(BaseTest, SellingPaysThePriceAndSavesTheSlotEmpty) {
  MakeWorld();
  manager_->InitBases();
  Brainrot& b = PlaceOn(2, 1);  // base price 1,000
  // 1,000 x 2.5 = 2,500, and the sale below must pay this mutated price rather than the base
  // price.
  manager_->ApplyMutation(b, M::Diamond);  // x 2.5
  ASSERT_EQ(b.Price, 2500);
  // Counted after placing, so the sale must bring the number of brainrots in use down by exactly
  // one.
  const std::size_t out = pool_->Pool.actives().size();
  Interaction(2).Sell();
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 2500.0);
  EXPECT_TRUE(PlayerSlot(2).isEmpty);
  EXPECT_EQ(pool_->Pool.actives().size(), out - 1);
  // Kind -1 marks an empty slot; a restore leaves such a slot empty.
  EXPECT_EQ(engine::Prefs::GetString(frame::SaveStore::BaseSlotKey(2)), "-1_0_0_0");
  EXPECT_TRUE(Interaction(2).m_sellText->gameObject().activeSelf());
  EXPECT_EQ(Interaction(2).m_sellText->text(), "+$2.5K");
  // The price text hides itself again after a while, and 1.1 s is long enough for that.
  StepSeconds(1.1f);
  EXPECT_FALSE(Interaction(2).m_sellText->gameObject().activeSelf());
  ExpectConsistent(*player_);
}

TEST_F(BaseTest, CollectUpgradeAndSellWriteTheirTraceLines) {
  MakeWorld();
  manager_->InitBases();
  frame::testing::TraceCapture trace;
  PlaceOn(0, 0);
  PlayerSlot(0).m_earned = 500;
  // The order matters: the wallet starts empty, and the 500 collected here pays for the upgrade of
  // 100.
  Interaction(0).Collect();
  Interaction(0).Upgrade();
  Interaction(0).Sell();
  std::vector<std::string> lines;
  for (const std::string& line : trace.GameLines()) {
    // rfind with position 0 tests for a prefix, which leaves out the other game lines, such as any
    // from placing.
    if (line.rfind("game slot_", 0) == 0) lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"game slot_collect slot=0 amount=500",
                                             "game slot_upgrade slot=0 level=1 price=100",
                                             "game slot_sell slot=0 price=100"}));
}

// A slot that counts its placements.
class CountingSlot : public Brainrot_BaseSlot {
 public:
  int placed = 0;
  // Replaces the base class's reaction without calling it, so a placement does nothing here but
  // count.
  void OnBrainrotPlaced(Brainrot&) override { ++placed; }
};

TEST_F(BaseTest, RestoreIsSilentAndPlaceStartsAfresh) {
  MakeScene();
  CountingSlot* slot = nullptr;
  Build([&] { slot = &Create("Slot").AddComponent<CountingSlot>(); });
  int activated = 0;
  const engine::ScopedConnection on = slot->OnSlotActivated.Connect([&](Brainrot_BaseSlot&) { ++activated; });
  // Values other than zero, so that it shows whether a call keeps them or resets them: Restore
  // keeps both, Place clears both.
  slot->m_secondTimer = 0.5f;
  slot->m_earned = 40;
  Brainrot& a = Spawn(0);
  // Restoring raises the activation signal, so listeners still learn of the slot, but skips the
  // placement hook.
  slot->Restore(4, a.m_interactComponent.Get());
  EXPECT_EQ(slot->slotID, 4);
  EXPECT_EQ(slot->placed, 0);
  EXPECT_FLOAT_EQ(slot->m_secondTimer, 0.5f);
  EXPECT_EQ(slot->m_earned, 40);
  EXPECT_EQ(activated, 1);

  // -2 is neither a kind nor the -1 of an empty slot, so it can only mean that the signal has not
  // been raised.
  int deactivatedWith = -2;
  const engine::ScopedConnection off = slot->OnSlotDeactivated.Connect(
      [&](Brainrot_BaseSlot& s) { deactivatedWith = s.GetBrainrotId(); });
  Brainrot& b = Spawn(1);
  // The slot still holds kind 0, so Place first raises the deactivation with that kind and then
  // takes the new brainrot.
  slot->Place(*b.m_interactComponent);
  EXPECT_EQ(deactivatedWith, 0) << "the brainrot standing there left first, still stored";
  EXPECT_EQ(slot->placed, 1);
  EXPECT_FLOAT_EQ(slot->m_secondTimer, 0.0f);
  EXPECT_EQ(slot->m_earned, 0);
  slot->Clear();
  EXPECT_EQ(deactivatedWith, 1) << "raised while the gear is still stored";
  EXPECT_EQ(slot->gear(), nullptr);
}

TEST_F(BaseTest, RestoreBringsBackSavedSlotsAndSkipsBadOnes) {
  const int gold = static_cast<int>(M::Gold);
  // Slots 0, 3 and 5 hold records that can be restored. Slot 1 is saved as empty, slot 2 names an
  // unknown kind, slot 4 cannot be read, and slot 5's level of -3 is raised to 0.
  frame::SaveStore::SaveBaseSlotRecord(0, 1, gold, 2, 0);
  frame::SaveStore::SaveBaseSlotRecord(1, -1, 0, 0, 0);
  frame::SaveStore::SaveBaseSlotRecord(2, 7, 0, 0, 0);   // no kind 7 in a table of 3
  frame::SaveStore::SaveBaseSlotRecord(3, 0, 0, 1, 0);
  engine::Prefs::SetString(frame::SaveStore::BaseSlotKey(4), "garbage");
  frame::SaveStore::SaveBaseSlotRecord(5, 0, 0, -3, 0);  // a negative level
  MakeWorld();
  manager_->InitBases();

  Brainrot* first = PlayerSlot(0).brainrot();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->BrainrotId, 1);
  EXPECT_EQ(first->MutationValue(), M::Gold);
  EXPECT_EQ(first->Level, 2);
  EXPECT_EQ(PlayerSlot(0)._profit, first->Profit) << "the slot earns the mutated income";
  EXPECT_FALSE(first->m_interactComponent->m_interact->enabled());
  Brainrot* fourth = PlayerSlot(3).brainrot();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->Level, 1);
  EXPECT_TRUE(PlayerSlot(1).isEmpty);
  EXPECT_TRUE(PlayerSlot(2).isEmpty);
  EXPECT_TRUE(PlayerSlot(4).isEmpty);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "holds kind 7"));
  ASSERT_NE(PlayerSlot(5).brainrot(), nullptr);
  EXPECT_EQ(PlayerSlot(5).brainrot()->Level, 0);
  EXPECT_EQ(Interaction(0).m_cash.Get(), wallet_);
  EXPECT_EQ(Interaction(29).m_cash.Get(), wallet_) << "inactive slots get the wallet too";
  // Kind 0 stands on slots 3 and 5, kind 1 on slot 0.
  EXPECT_EQ(player_->OwnedOf(0), 2);
  EXPECT_EQ(player_->OwnedOf(1), 1);
  ExpectConsistent(*player_);
  EXPECT_EQ(engine::Prefs::GetString(frame::SaveStore::BaseSlotKey(2)), "7_0_0_0")
      << "a record the table does not know is kept";
}

TEST_F(BaseTest, TheActiveListAndOwnedTableFollowARandomSequence) {
  MakeWorld({30, {}, /*spin=*/true});
  manager_->InitBases();
  // A fixed seed repeats the same sequence on each run, so a failing step can be reached again.
  engine::Random::InitState(7);
  // A large balance lets upgrades go through, so the sequence covers more than refusals.
  wallet_->m_totalMoney = 1e9;
  for (int step = 0; step < 300; ++step) {
    const int i = engine::Random::Range(0, 10);
    Brainrot_BaseSlot& slot = PlayerSlot(i);
    // The upper bound is excluded, so the draw is 0 to 4: two in five place, and selling, clearing
    // and upgrading get one each. Ten slots over 300 steps make filled and empty targets both
    // common.
    switch (engine::Random::Range(0, 5)) {
      case 0:
      case 1:
        PlaceOn(i, engine::Random::Range(0, 3));  // on a filled slot it replaces
        break;
      case 2:
        Interaction(i).Sell();
        break;
      case 3:
        // The brainrot goes back to the pool before Clear, because afterwards the slot no longer
        // knows which one it held.
        if (Brainrot* b = slot.brainrot()) pool_->Return(*b->m_meshComponent);
        slot.Clear();
        break;
      default:
        Interaction(i).Upgrade();
        break;
    }
    ExpectConsistent(*player_);
    // Ends at the first step that breaks the invariant, as later steps would just repeat the
    // failure.
    if (HasFatalFailure() || HasFailure()) break;
    if (step % 50 == 0) Step();
  }
  player_->ClearBrainrots();
  EXPECT_TRUE(player_->m_activeSlots.empty());
  ExpectConsistent(*player_);
}

TEST_F(BaseTest, BotBasesFollowTheirDrawsAndAreNotSaved) {
  testing::ScriptedRandom random;
  // Expect takes the value to hand out and then the range the caller must ask for. Draws come in a
  // fixed order: slot count and multiplier for one base after the other, then the number of
  // brainrots for each. The count -15 is raised to 10 and 29 stays 29; the multiplier is half its
  // draw, so 2 gives 1.0 and 14 gives 7.0.
  random.Expect(-15, -15, 30);  // base 0: 10 slots
  random.Expect(2, 2, 15);      // multiplier 1.0
  random.Expect(29, -15, 30);   // base 1: 29 slots
  random.Expect(14, 2, 15);     // multiplier 7.0
  random.Expect(0, 0, 5);       // base 0 stays empty
  random.Expect(4, 0, 5);       // base 1 gets four
  // 29 objects per bot base hold the largest count that can be drawn, as 30 is excluded.
  MakeWorld({30, {29, 29}});
  manager_->InitBases();
  const Brainrot_BaseManager& a = *bots_[0];
  const Brainrot_BaseManager& b = *bots_[1];
  EXPECT_EQ(a.m_currentSlots, 10);
  EXPECT_FLOAT_EQ(a.ProfitMultiplier, 1.0f);
  EXPECT_TRUE(a.m_activeSlots.empty());
  EXPECT_FALSE(FloorShown(a, 1));
  EXPECT_EQ(b.m_currentSlots, 29);
  EXPECT_FLOAT_EQ(b.ProfitMultiplier, 7.0f);
  EXPECT_TRUE(FloorShown(b, 2));
  ASSERT_EQ(b.m_activeSlots.size(), 4u);
  for (const auto& ref : b.m_activeSlots) {
    const Brainrot_BaseSlot* slot = ref.Get();
    // The brainrots go on the first ten slots, even though this base has 29 unlocked.
    EXPECT_LT(slot->slotID, 10);
    EXPECT_EQ(slot->brainrot()->Level, 0);
    EXPECT_EQ(slot->_profit, BrainrotMoney::SlotIncome(7.0f, slot->brainrot()->Profit));
  }
  ExpectConsistent(b);
  for (int i = 0; i < 10; ++i) {
    // Keys carry just a slot index and no base, so a saved bot slot would overwrite the player's
    // record of the same number. Checking 0 to 9 covers the slots the bots use.
    EXPECT_FALSE(engine::Prefs::HasKey(frame::SaveStore::BaseSlotKey(i))) << "slot " << i;
  }
}

}  // namespace
}  // namespace brainrot
