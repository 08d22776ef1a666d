// Belts, wind zones, hover fans and jump pads pushing a template character.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/forces/big_fan_receive.h"
#include "gameplay/forces/conveyor_receive.h"
#include "gameplay/forces/fan_receive.h"
#include "gameplay/forces/force_markers.h"
#include "gameplay/forces/force_push.h"
#include "gameplay/forces/jump_force_receive.h"
#include "gameplay/forces/texture_scroller.h"
#include "gameplay/hooks/school_escape_hooks.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "template/parkour/parkour_death_event.h"
#include "tests/gameplay/forces_fixture.h"

namespace gameplay::testing {
namespace {

// The direction is normalised first, then rotated, then scaled. For local {0, 0, 5} at speed 2
// that is {0, 0, 1}, then {1, 0, 0}, then {2, 0, 0}. A direction too short to normalise must give
// zero rather than a division by a tiny length.
TEST_F(ForcesFixture, PushIsTheNormalisedLocalDirectionTurnedIntoWorldSpaceTimesTheSpeed) {
  auto& turned = Create("Turned");
  // A quarter turn about the up axis takes local +z to world +x and leaves y unchanged.
  turned.transform().SetRotation(engine::AngleAxis(90.0f, engine::Vec3Up));
  struct Case {
    Vec3 local;
    float speed;
    Vec3 expected;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 1.0f}, 3.0f, {3.0f, 0.0f, 0.0f}},   // forward turned to +x
      {{0.0f, 0.0f, 5.0f}, 2.0f, {2.0f, 0.0f, 0.0f}},   // length does not scale
      {{0.0f, 1.0f, 0.0f}, 4.0f, {0.0f, 4.0f, 0.0f}},   // up stays up
      {{0.0f, 0.0f, 0.0f}, 3.0f, {0.0f, 0.0f, 0.0f}},   // no direction
      {{1e-6f, 0.0f, 0.0f}, 3.0f, {0.0f, 0.0f, 0.0f}},  // shorter than 1e-5
  };
  for (const Case& c : cases) {
    const Vec3 push = ForcePush(turned.transform(), c.local, c.speed);
    EXPECT_NEAR(push.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(push.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(push.z, c.expected.z, 1e-5f);
  }
}

TEST_F(ForcesFixture, ABeltCarriesTheCharacterStandingOnItAndNobodyBesideIt) {
  // A raised belt strip along z, running toward -z in world space (its
  // object is turned half round).
  auto& belt = Box("Belt", {0.0f, 0.05f, 0.0f}, {3.0f, 0.1f, 20.0f});
  belt.transform().SetRotation(engine::AngleAxis(180.0f, engine::Vec3Up));
  belt.gameObject().AddComponent<ConveyorSurface>().Speed = 3.0f;

  // The belt is 0.1 high and centred at 0.05, so its top is at y = 0.1, where this character
  // starts. It reaches only 1.5 to each side, so the one at x = 6 stands on the floor.
  const tmpl::TemplateCharacter onBelt = Spawn({0.0f, 0.1f, 0.0f});
  const tmpl::TemplateCharacter beside = Spawn({6.0f, 0.0f, 0.0f});
  onBelt.object->AddComponent<ConveyorReceive>();
  // Both characters carry the receiver, so the second one stays still because of where it stands
  // and not because it lacks the component.
  beside.object->AddComponent<ConveyorReceive>();
  // Ten steps let both characters settle before the start positions are taken; the 50 steps after
  // that are the measured second.
  Steps(10);
  const Vec3 startOn = onBelt.motor->transientPosition();
  const Vec3 startBeside = beside.motor->transientPosition();
  Steps(50);

  const Vec3 movedOn = onBelt.motor->transientPosition() - startOn;
  // The bound is for direction with a small minimum, 5 cm, and not for the belt's full 3 m/s. The
  // check on x below rules out sideways drift.
  EXPECT_LT(movedOn.z, -0.05f);
  EXPECT_NEAR(movedOn.x, 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(beside.motor->transientPosition() - startBeside), 0.0f, 1e-4f);
}

// The wind zones sit far away; the receiver's trigger hooks are called by
// hand so that the set holds exactly what each case says.
class WindTest : public ForcesFixture {
 protected:
  WindZone& Zone(const std::string& name, float speed, bool affectGround = true,
                 bool affectAir = true) {
    // The floor ends at 30 on each axis, so a zone at 40 is never touched by a character near the
    // centre, and physics adds no trigger events of its own.
    engine::BoxCollider& box = Box(name, {40.0f, 5.0f, 40.0f}, {1.0f, 1.0f, 1.0f}, true);
    auto& zone = box.gameObject().AddComponent<WindZone>();
    zone.LocalDirection = {1.0f, 0.0f, 0.0f};
    zone.Speed = speed;
    zone.affectGround = affectGround;
    zone.affectAir = affectAir;
    // The trigger hooks take a collider while the tests hold zones, so the pairing is remembered
    // here. Enter and Exit therefore need a zone that was made by this method.
    colliders_[&zone] = &box;
    return zone;
  }
  void Enter(FanReceive& fan, WindZone& zone) { fan.OnTriggerEnter(*colliders_[&zone]); }
  void Exit(FanReceive& fan, WindZone& zone) { fan.OnTriggerExit(*colliders_[&zone]); }
  // Planar speed along x after a second of frames.
  float SpeedAfterASecond(const tmpl::TemplateCharacter& c) {
    // 50 steps of 0.02 s make one second, enough for the speed to settle after the set of zones
    // has changed.
    Steps(50);
    return c.motor->baseVelocity().x;
  }
  std::map<WindZone*, engine::BoxCollider*> colliders_;
};

// The four readings follow the set through A, A and B, A again, and empty. They are compared with
// the first reading rather than with the zone's speed of 3, so the test does not depend on how
// much of the push the character's own movement damps.
TEST_F(WindTest, OverlappingZonesAddTheirPushesAndLeavingOneKeepsTheOther) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& fan = c.object->AddComponent<FanReceive>();
  WindZone& a = Zone("A", 3.0f);
  WindZone& b = Zone("B", 3.0f);
  Steps(5);

  Enter(fan, a);
  const float one = SpeedAfterASecond(c);
  Enter(fan, b);
  Enter(fan, b);  // a second enter of the same zone does not count twice
  const float two = SpeedAfterASecond(c);
  Exit(fan, b);
  const float back = SpeedAfterASecond(c);
  Exit(fan, a);
  const float none = SpeedAfterASecond(c);

  EXPECT_GT(one, 0.05f);
  // With two equal zones the speed doubles, within 2 % of one zone's speed. Counting B twice would
  // give about three times that speed instead.
  EXPECT_NEAR(two, 2.0f * one, 0.02f * one);
  EXPECT_NEAR(back, one, 0.02f * one);
  EXPECT_NEAR(none, 0.0f, 1e-3f);
  EXPECT_TRUE(fan.zones().empty());
}

TEST_F(WindTest, AZoneThatSparesTheAirStopsPushingAtTakeOff) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& fan = c.object->AddComponent<FanReceive>();
  WindZone& groundOnly = Zone("GroundOnly", 3.0f, true, false);
  Steps(5);
  Enter(fan, groundOnly);
  Steps(20);
  // The zone must have pushed on the ground first; otherwise the airborne check at the end would
  // pass without showing anything.
  ASSERT_GT(c.motor->baseVelocity().x, 0.05f);

