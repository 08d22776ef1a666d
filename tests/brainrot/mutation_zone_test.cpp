// The mutation zone: who is rolled and when, what a roll changes, what the
// player's rolls play and save, and the length of a run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brainrot/mutation/mutation_zone.h"
#include "device/device_services.h"
#include "device/system/local_device_info.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/particle_system.h"
#include "frame/effects/particle_manager.h"
#include "frame/settings/game_settings.h"
#include "tests/brainrot/carry_fixture.h"
#include "tests/frame/trace_capture.h"

namespace brainrot::testing {
namespace {

// Both draws sit inside a band, not on its border: 90 falls in 81..100 and 60 in 51..80.
constexpr int kDiamondDraw = 90;  // r among 0..100: Default up to 50, Gold to 80, Diamond to 100
constexpr int kGoldDraw = 60;

// Drives the zone by calling its trigger handlers directly and stepping time, so a test decides
// exactly who is inside and for how long.
class MutationZoneTest : public CarryFixture {
 protected:
  // The carriers come first; the zone then gets one spawn location, which leaves 0 as the only
  // possible draw for the place.
  void MakeZone() {
    MakeCarriers();
    Build([&] {
      engine::GameObject& go = Create("MutationZone");
      collider_ = &go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetSize(engine::Vec3(6.0f, 3.0f, 6.0f));
        c.SetTrigger(true);
      });
      // Play on awake is off, so confetti seen playing later was started by a roll.
      auto& confetti = Create("Confetti")
                           .AddComponentWith<engine::ParticleSystem>(
                               [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
      confetti_ = &confetti;
      Create("Particles").AddComponentWith<frame::ParticleManager>([&](frame::ParticleManager& m) {
        m.m_confetti = &confetti;
      });
      zone_ = &go.AddComponentWith<MutationZone>([&](MutationZone& z) {
        z.Controller = manager_;
        z.m_collider = collider_;
        z.m_spawnLocations = {engine::Vec3(0.0f, 0.0f, 40.0f)};
      });
    });
  }
  // A brainrot of kind 0 at the level in the hero's hand (taken and received).
  Brainrot& InHand(int level) {
    BrainrotGear& gear = Ground(0, level);
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_TRUE(gear.Take(0));
    hero_.carrier->ReceiveAllStacked();
    EXPECT_EQ(hero_.carrier->GetEquipped(), &gear);
    return *gear.brainrot();
  }
  engine::Collider& Of(const Character& c) {
    return *c.object->GetComponent<engine::BoxCollider>();
  }
  // Starts the run and waits for the first round (announce 4 s).
  void StartRun() {
    zone_->StartRoutine(zone_->RunRounds());
    // The extra 0.05 s carries the clock just past the end of the announcement. A failed assertion
    // below leaves this helper only, not the calling test.
    StepSeconds(4.05f);
    ASSERT_TRUE(zone_->IsOn());
  }
  // Keeps the roll lines alone, so other game events in the trace cannot upset an exact
  // comparison.
  std::vector<std::string> Rolls(const frame::testing::TraceCapture& trace) const {
    std::vector<std::string> out;
    for (const std::string& line : trace.GameLines()) {
      if (line.rfind("game mutation_roll", 0) == 0) out.push_back(line);
    }
    return out;
  }

