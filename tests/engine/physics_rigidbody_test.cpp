/*
 * Runs rigid bodies through the physics world in fixed steps and checks what the body and its
 * transform report afterwards. Each test builds its own scene with the fixture's helpers, applies
 * a push, a move or a setting, and calls Steps to let the simulation act on it. Results of the
 * solver are mostly compared with a tolerance; exact comparison is kept for values that nothing
 * may change. Fifty steps make one second, so a step lasts 0.02 s.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics_fixture.h"

namespace engine::testing {
namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, DynamicBoxFallsOntoTheFloorAndComesToRest) {
  Floor();
  Rigidbody& box = DynamicBox("Box", {0, 5, 0});
  Steps(150);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box.position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(box.velocity()), 0.05f);
}

TEST_F(RigidbodyTest, WithoutGravityABodyKeepsItsVelocity) {
  Rigidbody& box = DynamicBox("Box", {0, 5, 0});
  box.SetUseGravity(false);
  box.SetVelocity({2, 0, 0});
  Steps(50);  // one second
  EXPECT_NEAR(box.transform().position().x, 2.0f, 0.01f);
  EXPECT_NEAR(box.transform().position().y, 5.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceImpulseAndVelocityChangeScaleAsTheyShould) {
  struct Case {
    ForceMode mode;
    float mass;
    float expectedSpeed;  // after one physics step with a push of 10 along x
  };
  // The push is 10 on a mass of 2. A force acts over time, so one 0.02 s step gives 10 / 2 * 0.02
  // = 0.1; an impulse gives 10 / 2 = 5 at once; a velocity change ignores the mass and gives 10.
  const Case cases[] = {
      {ForceMode::Force, 2.0f, 10.0f / 2.0f * kStep},
      {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 2.0f, 10.0f},
  };
  for (const Case& c : cases) {
    Rigidbody& box = DynamicBox("Box", {0, 5, 0}, glm::vec3(1.0f), c.mass);
    box.SetUseGravity(false);
    box.AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(box.velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
    // The next case puts its box in the same place, so this one must leave the world first; two
    // overlapping boxes would be pushed apart and spoil the measured speed.
    runtime().Destroy(box.gameObject());
    Steps(1);
  }
}

TEST_F(RigidbodyTest, FrozenRotationIgnoresTorque) {
  Rigidbody& free = DynamicBox("Free", {0, 5, 0});
  Rigidbody& frozen = DynamicBox("Frozen", {5, 5, 0});
  for (Rigidbody* b : {&free, &frozen}) {
    b->SetUseGravity(false);
    b->AddTorque({0, 5, 0}, ForceMode::Impulse);
  }
  // The body has already taken one impulse when the freeze comes, so the exact zero below requires
  // the earlier spin to be dropped as well as the later torque refused.
  frozen.SetConstraints(kFreezeRotation);
  frozen.AddTorque({0, 5, 0}, ForceMode::Impulse);
  Steps(10);
  EXPECT_GT(std::abs(free.angularVelocity().y), 1.0f);
  EXPECT_EQ(frozen.angularVelocity().y, 0.0f);
  EXPECT_NEAR(glm::angle(frozen.transform().rotation()), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
  Floor();
  Rigidbody& box = DynamicBox("Box", {0, 0.5f, 0});
  Steps(5);
  box.transform().SetPosition({10, 3, 0});
  Steps(1);
  EXPECT_NEAR(box.position().x, 10.0f, 1e-3f);
  EXPECT_LT(box.position().y, 3.0f);  // and falls from there
  EXPECT_GT(box.position().y, 2.9f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
  Floor();
  Rigidbody& pusher = DynamicBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  pusher.SetKinematic(true);
  Rigidbody& box = DynamicBox("Box", {0, 0.5f, 0});
  Steps(10);
  for (int i = 0; i < 100; ++i) {
    // 100 moves of 0.05 carry the pusher from -3 to 2. With unit boxes its front face ends at 2.5,
    // so a box kept ahead has its centre near 3.
    pusher.transform().Translate({0.05f, 0, 0}, true);
    Steps(1);
  }
  EXPECT_NEAR(pusher.position().x, 2.0f, 1e-3f);
  EXPECT_GT(box.position().x, 2.4f);  // pushed ahead of the pusher
}

TEST_F(RigidbodyTest, BodiesFallAsleepAndWakeWhenPushed) {
  Floor();
  Rigidbody& box = DynamicBox("Box", {0, 0.5f, 0});
  Steps(200);  // four seconds at rest
  EXPECT_TRUE(box.IsSleeping());
  box.AddForce({0, 5, 0}, ForceMode::VelocityChange);
  // Read before any step: the push itself has to wake the body.
  EXPECT_FALSE(box.IsSleeping());
  Steps(5);
  EXPECT_GT(box.position().y, 0.6f);
  box.Sleep();
  EXPECT_TRUE(box.IsSleeping());
}

TEST_F(RigidbodyTest, CollisionEventsCarryContactsAndEndWhenTheBodyLeaves) {
  BoxCollider& floor = Floor();
  auto& floorLog = floor.gameObject().AddComponent<ContactLog>();
  Rigidbody& box = DynamicBox("Box", {0, 2, 0});
  auto& boxLog = box.gameObject().AddComponent<ContactLog>();
  Steps(60);
  // The box has landed and lain there for several steps, so a count of one shows that enter is
  // raised when contact begins, not on each step.
  ASSERT_EQ(boxLog.Count("center:Floor"), 1);
  EXPECT_EQ(floorLog.Count("center:Box"), 1);
  ASSERT_FALSE(boxLog.lastCollision.contacts.empty());
  // Seen from the box, the floor pushes up.
  EXPECT_GT(boxLog.lastCollision.contacts[0].normal.y, 0.9f);
  EXPECT_NEAR(boxLog.lastCollision.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_EQ(boxLog.lastCollision.gameObject, &floor.gameObject());

  box.SetVelocity({0, 8, 0});
  Steps(10);
  EXPECT_EQ(boxLog.Count("cexit:Floor"), 1);
  EXPECT_EQ(floorLog.Count("cexit:Box"), 1);
}

TEST_F(RigidbodyTest, CollidersOnChildObjectsBecomePartOfTheBody) {
  Floor();
  GameObject& root = Create("Dumbbell");
  root.transform().SetPosition({0, 3, 0});
  for (float x : {-1.0f, 1.0f}) {
    GameObject& end = Create("End", &root.transform());
    end.transform().SetLocalPosition({x, 0, 0});
    end.AddComponentWith<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.5f); });
  }
  // The body comes after the colliders here, so it must gather those already present on its
  // children.
  Rigidbody& body = root.AddComponent<Rigidbody>();
  EXPECT_EQ(body.colliders().size(), 2u);
  Steps(150);
  // Rests on both spheres: centre half a unit above the floor, level.
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(root.transform().GetChild(0)->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(root.transform().GetChild(1)->position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, SwitchingOffTheBodyLeavesItsCollidersAsStaticScenery) {
  Rigidbody& body = DynamicBox("Crate", {0, 3, 0});
  Steps(5);
  body.SetEnabled(false);
  float y = body.transform().position().y;
  Steps(20);
  EXPECT_EQ(body.transform().position().y, y);
  RaycastHit hit;
  // No floor exists here, so the ray can only meet the crate; a null rigidbody in the hit shows
  // that the collider no longer counts as part of a body.
  ASSERT_TRUE(world().Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.collider->gameObject(), &body.gameObject());
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

}  // namespace
}  // namespace engine::testing