  // Take off straight up, keeping the planar speed the belt gave.
  const Vec3 v = c.motor->baseVelocity();
  c.motor->ForceUnground(0.1f);
  // Only the vertical speed is replaced. The planar part is kept, so a push that goes on in the
  // air would show as a further gain in x.
  c.motor->SetBaseVelocity({v.x, 8.0f, v.z});
  Steps(1);
  ASSERT_FALSE(c.motor->groundingStatus().isStableOnGround);
  // Read one step after take-off, when the character is already airborne, so that the last push on
  // the ground is not counted as a gain.
  const float atTakeOff = c.motor->baseVelocity().x;
  Steps(10);
  ASSERT_FALSE(c.motor->groundingStatus().foundAnyGround);
  // Only an upper bound: the planar speed may fall in the air, but it must not grow.
  EXPECT_LE(c.motor->baseVelocity().x, atTakeOff + 1e-4f);
}

TEST_F(WindTest, AnAirZonePushesAnAirborneCharacter) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& fan = c.object->AddComponent<FanReceive>();
  WindZone& airOnly = Zone("AirOnly", 3.0f, false, true);
  Steps(5);
  Enter(fan, airOnly);
  Steps(20);
  EXPECT_NEAR(c.motor->baseVelocity().x, 0.0f, 1e-4f);  // grounded: spared

  c.motor->ForceUnground(0.1f);
  // The planar speed starts at zero, so whatever x speed appears in the next ten steps comes from
  // the zone.
  c.motor->SetBaseVelocity({0.0f, 8.0f, 0.0f});
  Steps(10);
  EXPECT_GT(c.motor->baseVelocity().x, 0.1f);
}

