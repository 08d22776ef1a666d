// The round: zones filled and refilled, lifetimes, takes and drops, the zone
// label, the celestial drop, the skips, the admin event and the music swap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brainrot/entity/brainrot_mesh_view.h"
#include "engine/core/time.h"
#include "tests/games/tsunami/tsunami_fixture.h"

namespace tsunami::testing {
namespace {

using brainrot::testing::ScriptedRandom;

class TB_RoundTest : public TsunamiFixture {
 protected:
  // Keeps the trace lines that begin with the prefix, in order. Searching backwards from position
  // 0 can match only at the start of a line. A short prefix takes in a whole family, as "game
  // admin" does for both the start and the end line.
  std::vector<std::string> Lines(const frame::testing::TraceCapture& trace,
                                 std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : trace.GameLines()) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
};

TEST_F(TB_RoundTest, TheStartFillsEveryZoneButTheCelestialOneInsideItsBox) {
  // Declared before the round is made, since the start already draws kinds, places and lifetimes.
  ScriptedRandom random;
  // The first spawn of zone 0: kind 1, x and z at the box's far margins, 59 s.
  random.Expect(1, 0, 2);
  TB_RoundController& round = MakeRound();
  (void)random;
  Frames(1);
  // The loop stops before zone 8, which the start leaves empty for the celestial drop. The
  // controller's tally and a count of the real list are both compared, so a drift between them
  // shows.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Amount(i), round.m_spawnZones[static_cast<std::size_t>(i)].m_spawnLimit)
        << "zone " << i;
    EXPECT_EQ(InZone(i), Amount(i)) << "zone " << i;
  }
  EXPECT_EQ(Amount(8), 0);
  EXPECT_EQ(InZone(8), 0);
  EXPECT_EQ(round.m_activeBrainrots, &manager_->m_activeBrainrots) << "the manager's list itself";
  const brainrot::Brainrot* first = manager_->m_activeBrainrots.front().Get();
  EXPECT_EQ(first->BrainrotId, 1);
  for (const engine::Ref<brainrot::Brainrot>& b : manager_->m_activeBrainrots) {
    const engine::Vec3 p = b->transform().position();
    // Zone i is centred at 10 + 20i with a half size of 10, and spawns keep 2 away from its edges.
    // Zone 2 is centred at 50, so z runs from 42 to 58.
    const float zoneZ = 10.0f + 20.0f * static_cast<float>(b->Data->RarityOrder);
    EXPECT_GE(p.x, -8.0f);
    EXPECT_LE(p.x, 8.0f);
    EXPECT_GE(p.z, zoneZ - 8.0f);
    EXPECT_LE(p.z, zoneZ + 8.0f);
    EXPECT_FLOAT_EQ(p.y, TB_RoundController::kGroundY);
    // Drawn among 10 to 59 and ticked once at the start.
    EXPECT_GE(b->RemainingTime, 9);
    EXPECT_LE(b->RemainingTime, 58);
    EXPECT_FALSE(b->IsTaken);
  }
}

TEST_F(TB_RoundTest, AnExpiredBrainrotLeavesWithinASecondAndItsZoneRefillsWithSixtySeconds) {
  ScriptedRandom random;
  MakeRound();
  Frames(1);
  frame::testing::TraceCapture trace;
  brainrot::Brainrot* old = FirstIn(0);
  ASSERT_NE(old, nullptr);
  // A single tick takes 1 to 0, so one second is enough for the expiry and the refill.
  old->RemainingTime = 1;
  const std::size_t total = manager_->m_activeBrainrots.size();
  Seconds(1.0f);
  EXPECT_FALSE(old->gameObject().activeSelf()) << "back in the pool";
  EXPECT_EQ(Amount(0), 3);
  EXPECT_EQ(InZone(0), 3);
  // One left the list and one was added at its end, so the total stays the same and back() is the
  // refill.
  EXPECT_EQ(manager_->m_activeBrainrots.size(), total);
  const brainrot::Brainrot* fresh = manager_->m_activeBrainrots.back().Get();
  EXPECT_EQ(fresh->Data->RarityOrder, 0);
  // The refill starts at 60 and may already have been ticked once within the same second.
  EXPECT_GE(fresh->RemainingTime, 59);
  EXPECT_EQ(Lines(trace, "game brainrot_expired"),
            (std::vector<std::string>{"game brainrot_expired zone=0"}));
}

TEST_F(TB_RoundTest, ATakeRefillsTheZoneAndADropCountsWithoutTheLimit) {
  ScriptedRandom random;
  MakeRound();
  Frames(1);
  brainrot::Brainrot* taken = FirstIn(2);
  ASSERT_NE(taken, nullptr);
  // Pausing takes the brainrot out of the world list and refills its zone in the same call. No
  // frame runs before the checks, so the refill still has its full lifetime.
  taken->SetPaused(true);  // stacked on a back
  EXPECT_EQ(std::count(manager_->m_activeBrainrots.begin(), manager_->m_activeBrainrots.end(),
                       engine::Ref<brainrot::Brainrot>(taken)),
            0);
  EXPECT_EQ(Amount(2), 2);
  EXPECT_EQ(InZone(2), 2);
  EXPECT_EQ(manager_->m_activeBrainrots.back()->RemainingTime, TB_RoundController::kRefillLifetime);
  taken->SetPaused(false);  // dropped from the stack
  // The drop goes to the end of the list and is added to the tally whatever the limit says: 2 + 1
  // = 3.
  EXPECT_EQ(manager_->m_activeBrainrots.back().Get(), taken);
  EXPECT_EQ(Amount(2), 3) << "above the limit of 2";
  // It expires where it fell; the zone, above its limit, does not refill.
  taken->RemainingTime = 1;
  Seconds(1.0f);
  EXPECT_FALSE(taken->gameObject().activeSelf());
  // The expiry brings 3 down to 2, which is the limit, so nothing is spawned in its place.
  EXPECT_EQ(Amount(2), 2);
  EXPECT_EQ(InZone(2), 2);
}

TEST_F(TB_RoundTest, AnEmptyRarityBucketSpawnsNothingInItsZone) {
  // Emptied before the round is made, because the zones are filled at the start. Zone 4 still gets
  // its 2, so one empty bucket does not stop the zones after it.
  assets_->kinds.m_rarityWeights[3].RarityWeight.m_ids.clear();
  ScriptedRandom random;
  MakeRound();
  Frames(1);
  EXPECT_EQ(Amount(3), 0);
  EXPECT_EQ(InZone(3), 0);
  EXPECT_EQ(Amount(4), 2);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "rarity bucket 3 is empty"));
}

