/*
 * Checks that a trigger zone can keep track of the character motors inside it. The physics world
 * reports a capsule's collider, characterMotor() leads from it to the motor, and WalkInZone adds
 * that motor to its list or takes it out. The tests change the overlap by walking, switching the
 * capsule off, teleporting and destroying, then compare the list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/motor_fixture.h"

namespace engine::testing {
namespace {

// A walk-in zone that keeps the character motors inside it, found through
// the collider that touched it.
class WalkInZone : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    CharacterMotor* motor = other.characterMotor();
    // Colliders without a motor are passed over, and a motor already in the list is not added or
    // counted twice.
    if (!motor || std::find(inside.begin(), inside.end(), motor) != inside.end()) return;
    inside.push_back(motor);
    ++enters;
  }
  void OnTriggerExit(Collider& other) override {
    CharacterMotor* motor = other.characterMotor();
    // A null motor needs no check of its own: OnTriggerEnter stores none, so the search finds
    // nothing to erase.
    auto it = std::find(inside.begin(), inside.end(), motor);
    if (it != inside.end()) inside.erase(it);
  }
  // Kept in order of entry, which the tests rely on when they compare whole lists. The pointers
  // are not owned, so a motor has to leave the list through its exit event before it is gone.
  std::vector<CharacterMotor*> inside;
  int enters = 0;
};

class MotorTriggerTest : public MotorFixture {
 protected:
  void SetUp() override {
    MotorFixture::SetUp();
    Floor();
    // The zone spans x 4 to 6 and z -1 to 1, from the floor up to y 2.
    BoxCollider& zone = StaticBox("Zone", {5, 1, 0}, {2, 2, 2}, true);
    zone_ = &zone.gameObject().AddComponent<WalkInZone>();
  }
  WalkInZone* zone_ = nullptr;
};

TEST_F(MotorTriggerTest, MotorsWalkingInAndOutAreKept) {
  Character a = SpawnCharacter({0, 0, 0}, "A");
  Character b = SpawnCharacter({5, 0, 0}, "B");
  auto& log = a.go->AddComponent<ContactLog>();
  Steps(1);
  // b was spawned inside, and the first step reports it without b having crossed the edge.
  EXPECT_EQ(zone_->inside, std::vector<CharacterMotor*>{b.motor});
  // a walks up to b, which blocks it half inside the zone.
  a.state->move = {5, 0, 0};
  Steps(50);
  a.state->move = {0, 0, 0};
  // Two radii of 0.5 stop a at 5 - 1 = 4, so its centre is on the zone's edge and half of the
  // capsule is inside.
  EXPECT_NEAR(a.motor->transientPosition().x, 4.0f, 0.02f);
  EXPECT_EQ(zone_->inside, (std::vector<CharacterMotor*>{b.motor, a.motor}));
  EXPECT_EQ(log.Count("enter:Zone"), 1);
  // The capsule switched off (a death state does this) leaves the zone.
  a.motor->capsule()->SetEnabled(false);
  // No step has run here: switching the capsule off sends the exit at once. Coming back in does
  // need a step.
  EXPECT_EQ(zone_->inside, std::vector<CharacterMotor*>{b.motor});
  a.motor->capsule()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(zone_->inside.size(), 2u);
  // Teleported away, and destroyed.
  a.motor->SetPosition({20, 0, 0});
  Steps(1);
  EXPECT_EQ(zone_->inside, std::vector<CharacterMotor*>{b.motor});
  runtime().Destroy(*b.go);
  Steps(1);
  EXPECT_TRUE(zone_->inside.empty());
  // One exit came from the capsule being switched off and one from the teleport. Destroying b adds
  // none to a's log.
  EXPECT_EQ(log.Count("exit:Zone"), 2);
}

TEST_F(MotorTriggerTest, TheMotorsCapsuleResolvesBackToItsMotor) {
  Character c = SpawnCharacter({0, 0, 0});
  ASSERT_NE(c.motor->capsule(), nullptr);
  EXPECT_EQ(c.motor->capsule()->characterMotor(), c.motor);
  EXPECT_EQ(&c.motor->capsule()->gameObject(), c.go);
  EXPECT_FLOAT_EQ(c.motor->capsule()->radius(), c.motor->capsuleRadius());
  RaycastHit hit;
  // Starting at x -5, the ray meets the capsule at the origin before it could reach the zone at x
  // 4.
  ASSERT_TRUE(world().Raycast({-5, 1, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->characterMotor(), c.motor);
}

TEST_F(MotorTriggerTest, DisabledMotorStopsMovingButItsCapsuleStillCounts) {
  Character c = SpawnCharacter({0, 0, 0});
  c.state->move = {5, 0, 0};
  Steps(5);
  c.motor->SetEnabled(false);
  float x = c.motor->transientPosition().x;
  Steps(10);
  EXPECT_EQ(c.motor->transientPosition().x, x);
  c.go->transform().SetPosition({5, 0, 0});  // placed by hand while off
  Steps(1);
  // The capsule follows its transform even though the motor is off, so the zone still notices it.
  EXPECT_EQ(zone_->inside, std::vector<CharacterMotor*>{c.motor});
  c.motor->SetEnabled(true);
  Steps(1);
  // Once enabled, the motor goes on from where the transform was placed, not from where it had
  // stopped. The first step adds 5 * 0.02 = 0.1 to x 5.
  EXPECT_NEAR(c.motor->transientPosition().x, 5.0f + 5.0f * kStep, 0.01f);
}

}  // namespace
}  // namespace engine::testing