TEST_F(WindTest, ADeathClearsTheZones) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& death = c.object->AddComponent<tmpl::Parkour_DeathEvent>();
  auto& participant = c.object->AddComponent<tmpl::CheckpointParticipant>();
  auto& fan = c.object->AddComponent<FanReceive>();
  WindZone& a = Zone("A", 3.0f);
  Steps(2);
  Enter(fan, a);
  // The set must hold the zone before the event is raised, or finding it empty afterwards would
  // show nothing.
  ASSERT_EQ(fan.zones().size(), 1u);
  // The event is raised by hand on the character's own death component; the character is not
  // actually killed or moved.
  death.OnDeath.Raise(participant);
  EXPECT_TRUE(fan.zones().empty());
}

class HoverTest : public ForcesFixture {
 protected:
  // The slot is static and outlives a test, so it is emptied here, before the base fixture tears
  // down the objects it may refer to.
  void TearDown() override {
    SchoolEscapeSlot::Clear();
    ForcesFixture::TearDown();
  }
  // Placed beyond the floor like the wind zones, so that the zone count changes only when a test
  // calls the hooks itself.
  engine::BoxCollider& HoverZone(const std::string& name) {
    engine::BoxCollider& box = Box(name, {40.0f, 5.0f, 40.0f}, {1.0f, 1.0f, 1.0f}, true);
    box.gameObject().AddComponent<SchoolEscape_FanHoverZone>();
    return box;
  }
};

TEST_F(HoverTest, TheFanLiftsToTheHoverHeightThenBobsWithinTheOscillation) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& hover = c.object->AddComponent<BigFanReceive>();
  engine::BoxCollider& zone = HoverZone("Fan");
  Steps(5);
  // Read before entering, because the target height is measured from where the character is at
  // that moment: its start plus 8.
  const float startY = c.motor->transientPosition().y;

  hover.OnTriggerEnter(zone);
  // Gravity is zeroed on entering, so that the hover alone decides the vertical speed.
  EXPECT_EQ(c.normal->Gravity.y, 0.0f);
  EXPECT_NEAR(hover.targetHeight(), startY + 8.0f, 1e-4f);
  Steps(5);
  EXPECT_NEAR(c.motor->baseVelocity().y, 12.0f, 1e-4f);  // lifting

  // 8 m at 12 m/s take about 0.67 s, or 34 steps. Together with the 5 above, 105 steps leave ample
  // time to arrive and start bobbing.
  Steps(100);  // 8 m at 12 m/s, then settle
  const float target = hover.targetHeight();
  // Both start beyond any height reached here, so the first sample replaces them.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    const float y = c.motor->transientPosition().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    // Checked on each of the 150 steps, so that one faster step, such as a renewed lift at 12 m/s,
    // would fail even if the heights stayed in range.
    EXPECT_LE(std::abs(c.motor->baseVelocity().y), 0.3f + 1e-3f);
  }
  EXPECT_GT(lowest, target - 1.0f);
  EXPECT_LT(highest, target + 1.0f);
  // Without this lower bound, a character standing perfectly still at the target would pass the
  // checks above.
  EXPECT_GT(highest - lowest, 0.01f);  // it bobs
}