TEST_F(TB_RoundTest, ThePlayerOnTheBorderOfTwoZonesShowsTheZoneEnteredLast) {
  MakeRound();
  Frames(1);
  frame::testing::TraceCapture trace;
  relays_[0]->OnTriggerEnter(*playerCollider_);
  EXPECT_TRUE(zoneLabel_->enabled());
  EXPECT_EQ(zoneLabel_->text(), "Tier0");
  // Zone 1 is entered before zone 0 is left, as happens on their shared border. The late exit from
  // zone 0 must not clear the label, because the current zone is already 1.
  relays_[1]->OnTriggerEnter(*playerCollider_);
  relays_[0]->OnTriggerExit(*playerCollider_);
  EXPECT_EQ(round_->m_playerZone, 1);
  EXPECT_TRUE(zoneLabel_->enabled());
  EXPECT_EQ(zoneLabel_->text(), "Tier1");
  EXPECT_EQ(zoneLabel_->color(), assets_->rarities[1].m_rarityColor);
  relays_[1]->OnTriggerExit(*playerCollider_);
  EXPECT_EQ(round_->m_playerZone, -1);
  EXPECT_FALSE(zoneLabel_->enabled());
  // A collider that is not the player's changes nothing.
  engine::BoxCollider& other = Create("Stone").AddComponent<engine::BoxCollider>();
  relays_[2]->OnTriggerEnter(other);
  EXPECT_EQ(round_->m_playerZone, -1);
  EXPECT_EQ(trace.GameLines(),
            (std::vector<std::string>{"game zone_enter zone=0", "game zone_enter zone=1"}));
}

