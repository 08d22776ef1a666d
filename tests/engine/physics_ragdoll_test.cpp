#include <gtest/gtest.h>

#include "engine/physics/joints.h"
#include "engine/physics/ragdoll.h"
#include "tests/engine/physics_fixture.h"

namespace engine::testing {
namespace {

// A hanging chain: a root, a torso linked by a cone-twist joint and a
// forearm linked by a hinge, each a child of the one above.
class RagdollTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Floor();
    Build([&] {
      root_ = &Create("Ragdoll");
      root_->transform().SetPosition({0, 6, 0});
      Rigidbody* parent = Part(*root_, "Hips", {0, 0, 0});
      Rigidbody* torso = Part(parent->gameObject(), "Torso", {0, -1, 0});
      auto& cone = torso->gameObject().AddComponent<ConeTwistJoint>();
      cone.SetConnectedBody(parent);
      cone.SetAnchor({0, 0.5f, 0});
      cone.SetAxis({0, 1, 0});
      cone.SetLimits(30, 30, 10);
      Rigidbody* arm = Part(torso->gameObject(), "Arm", {0, -1, 0});
      auto& hinge = arm->gameObject().AddComponent<HingeJoint>();
      hinge.SetConnectedBody(torso);
      hinge.SetAnchor({0, 0.5f, 0});
      hinge.SetAxis({1, 0, 0});
      hinge.SetLimits(true, -60, 60);
      ragdoll_ = &root_->AddComponent<Ragdoll>();
    });
  }
  Rigidbody* Part(GameObject& parent, const char* name, const glm::vec3& local) {
    GameObject& go = Create(name, &parent.transform());
    go.transform().SetLocalPosition(local);
    go.AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({0.4f, 0.9f, 0.4f}); });
    return &go.AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
  }
  glm::vec3 Pos(const char* name) { return runtime().Find(name)->transform().position(); }

  GameObject* root_ = nullptr;
  Ragdoll* ragdoll_ = nullptr;
};

TEST_F(RagdollTest, FallsUnderGravityWhenDynamicAndFollowsItsPoseWhenKinematicAgain) {
  Steps(20);
  EXPECT_TRUE(ragdoll_->isKinematic());
  EXPECT_EQ(ragdoll_->bodies().size(), 3u);
  EXPECT_NEAR(Pos("Arm").y, 4.0f, 1e-4f);  // held in its pose

  ragdoll_->SetKinematic(false);
  EXPECT_FALSE(ragdoll_->isKinematic());
  Steps(150);
  // Fallen onto the floor, still in one piece: each part within reach of
  // the joint above it.
  EXPECT_LT(Pos("Hips").y, 1.5f);
  EXPECT_LT(Pos("Arm").y, 1.5f);
  EXPECT_LT(glm::distance(Pos("Hips"), Pos("Torso")), 1.1f);
  EXPECT_LT(glm::distance(Pos("Torso"), Pos("Arm")), 1.1f);

  // Kinematic again: posed by its transforms, no longer falling.
  ragdoll_->SetKinematic(true);
  runtime().Find("Hips")->transform().SetPositionAndRotation({0, 5, 0}, glm::quat(1, 0, 0, 0));
  runtime().Find("Torso")->transform().SetLocalPosition({0, -1, 0});
  runtime().Find("Torso")->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  runtime().Find("Arm")->transform().SetLocalPosition({0, -1, 0});
  runtime().Find("Arm")->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  Steps(30);
  EXPECT_NEAR(Pos("Arm").y, 3.0f, 1e-3f);
  EXPECT_NEAR(runtime().Find("Arm")->GetComponent<Rigidbody>()->position().y, 3.0f, 1e-3f);
}

TEST_F(RagdollTest, JointsDropWithTheirBodyAndComeBack) {
  ragdoll_->SetKinematic(false);
  auto* hinge = runtime().Find("Arm")->GetComponent<HingeJoint>();
  Steps(1);
  EXPECT_TRUE(hinge->IsLinked());
  runtime().Find("Torso")->GetComponent<Rigidbody>()->SetEnabled(false);
  EXPECT_FALSE(hinge->IsLinked());
  runtime().Find("Torso")->GetComponent<Rigidbody>()->SetEnabled(true);
  Steps(1);
  EXPECT_TRUE(hinge->IsLinked());
  runtime().Destroy(*runtime().Find("Torso"));  // with the arm below it
  Steps(5);
  EXPECT_NE(runtime().Find("Hips"), nullptr);
}

}  // namespace
}  // namespace engine::testing