TEST_F(HoverTest, TwoZonesCountAndOnlyLeavingTheLastRestoresGravity) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& hover = c.object->AddComponent<BigFanReceive>();
  engine::BoxCollider& first = HoverZone("First");
  engine::BoxCollider& second = HoverZone("Second");
  Steps(5);
  // Taken before the first zone is entered, since entering sets the gravity to zero.
  const float gravity = c.normal->Gravity.y;

  hover.OnTriggerEnter(first);
  const float target = hover.targetHeight();
  // At 12 m/s ten steps raise the character by about 2.4 m, so a target measured anew on entering
  // the second zone would clearly differ from the first.
  Steps(10);
  hover.OnTriggerEnter(second);
  EXPECT_EQ(hover.zoneCount(), 2);
  EXPECT_EQ(hover.targetHeight(), target);  // set by the first zone only
  EXPECT_EQ(hover.currentZone(), second.gameObject().GetComponent<SchoolEscape_FanHoverZone>());

  // The zones are left in the order they were entered, so gravity must wait for the count to reach
  // zero and not for the first zone to be left.
  hover.OnTriggerExit(first);
  EXPECT_EQ(hover.zoneCount(), 1);
  EXPECT_EQ(c.normal->Gravity.y, 0.0f);
  hover.OnTriggerExit(second);
  EXPECT_EQ(hover.zoneCount(), 0);
  EXPECT_EQ(hover.currentZone(), nullptr);
  EXPECT_EQ(c.normal->Gravity.y, gravity);
  hover.OnTriggerExit(second);  // never below zero
  EXPECT_EQ(hover.zoneCount(), 0);
}

TEST_F(HoverTest, APlayerDeathResetsTheHoverOnlyWhereTheSchoolEscapeSlotIsFilled) {
  for (const bool filled : {true, false}) {
    SCOPED_TRACE(filled ? "slot filled" : "slot empty");
    auto& managerObject = Create("Checkpoints");
    auto& manager = managerObject.AddComponent<tmpl::Parkour_CheckpointManager>();
    // A manager exists in both passes and raises the same event; only the slot differs, so the
    // result shows that the hover depends on the slot.
    if (filled) SchoolEscapeSlot::Fill(&manager);
    const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
    auto& hover = c.object->AddComponent<BigFanReceive>();
    engine::BoxCollider& zone = HoverZone("Fan");
    Steps(2);
    hover.OnTriggerEnter(zone);

    manager.OnPlayerDied.Raise();
    EXPECT_EQ(hover.zoneCount(), filled ? 0 : 1);
    // With the slot filled, the gravity saved on entering is put back; with it empty, the hover
    // goes on and gravity stays at zero.
    EXPECT_EQ(c.normal->Gravity.y, filled ? hover.savedGravityY() : 0.0f);
    // Emptied at the end of the pass, so that the second one really runs without a manager in the
    // slot.
    SchoolEscapeSlot::Clear();
  }
}

TEST_F(HoverTest, TheSlotReadsAsEmptyOnceItsManagerIsDestroyed) {
  auto& managerObject = Create("Checkpoints");
  SchoolEscapeSlot::Fill(&managerObject.AddComponent<tmpl::Parkour_CheckpointManager>());
  ASSERT_NE(SchoolEscapeSlot::cpManager(), nullptr);
  // Clear is not called: the slot has to notice by itself that the manager it was given no longer
  // exists.
  runtime().Destroy(managerObject);
  Steps(1);
  EXPECT_EQ(SchoolEscapeSlot::cpManager(), nullptr);
}

class JumpPadTest : public ForcesFixture {
 protected:
  // Steps until the character has left the ground and found it again.
  void UntilLanded(const tmpl::TemplateCharacter& c) {
    // One counter spans both waits: up to 20 steps to leave the ground, then on until step 400,
    // which is 8 s, before the landing counts as missed.
    int i = 0;
    while (c.motor->groundingStatus().foundAnyGround && i++ < 20) Steps(1);
    while (!c.motor->groundingStatus().foundAnyGround && i++ < 400) Steps(1);
    ASSERT_LT(i, 400);
    // One more step after the ground is found, before the callers read the speeds that landing
    // restores.
    Steps(1);
  }
};