TEST_F(TB_RoundTest, WithTheRemoteValue120TheCelestialDropComesEvery120Seconds) {
  // Stored before the round is made, which takes the countdown's length from the save.
  frame::SaveStore::SetCelestialEventTimeTsunami(120);
  ScriptedRandom random;
  MakeRound();
  frame::testing::TraceCapture trace;
  // The checks stand half a second on either side of the 120 s mark, so they do not depend on the
  // exact frame of the tick.
  Seconds(119.5f);
  EXPECT_EQ(Amount(8), 0);
  Seconds(1.0f);
  EXPECT_EQ(Lines(trace, "game celestial"), (std::vector<std::string>{"game celestial_event"}));
  EXPECT_EQ(Amount(8), 2);
  EXPECT_EQ(InZone(8), 2);
  const brainrot::Brainrot* drop = FirstIn(8);
  // The drop may already have been ticked once, hence one less than the full lifetime.
  EXPECT_GE(drop->RemainingTime, TB_RoundController::kCelestialLifetime - 1);
  ASSERT_TRUE(centre_[0]->gameObject().activeSelf());
  EXPECT_EQ(centre_[0]->text(), TB_RoundController::kCelestialText);
  EXPECT_EQ(centre_[0]->color().b, 1.0f);
  EXPECT_EQ(centre_[0]->color().r, 0.0f);
  // The notice came at about 120 s. This check is about 4.5 s later, inside its 5 s, and the next
  // is at about 6.5 s, after it.
  Seconds(4.0f);
  EXPECT_TRUE(centre_[0]->gameObject().activeSelf()) << "held 5 s";
  Seconds(2.0f);
  EXPECT_FALSE(centre_[0]->gameObject().activeSelf());
  // The clock stood at about 126.5 s, so this leads to 240.5 s, just past the second event at 240
  // s.
  Seconds(114.0f);
  EXPECT_EQ(Lines(trace, "game celestial").size(), 2u);
}

TEST_F(TB_RoundTest, TwoSkipsAtOneHundredSecondsLeaveZeroAndTheEventFiresOnTheNextSecond) {
  frame::SaveStore::SetCelestialEventTimeTsunami(100);
  StartAds();
  MakeRound();
  Frames(1);
  frame::testing::TraceCapture trace;
  // The countdown stands still while each advertisement plays.
  for (int i = 0; i < 2; ++i) {
    if (i > 0) Seconds(1.5f);  // past the rewarded debounce
    // The scale goes back to 1 after each advertisement, because the wait before the second press
    // and the final second need the clock to run.
    engine::Time::SetTimeScale(0.0f);
    skipCelestial_->onClick().Raise();
    UntilClosed();
    engine::Time::SetTimeScale(1.0f);
  }
  EXPECT_EQ(CountEvent(TB_RoundController::kSkipEvent), 2);
  EXPECT_EQ(celestial_->GetRemaining(), 0) << "not below 0";
  // Reaching 0 by a skip does not fire the event. The next tick does, and it also restarts the
  // countdown at its full 100.
  EXPECT_TRUE(Lines(trace, "game celestial").empty());
  Seconds(1.0f);
  EXPECT_EQ(Lines(trace, "game celestial"), (std::vector<std::string>{"game celestial_event"}));
  EXPECT_EQ(celestial_->GetRemaining(), 100);
}

