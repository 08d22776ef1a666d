/*
 * Walks a character motor over flat ground, walls, ramps, ledges and a mesh in fixed steps, and
 * checks where it ends up and what it stands on. A typical test builds static boxes, spawns a
 * character, writes input such as move into its state, runs Steps() and then reads the motor's
 * transient position and grounding status. The state also gathers what the motor reports back,
 * such as movement hits and ground hits. Fifty steps make one second, so a move of 4 covers about
 * 4 units in Steps(50), and it stays in force until it is written again.
 */
#include <gtest/gtest.h>

#include "engine/physics/mesh_collider.h"
#include "tests/engine/motor_fixture.h"

namespace engine::testing {
namespace {

class MotorMovementTest : public MotorFixture {
 protected:
  // The base set-up runs before Floor(), so the floor joins a fixture that is ready for it, and
  // tests can spawn at y 0.
  void SetUp() override {
    MotorFixture::SetUp();
    Floor();
  }
};

TEST_F(MotorMovementTest, WalksOnFlatGroundAndStops) {
  Character c = SpawnCharacter({0, 0, 0});
  Steps(2);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  c.state->move = {5, 0, 0};
  Steps(50);  // one second
  // At 5 units per second a step covers 0.1, so the tolerance of 0.15 is one and a half steps of
  // travel.
  EXPECT_NEAR(c.motor->transientPosition().x, 5.0f, 0.15f);
  // The motor rests a skin width above the surface, which is why expected heights in these tests
  // add kSkinWidth to the top of the ground.
  EXPECT_NEAR(c.motor->transientPosition().y, CharacterMotor::kSkinWidth, 0.01f);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  EXPECT_EQ(c.motor->groundingStatus().groundCollider->gameObject().name(), "Floor");
  EXPECT_TRUE(c.state->movementHits.empty());  // walking along the floor hits nothing

  c.state->move = {0, 0, 0};
  Steps(1);
  // x is read after one step without input, so that step may still move the character. The 25
  // steps after it must show no drift.
  float x = c.motor->transientPosition().x;
  Steps(25);
  EXPECT_FLOAT_EQ(c.motor->transientPosition().x, x);
  EXPECT_EQ(c.motor->baseVelocity(), glm::vec3(0.0f));
  // Without interpolation the transform shows the physics pose.
  EXPECT_EQ(c.go->transform().position(), c.motor->transientPosition());
}

// A character moved to another layer after its capsule joined the world is
// found on that layer from the next step: queries and pairs see the new one.
TEST_F(MotorMovementTest, ACharacterMovedToAnotherLayerIsFoundOnIt) {
  Character hero = SpawnCharacter({0, 0, 0});
  Steps(1);
  const glm::vec3 from{-3, 1, 0};
  RaycastHit hit;
  // The ray must hit on layer 0 first, otherwise the miss on layer 0 after the change would prove
  // nothing.
  ASSERT_TRUE(world().Raycast(from, {1, 0, 0}, hit, 10.0f, LayerBit(0)));
  hero.go->SetLayer(9);
  Steps(1);
  EXPECT_FALSE(world().Raycast(from, {1, 0, 0}, hit, 10.0f, LayerBit(0)));
  ASSERT_TRUE(world().Raycast(from, {1, 0, 0}, hit, 10.0f, LayerBit(9)));
  EXPECT_EQ(hit.collider->characterMotor(), hero.motor);
  Steps(5);
  EXPECT_NEAR(hero.motor->transientPosition().y, 0.0f, 0.05f) << "it still stands on the floor";
}

TEST_F(MotorMovementTest, SlidesAlongAWall) {
  StaticBox("Wall", {0, 1, 2}, {40, 2, 1});  // its face at z = 1.5
  Character c = SpawnCharacter({0, 0, 0});
  // The diagonal walk meets the wall after about a quarter of a second. From then on z is held at
  // 1.5 - 0.5 = 1.0 less the skin, while x goes on towards 4.
  c.state->move = {4, 0, 4};
  Steps(50);
  glm::vec3 p = c.motor->transientPosition();
  EXPECT_NEAR(p.z, 1.5f - 0.5f - CharacterMotor::kSkinWidth, 0.02f);
  EXPECT_GT(p.x, 3.5f);  // kept the speed along the wall
  EXPECT_TRUE(c.motor->walled());
  ASSERT_FALSE(c.state->movementNormals.empty());
  // The normal points out of the wall, back at the character, so a wall on the +z side gives -1.
  EXPECT_NEAR(c.state->movementNormals.back().z, -1.0f, 1e-3f);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  // The flag is the current step's: walking away from the wall clears it.
  c.state->move = {4, 0, -4};
  Steps(2);
  EXPECT_FALSE(c.motor->walled());
}

TEST_F(MotorMovementTest, ClimbsSlopesUpToTheStableAngleOnly) {
  struct Case {
    float degrees;
    bool climbs;
  };
  // The angles bracket the default limit: 50 degrees must still count as stable ground and 70 must
  // not.
  for (Case k : {Case{30.0f, true}, Case{50.0f, true}, Case{70.0f, false}}) {
    BoxCollider& ramp = Ramp("Ramp", 2.0f, k.degrees);
    Character c = SpawnCharacter({0, 0, 0});
    c.state->move = {4, 0, 0};
    // 75 steps at 4 units per second are 6 units of travel, enough for the approach and the climb.
    Steps(75);
    float y = c.motor->transientPosition().y;
    if (k.climbs) {
      EXPECT_GT(y, 2.0f) << k.degrees;
      EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround) << k.degrees;
      // Height alone would not tell what carries the character, so the ground collider is compared
      // with this pass's ramp.
      EXPECT_EQ(c.motor->groundingStatus().groundCollider.Get(), &ramp) << k.degrees;
    } else {
      EXPECT_LT(y, 0.3f) << k.degrees;
      EXPECT_LT(c.motor->transientPosition().x, 2.5f) << k.degrees;
      EXPECT_TRUE(c.motor->walled()) << k.degrees;
    }
    // The next pass builds a ramp and a character in the same place, so both must be gone before
    // it starts, without a step in between.
    runtime().DestroyImmediate(*c.go);
    runtime().DestroyImmediate(ramp.gameObject());
  }
}

TEST_F(MotorMovementTest, MaxStableSlopeCanChangeAtRunTime) {
  Ramp("Ramp", 2.0f, 40.0f);
  Character c = SpawnCharacter({0, 0, 0});
  // A 40 degree ramp is within the default limit, as the 50 degree case above shows. Lowering the
  // limit to 30 is what blocks it, and raising it to 45 frees the same character with its input
  // unchanged.
  c.motor->SetMaxStableSlopeAngle(30.0f);
  c.state->move = {4, 0, 0};
  Steps(50);
  EXPECT_LT(c.motor->transientPosition().y, 0.3f);
  c.motor->SetMaxStableSlopeAngle(45.0f);
  Steps(50);
  EXPECT_GT(c.motor->transientPosition().y, 1.0f);
}

TEST_F(MotorMovementTest, StepsUpLedgesUpToTheStepHeight) {
  struct Case {
    float height;
    bool climbs;
  };
  for (Case k : {Case{0.2f, true}, Case{0.45f, true}, Case{0.8f, false}}) {
    // Centring the box at half its height puts its foot on the floor and its top at k.height. Its
    // near edge is at 5 - 2 = 3.
    BoxCollider& ledge = StaticBox("Ledge", {5, k.height * 0.5f, 0}, {4, k.height, 6});
    Character c = SpawnCharacter({0, 0, 0});
    c.state->move = {2, 0, 0};
    // Two seconds at 2 units per second would reach x 4, past the edge. A blocked capsule stops
    // near 3 - 0.5 = 2.5, hence the bound of 2.6 below.
    Steps(100);
    glm::vec3 p = c.motor->transientPosition();
    if (k.climbs) {
      EXPECT_NEAR(p.y, k.height + CharacterMotor::kSkinWidth, 0.02f) << k.height;
      EXPECT_GT(p.x, 3.5f) << k.height;
      EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround) << k.height;
      // Low edges are ridden over; higher ones need the step-up.
      if (k.height > 0.3f) {
        EXPECT_GT(c.state->steps, 0) << k.height;
      }
    } else {
      EXPECT_LT(p.y, 0.05f) << k.height;
      EXPECT_LT(p.x, 2.6f) << k.height;
      EXPECT_TRUE(c.motor->walled()) << k.height;
    }
    runtime().DestroyImmediate(*c.go);
    runtime().DestroyImmediate(ledge.gameObject());
  }
}