TEST_F(JumpPadTest, ALaunchMultipliesTheJumpAndAirSpeedsUntilTheCharacterLands) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& jump = c.object->AddComponent<JumpForceReceive>();
  Steps(5);
  // Both speeds are read before the launch, since the launch overwrites them in place.
  const float jumpUp = c.normal->JumpUpSpeed;
  const float air = c.normal->MaxAirMoveSpeed;

  jump.Launch(1.75f);
  EXPECT_FLOAT_EQ(c.normal->JumpUpSpeed, 1.75f * jumpUp);
  EXPECT_FLOAT_EQ(c.normal->MaxAirMoveSpeed, 1.75f * air);
  // No step lies between the launch and this check, so Launch itself sets the upward speed, using
  // the raised jump speed.
  EXPECT_FLOAT_EQ(c.motor->baseVelocity().y, 1.75f * jumpUp);
  Steps(10);
  EXPECT_GT(c.motor->transientPosition().y, 1.0f);

  UntilLanded(c);
  EXPECT_FALSE(jump.launching());
  EXPECT_FLOAT_EQ(c.normal->JumpUpSpeed, jumpUp);
  EXPECT_FLOAT_EQ(c.normal->MaxAirMoveSpeed, air);
}

TEST_F(JumpPadTest, ASecondPadMidAirRestartsFromTheBaseSpeeds) {
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& jump = c.object->AddComponent<JumpForceReceive>();
  Steps(5);
  const float jumpUp = c.normal->JumpUpSpeed;
  jump.Launch(1.75f);
  Steps(10);
  // The character is still in the air, so the jump speed is already multiplied. Building on it
  // would give 1.75 x 1.75 = 3.0625 times the base; the expected factor stays 1.75.
  jump.Launch(1.75f);
  EXPECT_FLOAT_EQ(c.normal->JumpUpSpeed, 1.75f * jumpUp);  // not 1.75 squared
  UntilLanded(c);
  // The second launch must also not take the raised speed for the one to restore on landing.
  EXPECT_FLOAT_EQ(c.normal->JumpUpSpeed, jumpUp);
}

TEST_F(JumpPadTest, ABuffActiveAtTakeOffIsKeptThroughTheLaunchAndAfterIt) {
  // The receiver was made with the plain jump; a buff raises it later.
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& jump = c.object->AddComponent<JumpForceReceive>();
  Steps(5);
  // Set after the receiver was added, so the launch must read its base at take-off: 15 x 2 = 30 in
  // the air, then back to 15. A base kept from creation would lose the buff.
  c.normal->JumpUpSpeed = 15.0f;

  jump.Launch(2.0f);
  EXPECT_FLOAT_EQ(c.normal->JumpUpSpeed, 30.0f);
  UntilLanded(c);
  EXPECT_FLOAT_EQ(c.normal->JumpUpSpeed, 15.0f);
}

TEST_F(JumpPadTest, TouchingAPadLaunchesTheCharacter) {
  // A trigger from y = 0 to 0.5 around the spawn point, so the character overlaps it from the
  // start. Unlike the hover and wind tests, contact comes from physics here.
  engine::BoxCollider& pad = Box("Pad", {0.0f, 0.25f, 0.0f}, {2.0f, 0.5f, 2.0f}, true);
  pad.gameObject().AddComponent<JumpObject>().multipleAirSpeed = 1.5f;
  const tmpl::TemplateCharacter c = Spawn({0.0f, 0.0f, 0.0f});
  auto& jump = c.object->AddComponent<JumpForceReceive>();
  // Read before any step is run, while the pad cannot yet have raised it.
  const float jumpUp = c.normal->JumpUpSpeed;
  Steps(3);
  EXPECT_TRUE(jump.launching());
  EXPECT_FLOAT_EQ(c.normal->JumpUpSpeed, 1.5f * jumpUp);
}

TEST_F(ForcesFixture, TheScrollerMovesTheMainTextureAlongUWithTime) {
  auto& arrow = Create("Arrow");
  auto& renderer = arrow.AddComponent<engine::MeshRenderer>();
  arrow.AddComponent<TextureScroller>().scrollSpeed = 0.5f;
  Steps(50);
  const engine::Vec2 offset = renderer.material().mainTextureOffset();
  // The expected value uses the engine's clock and not a count of steps. At time 1.0, for example,
  // a scroll speed of 0.5 gives an offset of 0.5.
  EXPECT_NEAR(offset.x, engine::Time::time() * 0.5f, 1e-5f);
  EXPECT_EQ(offset.y, 0.0f);
}

}  // namespace
}  // namespace gameplay::testing
