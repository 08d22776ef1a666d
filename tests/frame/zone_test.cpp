#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/motor/character_motor.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "frame/constants/game_constants.h"
#include "frame/unlock/unlock_registry.h"
#include "frame/zone/player_trigger_zone.h"
#include "frame/zone/unlock_zone.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using engine::LogLevel;

constexpr float kStep = 0.02f;  // one physics step a frame
const glm::vec3 kInside(0, 0, 0);
const glm::vec3 kOutside(10, 0, 0);

class CountingZone : public PlayerTriggerZone {
 public:
  void OnPlayerEnter() override { ++enters; }
  void OnPlayerExit(engine::CharacterMotor& motor) override { exited.push_back(&motor); }
  int enters = 0;
  std::vector<engine::CharacterMotor*> exited;
};

class TestUnlockZone : public UnlockZone {};

class ZoneTest : public testing::FrameFixture {
 protected:
  // A trigger box of 4 x 4 x 4 around the origin with the zone T on it.
  template <typename T>
  T& MakeZone(const std::string& name = "Zone") {
    engine::GameObject& go = Create(name);
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.SetSize({4, 4, 4});
      b.SetTrigger(true);
    });
    return go.AddComponent<T>();
  }

  // A character standing still (no controller) at position.
  engine::CharacterMotor& MakeCharacter(const std::string& name, const glm::vec3& position,
                                        std::string tag = std::string(GameConstants::PlayerTag)) {
    engine::GameObject& go = Create(name);
    go.SetTag(std::move(tag));
    go.transform().SetPosition(position);
    return go.AddComponentWith<engine::CharacterMotor>(
        [](engine::CharacterMotor& m) { m.SetInterpolate(false); });
  }

  void Physics(int steps = 1) { Step(steps, kStep); }
};

TEST_F(ZoneTest, APlayerReactsOncePerStayAndAgainAfterLeaving) {
  CountingZone& zone = MakeZone<CountingZone>();
  engine::CharacterMotor& player = MakeCharacter("Player", kOutside);
  Physics();
  EXPECT_EQ(zone.enters, 0);

  player.SetPosition(kInside);
  Physics(30);
  EXPECT_EQ(zone.enters, 1);
  EXPECT_TRUE(zone.IsInside(player));

  player.SetPosition(kOutside);
  Physics();
  EXPECT_EQ(zone.exited, std::vector<engine::CharacterMotor*>{&player});
  EXPECT_FALSE(zone.IsInside(player));

  player.SetPosition(kInside);
  Physics(5);
  EXPECT_EQ(zone.enters, 2);
}

TEST_F(ZoneTest, OnlyTheTaggedCharacterMotorCounts) {
  CountingZone& zone = MakeZone<CountingZone>();
  MakeCharacter("Bot", kInside, "Untagged");
  // A tagged body that is not a character.
  engine::GameObject& crate = Create("Crate");
  crate.SetTag(std::string(GameConstants::PlayerTag));
  crate.AddComponent<engine::CapsuleCollider>();
  crate.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
  Physics(3);
  EXPECT_EQ(zone.enters, 0);
  EXPECT_EQ(zone.insideCount(), 0u);

  engine::CharacterMotor& player = MakeCharacter("Player", kInside);
  engine::CharacterMotor& second = MakeCharacter("Player2", {0.5f, 0, 1.5f});
  Physics(3);
  EXPECT_EQ(zone.enters, 2);  // each player's motor once
  EXPECT_TRUE(zone.IsInside(player));
  EXPECT_TRUE(zone.IsInside(second));
}

struct Leaving {
  const char* name;
  // Takes the character out of the zone; returns whether it still exists.
  std::function<bool(engine::Runtime&, engine::CharacterMotor&)> leave;
  friend void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }
};

class ZoneLeaveTest : public ZoneTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(ZoneLeaveTest, ACharacterThatLeavesThisWayIsForgottenAndCountsAgainLater) {
  CountingZone& zone = MakeZone<CountingZone>();
  engine::CharacterMotor& player = MakeCharacter("Player", kInside);
  Physics(2);
  ASSERT_EQ(zone.enters, 1);

  const bool exists = GetParam().leave(runtime(), player);
  Physics(2);
  EXPECT_EQ(zone.insideCount(), 0u);
  EXPECT_EQ(zone.exited.size(), 1u);