TEST_F(MotorMovementTest, StepHandlingOffStopsAtTheLedge) {
  StaticBox("Ledge", {5, 0.2f, 0}, {4, 0.4f, 6});
  Character c = SpawnCharacter({0, 0, 0});
  // The ledge is 0.4 high, less than the 0.45 climbed with step handling on, so the switch alone
  // explains the stop.
  c.motor->SetStepHandling(false);
  c.state->move = {2, 0, 0};
  Steps(100);
  EXPECT_LT(c.motor->transientPosition().y, 0.05f);
}

TEST_F(MotorMovementTest, JumpLeavesTheGroundAndLandsWithAGroundHit) {
  Character c = SpawnCharacter({0, 0, 0});
  Steps(2);
  c.state->jump = true;
  Steps(1);  // this step still found the ground, then jumped
  // Read after the jump step, because that step still had ground under it. The count can then grow
  // by exactly one, at the landing.
  int hitsBefore = c.state->groundHits;
  Steps(1);
  EXPECT_FALSE(c.motor->groundingStatus().foundAnyGround);
  EXPECT_GT(c.motor->transientPosition().y, 0.1f);
  float top = 0.0f;
  int airSteps = 0;
  // The limit of 200 ends the loop even if the character does not land. A jump at speed 10 under
  // gravity 30 lasts about 2 * 10 / 30 = 0.67 s, or 33 steps, well below the 60 allowed
  // afterwards.
  while (!c.motor->groundingStatus().isStableOnGround && airSteps < 200) {
    top = std::max(top, c.motor->transientPosition().y);
    Steps(1);
    ++airSteps;
  }
  EXPECT_NEAR(top, 10.0f * 10.0f / (2 * 30.0f), 0.25f);  // v^2 / 2g
  EXPECT_LT(airSteps, 60);
  EXPECT_EQ(c.state->groundHits, hitsBefore + 1);  // the landing step
  EXPECT_NEAR(c.motor->transientPosition().y, CharacterMotor::kSkinWidth, 0.01f);
}