TEST_F(TB_RoundTest, TheAdminEventRunsTheMutationZoneWithEverythingHiddenAndThenRestarts) {
  // The event starts at 5 s and lasts 164 s, so it ends at about 169 s. The checks fall at 5.5,
  // 9.5, 167.5 and 169.5 s: just after the start, in the first round after its lead of 4 s,
  // shortly before the end and just after it.
  frame::SaveStore::SetAdminEventTimeTsunami(5);
  ScriptedRandom random;  // every pause 10 s: a run of 4 + 4 x (30 + 10) = 164 s
  TB_RoundController& round = MakeRound();
  frame::testing::TraceCapture trace;
  Seconds(5.5f);
  EXPECT_EQ(Lines(trace, "game admin"), (std::vector<std::string>{"game admin_event_start"}));
  EXPECT_TRUE(round.AdminEventRunning());
  // The mutation zone is switched off when the round is built and is active only for the event,
  // while the countdown, its label and the skip button are hidden for as long.
  EXPECT_TRUE(rain_->gameObject().activeSelf());
  EXPECT_FALSE(admin_->gameObject().activeSelf());
  EXPECT_FALSE(adminLabel_->enabled());
  EXPECT_FALSE(skipAdmin_->gameObject().activeSelf());
  EXPECT_EQ(music_->m_idleMusic, music_->m_adminIdleMusic);
  Seconds(4.0f);
  EXPECT_TRUE(rain_->IsOn()) << "the first round";
  Seconds(158.0f);
  EXPECT_TRUE(round.AdminEventRunning());
  EXPECT_FALSE(admin_->gameObject().activeSelf());
  Seconds(2.0f);
  EXPECT_EQ(Lines(trace, "game admin"),
            (std::vector<std::string>{"game admin_event_start", "game admin_event_end"}));
  EXPECT_FALSE(round.AdminEventRunning());
  EXPECT_TRUE(admin_->gameObject().activeSelf());
  EXPECT_TRUE(adminLabel_->enabled());
  EXPECT_TRUE(skipAdmin_->gameObject().activeSelf());
  EXPECT_EQ(music_->m_idleMusic, music_->m_baseIdleMusic);
  // The countdown starts over from 5 at the end of the run and may have lost one tick. Had it run
  // on during the event, it could not be this full.
  EXPECT_GE(admin_->GetRemaining(), 4) << "restarted only after the last round";
  EXPECT_LE(admin_->GetRemaining(), 5);
}

TEST_F(TB_RoundTest, TheMusicFollowsTheSideThePlayerLeavesTheLineTo) {
  MakeRound();
  Frames(1);
  EXPECT_TRUE(music_->IsIdling) << "the start idles";
  // The line is at z = -5, so 2 lies on the track's side and -9 on the side of the bases. The
  // player is moved before the exit is raised, since the side is judged from the position at that
  // moment.
  PlayerAt(2.0f);  // onto the track
  music_->OnTriggerExit(*playerCollider_);
  EXPECT_FALSE(music_->IsIdling);
  PlayerAt(-9.0f);  // back at the bases
  music_->OnTriggerExit(*playerCollider_);
  EXPECT_TRUE(music_->IsIdling);
  PlayerAt(2.0f);
  music_->OnTriggerExit(*playerCollider_);
  // A death alone does not change the music. The return to life switches it to idling, even though
  // the player still stands at z = 2 and no exit was raised.
  round_->OnPlayerDeathChanged(true);
  EXPECT_FALSE(music_->IsIdling);
  round_->OnPlayerDeathChanged(false);
  EXPECT_TRUE(music_->IsIdling) << "alive again at the bases";
}

TEST_F(TB_RoundTest, TheSpeedLevelCountIsSavedAndReadAtCreation) {
  TB_RoundController::SetSpeedLevelCount(7);
  EXPECT_EQ(frame::SaveStore::GetTsunamiSpeedLevel(), 7);
  // Clearing the static value leaves the save as the only source of the 7, so the round has to
  // have read it when it was created.
  TB_RoundController::SpeedLevelCount = 0;
  MakeRound();
  EXPECT_EQ(TB_RoundController::GetSpeedLevelCount(), 7);
}

}  // namespace
}  // namespace tsunami::testing