  if (exists) {
    // Back in the zone as it was before.
    player.gameObject().SetActive(true);
    player.capsule()->SetEnabled(true);
    player.SetPosition(kInside);
  } else {
    MakeCharacter("NewPlayer", kInside);
  }
  Physics(2);
  EXPECT_EQ(zone.enters, 2);
  EXPECT_EQ(zone.insideCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ZoneLeaveTest,
                         ::testing::Values(Leaving{"Deactivated",
                                                   [](engine::Runtime&, engine::CharacterMotor& m) {
                                                     m.gameObject().SetActive(false);
                                                     return true;
                                                   }},
                                           Leaving{"CapsuleDisabled",
                                                   [](engine::Runtime&, engine::CharacterMotor& m) {
                                                     m.capsule()->SetEnabled(false);
                                                     return true;
                                                   }},
                                           Leaving{
                                               "Destroyed",
                                               [](engine::Runtime& r, engine::CharacterMotor& m) {
                                                 r.Destroy(m.gameObject());
                                                 return false;
                                               }},
                                           Leaving{"Teleported",
                                                   [](engine::Runtime&, engine::CharacterMotor& m) {
                                                     m.SetPosition(kOutside);
                                                     return true;
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneTest, AZoneSwitchedOffForgetsWhoWasInsideAndCountsThemOnReturn) {
  CountingZone& zone = MakeZone<CountingZone>();
  engine::CharacterMotor& player = MakeCharacter("Player", kInside);
  Physics(2);
  ASSERT_EQ(zone.enters, 1);

  // Switched off while the player walks away and back: it saw neither.
  zone.gameObject().SetActive(false);
  player.SetPosition(kOutside);
  Physics(2);
  player.SetPosition(kInside);
  Physics(2);
  EXPECT_EQ(zone.insideCount(), 0u);
  zone.gameObject().SetActive(true);
  Physics(2);
  EXPECT_EQ(zone.enters, 2);
}

class UnlockZoneTest : public ZoneTest {
 protected:
  void SetUp() override {
    ZoneTest::SetUp();
    registry_.AddProgress({0, 2, {}});  // item 0: two advertisements
    registry_.AddProgress({0, 0, {}});  // item 1: none
    unlocked_ = registry_.Unlocked.Connect([this](int id) { unlockedIds_.push_back(id); });
  }
  TestUnlockZone& MakeStand(int id, bool paid) {
    TestUnlockZone& stand = MakeZone<TestUnlockZone>("Stand" + std::to_string(id));
    stand.SetId(id);
    registry_.Register(stand, paid);
    return stand;
  }
  // Walks the player out and back in.
  void Revisit(engine::CharacterMotor& player) {
    player.SetPosition(kOutside);
    Physics();
    player.SetPosition(kInside);
    Physics(3);
  }

  UnlockRegistry registry_;
  engine::ScopedConnection unlocked_;
  std::vector<int> unlockedIds_;
};

TEST_F(UnlockZoneTest, EachVisitCountsOneAdvertisementAndTheStandHidesOnceTheItemIsUnlocked) {
  TestUnlockZone& stand = MakeStand(0, /*paid=*/false);
  int tries = 0;
  engine::ScopedConnection counted =
      stand.TryUnlockAction().Connect([&](IUnlockView& v) { tries += &v == &stand; });
  engine::CharacterMotor& player = MakeCharacter("Player", kInside);
  Physics(10);  // one visit, however long
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(registry_.GetProgress(0)->current, 1);
  EXPECT_TRUE(stand.gameObject().activeSelf());

  Revisit(player);
  EXPECT_EQ(registry_.GetProgress(0)->current, 2);
  EXPECT_EQ(unlockedIds_, std::vector<int>{0});
  EXPECT_FALSE(stand.gameObject().activeSelf());
}

TEST_F(UnlockZoneTest, APaidStandUnlocksOnTheFirstVisitAndOneNeedingNothingHidesAtOnce) {
  TestUnlockZone& free = MakeStand(1, false);
  EXPECT_FALSE(free.gameObject().activeSelf());  // 0 of 0 when registered

  TestUnlockZone& paid = MakeStand(0, true);
  MakeCharacter("Player", kInside);
  Physics(3);
  EXPECT_EQ(unlockedIds_, std::vector<int>{0});
  EXPECT_EQ(registry_.GetProgress(0)->current, 2);
  EXPECT_FALSE(paid.gameObject().activeSelf());
}

TEST_F(UnlockZoneTest, ADestroyedStandLeavesTheRegistry) {
  TestUnlockZone& stand = MakeStand(0, false);
  ASSERT_EQ(registry_.GetProgress(0)->views.size(), 1u);
  runtime().Destroy(stand.gameObject());
  Physics();
  EXPECT_TRUE(registry_.GetProgress(0)->views.empty());
  registry_.Complete(0);  // nothing left to refresh
  EXPECT_EQ(unlockedIds_, std::vector<int>{0});
}

TEST_F(UnlockZoneTest, TheRingOfTheChosenTierIsTheOnlyOneShown) {
  std::vector<engine::GameObject*> rings;
  for (int i = 0; i < 2; ++i) {
    rings.push_back(&Create("Ring" + std::to_string(i)));
    rings.back()->SetActive(false);
  }
  TestUnlockZone& stand = MakeZone<TestUnlockZone>();
  for (engine::GameObject* ring : rings) stand.m_ringParticles.emplace_back(ring);

  stand.SetRingTier(0);
  EXPECT_TRUE(rings[0]->activeSelf());
  stand.SetRingTier(1);
  EXPECT_FALSE(rings[0]->activeSelf());
  EXPECT_TRUE(rings[1]->activeSelf());
  rings[1]->SetActive(false);
  stand.SetRingTier(1);  // the same tier: left alone
  EXPECT_FALSE(rings[1]->activeSelf());

  rings[1]->SetActive(true);
  stand.SetRingTier(5);
  EXPECT_FALSE(rings[1]->activeSelf());
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "no ring for tier 5"));
  EXPECT_EQ(stand.ringTier(), 5);
}

}  // namespace
}  // namespace frame