TEST_F(MotorMovementTest, FallingOffALedgeSnapsDownSmallDropsOnly) {
  StaticBox("Plateau", {0, 0.15f, 0}, {4, 0.3f, 4});  // top at y 0.3, edge at x 2
  Character c = SpawnCharacter({0, 0.3f, 0});
  Steps(2);
  // 3 units in one second take the character from x 0 past the edge at x 2.
  c.state->move = {3, 0, 0};
  // Walking off a 0.3 drop the motor keeps to the ground (snapping).
  bool alwaysGrounded = true;
  // Grounding is gathered step by step, since a short fall would leave the same final height and
  // grounding as a snap.
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    alwaysGrounded = alwaysGrounded && c.motor->groundingStatus().isStableOnGround;
  }
  EXPECT_TRUE(alwaysGrounded);
  EXPECT_NEAR(c.motor->transientPosition().y, CharacterMotor::kSkinWidth, 0.01f);

  // Without snapping it rolls over the edge and falls.
  c.motor->SetPosition({0, 0.31f, 0});
  // The character is back on the plateau with its move still set, so the second run differs from
  // the first in the snapping switch.
  c.motor->SetGroundSnapping(false);
  Steps(2);
  bool leftGround = false;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    leftGround = leftGround || !c.motor->groundingStatus().isStableOnGround;
  }
  EXPECT_TRUE(leftGround);
  EXPECT_NEAR(c.motor->transientPosition().y, CharacterMotor::kSkinWidth, 0.01f);
}

TEST_F(MotorMovementTest, CanCollideWithFalseLetsItPassThrough) {
  BoxCollider& wall = StaticBox("Wall", {3, 1, 0}, {1, 2, 6});
  Character c = SpawnCharacter({0, 0, 0});
  // The wall spans x 2.5 to 3.5. Ending beyond 3.5 shows that the capsule went through it, and the
  // empty lists show that an ignored collider is not recorded as a hit either.
  c.state->ignored.push_back(&wall);
  c.state->move = {4, 0, 0};
  Steps(50);
  EXPECT_GT(c.motor->transientPosition().x, 3.5f);
  EXPECT_TRUE(c.state->movementHits.empty());
  EXPECT_TRUE(c.state->discrete.empty());
}

TEST_F(MotorMovementTest, LayersTheMatrixSeparatesDoNotBlock) {
  BoxCollider& wall = StaticBox("Wall", {3, 1, 0}, {1, 2, 6});
  wall.gameObject().SetLayer(5);
  Character c = SpawnCharacter({0, 0, 0});
  c.go->SetLayer(4);
  world().layers().IgnoreCollision(4, 5);
  c.state->move = {4, 0, 0};
  Steps(50);
  EXPECT_GT(c.motor->transientPosition().x, 3.5f);
  // Passing false lets the two layers collide again. The same walk from the origin now stops near
  // 2.5 - 0.5 = 2.0, which shows that the matrix made the difference and not the wall's placing.
  world().layers().IgnoreCollision(4, 5, false);
  c.motor->SetPosition({0, 0, 0});
  Steps(50);
  EXPECT_LT(c.motor->transientPosition().x, 2.5f);
}