  MutationZone* zone_ = nullptr;
  engine::BoxCollider* collider_ = nullptr;
  engine::ParticleSystem* confetti_ = nullptr;
};

// Two ways to miss a roll: the hero holds a brainrot but leaves after 1 s, and the rival stays but
// has only a stack.
TEST_F(MutationZoneTest, AVisitWithinOneCycleAndAStackAloneAreNotRolled) {
  ScriptedRandom random;
  MakeZone();
  Brainrot& held = InHand(1);
  BrainrotGear& stacked = Ground(0, 2);
  ASSERT_TRUE(stacked.Take(1));  // the rival carries it on its back, nothing in hand
  StartRun();
  frame::testing::TraceCapture trace;
  zone_->OnTriggerEnter(Of(hero_));
  zone_->OnTriggerEnter(Of(rival_));
  StepSeconds(1.0f);
  zone_->OnTriggerExit(Of(hero_));
  StepSeconds(1.5f);  // a cycle ends
  EXPECT_TRUE(Rolls(trace).empty());
  EXPECT_EQ(held.MutationValue(), Brainrot_Mutation::Default);
  EXPECT_EQ(stacked.brainrot()->MutationValue(), Brainrot_Mutation::Default);
  // The hero's exit removed its entry, so the one left belongs to the rival.
  EXPECT_EQ(zone_->m_userList.size(), 1u) << "the rival stays listed";
}

TEST_F(MutationZoneTest, ThePlayersRollPlaysConfettiVibratesAndSavesItsHotBarRecord) {
  frame::GameSettings::VibrationOn = true;
  ScriptedRandom random;
  MakeZone();
  // This first brainrot takes hot-bar index 0, which pushes the tested one to index 1 and shows
  // that the save uses the index of the item in hand.
  InHand(0);
  Brainrot& held = InHand(3);  // hot-bar index 1
  const std::int64_t price = held.Price;
  // Queued before the run starts, since the place is drawn when the round opens, ahead of the
  // roll.
  random.Expect(0, 0, 1);  // the place
  StartRun();
  frame::testing::TraceCapture trace;
  zone_->OnTriggerEnter(Of(hero_));
  random.Expect(kDiamondDraw, 0, 101);
  StepSeconds(2.0f);
  EXPECT_EQ(held.MutationValue(), Brainrot_Mutation::Diamond);
  // Diamond multiplies the price by 2.5. The expectation repeats the float product and the cut to
  // a whole number, so rounding agrees.
  EXPECT_EQ(held.Price, static_cast<std::int64_t>(static_cast<float>(price) * 2.5f));
  EXPECT_EQ(Rolls(trace), (std::vector<std::string>{"game mutation_roll user=0 mutation=Diamond"}));
  EXPECT_TRUE(confetti_->isPlaying());
  EXPECT_EQ(device::DeviceServices::LocalSystem()->Vibrations(), std::vector<int>{50});
  const frame::BrainrotRecord saved = frame::SaveStore::LoadHeldBrainrotRecord(1);
  EXPECT_EQ(saved.mutation, static_cast<int>(Brainrot_Mutation::Diamond));
  // Level 3 tells this record from the level 0 brainrot at index 0.
  EXPECT_EQ(saved.level, 3);
}

TEST_F(MutationZoneTest, ARollToTheCurrentMutationChangesNothingAndSavesNothing) {
  ScriptedRandom random;
  MakeZone();
  Brainrot& held = InHand(2);
  manager_->ApplyMutation(held, Brainrot_Mutation::Gold);
  // Its sparkle draws random numbers every frame; the roll's draw is scripted.
  if (held.m_mutationEffect) held.m_mutationEffect->SetActive(false);
  // Read after Gold was applied, so the comparison catches a second multiplication.
  const std::int64_t price = held.Price;
  // Level 77 is a marker: the held brainrot has level 2, so any save to index 0 would replace it
  // visibly.
  frame::SaveStore::SaveHeldBrainrotRecord(0, 0, 0, 77, 0);  // what a save would overwrite
  StartRun();
  frame::testing::TraceCapture trace;
  zone_->OnTriggerEnter(Of(hero_));
  random.Expect(kGoldDraw, 0, 101);
  StepSeconds(2.0f);
  // The roll is still traced even though its result changes nothing.
  EXPECT_EQ(Rolls(trace), (std::vector<std::string>{"game mutation_roll user=0 mutation=Gold"}));
  EXPECT_EQ(held.MutationValue(), Brainrot_Mutation::Gold);
  EXPECT_EQ(held.Price, price);
  EXPECT_EQ(frame::SaveStore::LoadHeldBrainrotRecord(0).level, 77);
}

TEST_F(MutationZoneTest, ARunIsFourRoundsOfThirtySecondsAndAPauseAfterTheAnnouncement) {
  ScriptedRandom random;
  MakeZone();
  // Draws are queued in the order the run makes them, place then pause, once per round. Every
  // pause is scripted to 12 s, which fixes the total length.
  for (int round = 0; round < MutationZone::kRounds; ++round) {
    random.Expect(0, 0, 1);                                                   // the place
    random.Expect(12, MutationZone::kPauseMin, MutationZone::kPauseMax + 1);  // the pause
  }
  const engine::RoutineHandle run = zone_->StartRoutine(zone_->RunRounds());
  EXPECT_FALSE(zone_->IsOn());
  StepSeconds(4.05f);
  EXPECT_TRUE(zone_->IsOn());
  EXPECT_TRUE(collider_->enabled());
  EXPECT_EQ(zone_->transform().position(), engine::Vec3(0.0f, 0.0f, 40.0f));
  // Someone has to be listed for the empty list after the round to mean anything. The rival was
  // given nothing to hold, so it adds no roll to the scripted draws.
  zone_->OnTriggerEnter(Of(rival_));
  StepSeconds(30.0f);
  EXPECT_FALSE(zone_->IsOn()) << "off for the pause";
  EXPECT_FALSE(collider_->enabled());
  EXPECT_TRUE(zone_->m_userList.empty());
  // The clock now stands at 46.05 s, just after the second round opens at 4 + 30 + 12 = 46.
  StepSeconds(12.0f);
  EXPECT_TRUE(zone_->IsOn()) << "the second round";
  // 4 + 4 x (30 + 12) = 172 s in all.
  StepSeconds(172.0f - 4.05f - 42.0f - 0.5f);
  EXPECT_TRUE(run.IsRunning());
  StepSeconds(1.0f);
  EXPECT_FALSE(run.IsRunning());
}

}  // namespace
}  // namespace brainrot::testing
