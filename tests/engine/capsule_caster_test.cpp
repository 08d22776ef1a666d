// The capsule caster inside a character's step answers from candidates it
// gathered once; every answer must be the one the world's own queries give.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/motor/capsule_caster.h"
#include "engine/physics/primitive_colliders.h"
#include "tests/engine/physics_fixture.h"

namespace engine::testing {
namespace {

// A cluttered yard: a floor, a ring of boxes and spheres, a slope, a trigger
// (never hit) and capsules standing close together like a crowd.
class CapsuleCasterTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Floor();
    for (int i = 0; i < 12; ++i) {
      const float a = static_cast<float>(i) * 0.5236f;
      const glm::vec3 p{4.0f * std::cos(a), 0.5f, 4.0f * std::sin(a)};
      if (i % 2 == 0) {
        StaticBox("Box" + std::to_string(i), p, {1.0f, 1.0f + 0.2f * i, 0.8f});
      } else {
        GameObject& go = Create("Ball" + std::to_string(i));
        go.transform().SetPosition(p);
        go.AddComponentWith<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.6f); });
      }
    }
    GameObject& slope = Create("Slope");
    slope.transform().SetPosition({0, 0, -7});
    slope.transform().SetRotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0)));
    slope.AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({6, 0.5f, 4}); });
    StaticBox("Zone", {0, 1, 0}, {3, 2, 3}, true);
    for (int i = 0; i < 9; ++i) {
      GameObject& go = Create("Standing" + std::to_string(i));
      go.transform().SetPosition({-1.1f + 1.1f * (i % 3), 0.0f, -1.1f + 1.1f * (i / 3)});
      go.AddComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
        c.SetRadius(0.5f);
        c.SetHeight(2.0f);
        c.SetCenter({0, 1, 0});
      });
    }
    Steps(1);
  }
};

void ExpectSame(bool a, const CastHit& x, bool b, const CastHit& y, const std::string& what) {
  ASSERT_EQ(a, b) << what;
  if (!a) return;
  EXPECT_EQ(x.collider, y.collider) << what;
  EXPECT_EQ(x.distance, y.distance) << what;
  EXPECT_EQ(x.point, y.point) << what;
  EXPECT_EQ(x.normal, y.normal) << what;
}

TEST_F(CapsuleCasterTest, CastsInsideAStepAnswerAsTheWorldDoes) {
  CapsuleCaster caster(world());
  caster.SetDimensions(0.5f, 2.0f, {0, 1, 0});
  const glm::quat upright(1, 0, 0, 0);
  int hits = 0;
  for (int i = 0; i < 200; ++i) {
    // Poses over the yard, some inside the crowd or touching the floor.
    const float a = static_cast<float>(i) * 0.37f;
    const float r = 0.3f + static_cast<float>(i % 17) * 0.35f;
    const glm::vec3 p{r * std::cos(a), (i % 5) * 0.2f - 0.05f, r * std::sin(a)};
    const glm::vec3 dir = glm::normalize(glm::vec3(std::cos(a * 3.0f), (i % 3) - 1.0f,
                                                   std::sin(a * 3.0f)));
    const float distance = 0.05f + static_cast<float>(i % 7) * 0.6f;
    const std::string what = "pose " + std::to_string(i);

    CastHit outside[4];
    bool got[4];
    std::vector<CapsulePenetration> pushesOutside;
    got[0] = caster.Sweep(p, upright, dir, distance, outside[0]);
    got[1] = caster.SweepAlongAxis(p, upright, true, distance, outside[1]);
    got[2] = caster.SweepAlongAxis(p, upright, false, distance, outside[2]);
    got[3] = caster.Raycast(p + glm::vec3(0, 0.5f, 0), dir, distance * 2.0f, outside[3]);
    caster.Penetrations(p, upright, pushesOutside);

    // Inside a step, the same casts in the same order, then again in reverse
    // order (the candidates from the first casts answer the later ones).
    for (int pass = 0; pass < 2; ++pass) {
      caster.BeginStep();
      CastHit inside[4];
      bool in[4];
      std::vector<CapsulePenetration> pushesInside;
      if (pass == 1) caster.Penetrations(p, upright, pushesInside);
      in[3] = caster.Raycast(p + glm::vec3(0, 0.5f, 0), dir, distance * 2.0f, inside[3]);
      in[2] = caster.SweepAlongAxis(p, upright, false, distance, inside[2]);
      in[1] = caster.SweepAlongAxis(p, upright, true, distance, inside[1]);
      in[0] = caster.Sweep(p, upright, dir, distance, inside[0]);
      if (pass == 0) caster.Penetrations(p, upright, pushesInside);
      caster.EndStep();
      for (int k = 0; k < 4; ++k) {
        ExpectSame(got[k], outside[k], in[k], inside[k], what + " cast " + std::to_string(k));
      }
      ASSERT_EQ(pushesOutside.size(), pushesInside.size()) << what;
      for (std::size_t k = 0; k < pushesOutside.size(); ++k) {
        EXPECT_EQ(pushesOutside[k].collider, pushesInside[k].collider) << what;
        EXPECT_EQ(pushesOutside[k].depth, pushesInside[k].depth) << what;
        EXPECT_EQ(pushesOutside[k].direction, pushesInside[k].direction) << what;
      }
    }
    hits += got[0] + got[1] + got[2] + got[3] + !pushesOutside.empty();
  }
  EXPECT_GT(hits, 200) << "the poses should meet the yard often";
}

// A collider that joins the world during a step is seen by the next cast.
TEST_F(CapsuleCasterTest, AColliderAddedDuringAStepIsSeen) {
  CapsuleCaster caster(world());
  caster.SetDimensions(0.5f, 2.0f, {0, 1, 0});
  const glm::quat upright(1, 0, 0, 0);
  const glm::vec3 from{10, 0.5f, 10};
  caster.BeginStep();
  CastHit hit;
  EXPECT_FALSE(caster.Sweep(from, upright, {1, 0, 0}, 3.0f, hit));
  BoxCollider& wall = StaticBox("Wall", {12, 1, 10}, {0.5f, 2, 4});
  ASSERT_TRUE(caster.Sweep(from, upright, {1, 0, 0}, 3.0f, hit));
  EXPECT_EQ(hit.collider, &wall);
  caster.EndStep();
}

}  // namespace
}  // namespace engine::testing