TEST_F(MotorMovementTest, WalksOnATriangleMesh) {
  auto mesh = std::make_shared<MeshData>();
  // A 20 x 20 plate at y = 1, two triangles facing up.
  mesh->vertices = {{-10, 1, -10}, {10, 1, -10}, {10, 1, 10}, {-10, 1, 10}};
  // Winding decides which way a triangle faces. For 0, 2, 1 the edges (20, 0, 20) and (20, 0, 0)
  // have the cross product (0, 400, 0), which points up.
  mesh->indices = {0, 2, 1, 0, 3, 2};
  Create("Plate").AddComponentWith<MeshCollider>([&](MeshCollider& m) { m.SetMesh(mesh); });
  // Spawned 0.2 above the plate, so it has to land on the mesh. The fixture's floor is at y 0, so
  // a resting height near 1 can come only from the plate.
  Character c = SpawnCharacter({0, 1.2f, 0});
  Steps(20);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  EXPECT_NEAR(c.motor->transientPosition().y, 1.0f + CharacterMotor::kSkinWidth, 0.01f);
  c.state->move = {0, 0, 4};
  Steps(50);
  EXPECT_NEAR(c.motor->transientPosition().z, 4.0f, 0.15f);
  EXPECT_NEAR(c.motor->transientPosition().y, 1.0f + CharacterMotor::kSkinWidth, 0.01f);
}

TEST_F(MotorMovementTest, GroundSolvingOffLeavesTheCharacterAirborne) {
  Character c = SpawnCharacter({0, 0, 0});
  // Set before the first step, so no ground hit can have been counted. Collision against the floor
  // is separate and still holds the character up.
  c.motor->SetSolveGrounding(false);
  Steps(5);
  EXPECT_FALSE(c.motor->groundingStatus().foundAnyGround);
  EXPECT_EQ(c.state->groundHits, 0);
  // Still blocked by the floor.
  EXPECT_GT(c.motor->transientPosition().y, -0.01f);
}

TEST_F(MotorMovementTest, ShrunkCapsuleFitsUnderALowCeiling) {
  StaticBox("Ceiling", {4, 1.75f, 0}, {2, 1, 6});  // underside at 1.25
  Character c = SpawnCharacter({0, 0, 0});
  // The ceiling spans x 3 to 5. The capsule at its first height stops in front of it. At height 1
  // it has 0.25 to spare under 1.25, and another 3 units of travel bring it past x 5.
  c.state->move = {3, 0, 0};
  Steps(50);
  EXPECT_LT(c.motor->transientPosition().x, 3.0f);
  c.motor->SetCapsuleDimensions(0.5f, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(c.motor->capsule()->height(), 1.0f);
  Steps(50);
  EXPECT_GT(c.motor->transientPosition().x, 5.0f);
}

TEST_F(MotorMovementTest, DirectionTangentToSurfaceKeepsTheHeading) {
  Character c = SpawnCharacter({0, 0, 0});
  glm::vec3 n = glm::normalize(glm::vec3(-1, 1, 0));  // a 45 degree slope rising along +x
  // The expected result is about (0.71, 0.71, 0). The opposite tangent is also perpendicular to n,
  // so the signs of x and y are checked to show that the heading was kept uphill.
  glm::vec3 t = c.motor->GetDirectionTangentToSurface({1, 0, 0}, n);
  EXPECT_NEAR(glm::length(t), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(t, n), 0.0f, 1e-5f);
  EXPECT_GT(t.x, 0.0f);
  EXPECT_GT(t.y, 0.0f);
}

TEST_F(MotorMovementTest, CharactersBlockEachOther) {
  Character a = SpawnCharacter({0, 0, 0}, "A");
  Character b = SpawnCharacter({3, 0, 0}, "B");
  a.state->move = {3, 0, 0};
  Steps(50);
  // Two radii of 0.5 keep the centres 1 apart, so a stops at 3 - 1 = 2 less the skin, and b must
  // not be pushed.
  EXPECT_NEAR(a.motor->transientPosition().x, 2.0f - CharacterMotor::kSkinWidth, 0.03f);
  EXPECT_NEAR(b.motor->transientPosition().x, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
