// The caster's shortcuts against Bullet's own continuous convex cast of the
// same shapes: a sweep they call clear must be a miss for Bullet (and one
// clear up to some fraction a hit only after it), and the plain misses must
// be seen as clear (or the shortcut saves nothing).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/motor/capsule_sweep.h"

namespace engine::testing {
namespace {

// A capsule standing along the rotated up axis: radius and half segment
// (zero: a sphere).
struct Shape {
  float radius;
  float half;
  // The middle of the segment, not its foot: an upright shape with radius 0.5 and half 0.5 at
  // height 1 reaches from 0 up to 2.
  glm::vec3 position;
  glm::quat rotation{1, 0, 0, 0};
};

RoundedSegment Segment(const Shape& s) {
  const glm::vec3 axis = s.rotation * glm::vec3(0, s.half, 0);
  return {s.position - axis, s.position + axis, s.radius};
}

// The components are passed by name because the orders differ: glm's quaternion constructor takes
// w first, Bullet's takes it last.
btTransform Pose(const glm::quat& q, const glm::vec3& p) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
}

// Bullet measures a capsule's height between the centres of its two caps, without the caps
// themselves, so it is twice the half segment. Its capsule stands along local Y, the same axis
// that Segment rotates, so both descriptions cover the same volume.
std::unique_ptr<btConvexShape> BulletShape(const Shape& s) {
  if (s.half == 0.0f) return std::make_unique<btSphereShape>(s.radius);
  return std::make_unique<btCapsuleShape>(s.radius, 2.0f * s.half);
}

struct BulletHit {
  bool hit = false;
  float fraction = 1.0f;
};

// Sweeps against a single object without building a world. Start and end share one rotation, so
// the motion is a pure translation, as in the shortcuts. The fraction is measured along the motion
// and stays 1 on a miss. Bullet keeps plain pointers to the shapes, so both owners must live until
// the query is done.
BulletHit BulletSweep(const Shape& moving, const glm::vec3& motion, const Shape& resting) {
  auto cast = BulletShape(moving);
  auto still = BulletShape(resting);
  btCollisionObject object;
  object.setCollisionShape(still.get());
  object.setWorldTransform(Pose(resting.rotation, resting.position));
  const btTransform from = Pose(moving.rotation, moving.position);
  const btTransform to = Pose(moving.rotation, moving.position + motion);
  btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(cast.get(), from, to, &object, still.get(),
                                      object.getWorldTransform(), cb, 0);
  return {cb.hasHit(), cb.m_closestHitFraction};
}

struct Case {
  std::string name;
  Shape moving;
  glm::vec3 motion;
  Shape resting;
  bool hits;
  // Left out of most rows, where a miss must also be seen as clear. Rows that miss by less than
  // the clearance set it to false by hand. It reads hits, so it has to be declared after it.
  bool clear = !hits;  // whether the sweep must be seen as keeping clear
};

// The tables depend on the size of this margin: a gap of 1.5 mm is expected to count as not clear,
// while one of 10 mm above a floor is. Changing kSweepStopGap can therefore flip rows without any
// change to the sweep.
constexpr float kClearance = 2.0f * kSweepStopGap;

const glm::quat kTilted = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 0, 0.3f)));
// A quarter turn about z lays the up axis along x.
const glm::quat kLying = glm::angleAxis(1.5707964f, glm::vec3(0, 0, 1));

TEST(CapsuleSweep, ClearOnlyWhereBulletMisses) {
  // In the first row the centres are 2.5 apart and the radii add up to 1, so contact comes after
  // 1.5 of the 3 units moved, at fraction 0.5. The grazing row passes 0.99 to the side, just under
  // that sum of 1, and still hits.
  const Case cases[] = {
      {"head on", {0.5f, 0.5f, {0, 1, 0}}, {3, 0, 0}, {0.5f, 0.5f, {2.5f, 1, 0}}, true},
      {"parallel, off centre", {0.5f, 0.5f, {0, 1, 0}}, {3, 0, 0}, {0.5f, 0.5f, {2.5f, 1.6f, 0.6f}},
       true},
      {"parallel, one above the other", {0.5f, 0.5f, {0, 1, 0}}, {0, 2, 0},
       {0.5f, 0.5f, {0.3f, 3.5f, 0}}, true},
      {"parallel, unequal lengths, opposite ways", {0.5f, 0.5f, {0, 1, 0}}, {3, 0.2f, 0},
       {0.3f, 1.0f, {2.5f, 1.4f, 0}, glm::angleAxis(3.1415927f, glm::vec3(1, 0, 0))}, true},
      {"grazing", {0.5f, 0.5f, {0, 1, 0}}, {3, 0, 0}, {0.5f, 0.5f, {2, 1, 0.99f}}, true},
      {"passing beside", {0.5f, 0.5f, {0, 1, 0}}, {3, 0, 0}, {0.5f, 0.5f, {2, 1, 1.2f}}, false},
      {"passing 1.5 mm beside", {0.5f, 0.5f, {0, 1, 0}}, {3, 0, 0},
       {0.5f, 0.5f, {2, 1, 1.0015f}}, false, false},
      {"too short", {0.5f, 0.5f, {0, 1, 0}}, {0.4f, 0, 0}, {0.5f, 0.5f, {2, 1, 0}}, false},
      {"stopping 0.5 mm short", {0.5f, 0.5f, {0, 1, 0}}, {0.9995f, 0, 0},
       {0.5f, 0.5f, {2, 1, 0}}, false, false},
      {"moving away", {0.5f, 0.5f, {0, 1, 0}}, {-1, 0, 0}, {0.5f, 0.5f, {1.5f, 1, 0}}, false},
      {"touching at the start, closing", {0.5f, 0.5f, {0, 1, 0}}, {0.5f, 0, 0.1f},
       {0.5f, 0.5f, {1.0005f, 1, 0}}, true},
      {"touching at the start, parting", {0.5f, 0.5f, {0, 1, 0}}, {-0.5f, 0, 0.1f},
       {0.5f, 0.5f, {1.0005f, 1, 0}}, false, false},
      {"touching at the start, sliding down its side", {0.5f, 0.5f, {0, 1, 0}}, {0, -0.3f, 0},
       {0.5f, 0.5f, {1.0005f, 1, 0}}, false, false},
      {"overlapping at the start", {0.5f, 0.5f, {0, 1, 0}}, {0.5f, 0, 0},
       {0.5f, 0.5f, {0.8f, 1.2f, 0}}, true},
      {"tilted resting capsule", {0.5f, 0.5f, {0, 1, 0}}, {2, -0.5f, 1},
       {0.4f, 0.8f, {1.8f, 1, 1}, kTilted}, true},
      {"crossing a lying capsule", {0.4f, 0.6f, {0, 3, 0}}, {0.2f, -3, 0},
       {0.3f, 1.5f, {0, 0.3f, 0}, kLying}, true},
      {"over a lying capsule", {0.4f, 0.6f, {0, 3, 0}}, {3, 0, 0},
       {0.3f, 1.5f, {0, 1.6f, 0}, kLying}, false},
      {"sphere down onto a cap", {0.5f, 0.0f, {0.2f, 4, 0.1f}}, {0, -3, 0},
       {0.5f, 0.5f, {0, 1, 0}}, true},
      {"sphere past a cap", {0.5f, 0.0f, {1.2f, 4, 0}}, {0, -3, 0}, {0.5f, 0.5f, {0, 1, 0}}, false},
      {"capsule onto a sphere", {0.5f, 0.5f, {0, 3, 0}}, {0.3f, -2, 0},
       {0.6f, 0.0f, {0.4f, 0.5f, 0}}, true},
      {"sphere on sphere", {0.3f, 0.0f, {0, 0, 0}}, {2, 0.1f, 0}, {0.3f, 0.0f, {1.5f, 0.2f, 0}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BulletHit ref = BulletSweep(c.moving, c.motion, c.resting);
    // Bullet's answer is checked against the table first, so that a wrongly written row is not
    // mistaken for an error in the shortcut. A mismatch ends the whole test, and the rows after it
    // are not run.
    ASSERT_EQ(ref.hit, c.hits) << "the case itself is off";
    const float clear = SweepClearFraction(Segment(c.moving), c.motion, Segment(c.resting),
                                           kClearance);
    // A fraction of 1 or more means that the whole motion keeps clear.
    EXPECT_EQ(clear >= 1.0f, c.clear) << clear;
    // Bullet's hit comes after the stretch that stays clear (if any).
    if (ref.hit && clear > 0.0f) {
      // A clear fraction of zero promises nothing, so it is left out. Anything above it has to end
      // strictly before the contact.
      EXPECT_LT(clear, ref.fraction);
    }
  }
}

// Crowded poses: capsules side by side, on top of each other and crossing,
// swept every way and by every length. Never clear where Bullet hits, nor
// up to its hit.
TEST(CapsuleSweep, NeverClearWhereOrBeforeBulletHits) {
  int hits = 0;
  int clear = 0;
  for (int i = 0; i < 4000; ++i) {
    const float a = static_cast<float>(i) * 0.61f;
    const float b = static_cast<float>(i) * 0.23f;
    // Every fourth moving shape is a sphere. The cycles used below have other lengths (3, 5, 6, 7
    // and 11), so sizes, poses and distances keep meeting in new combinations while each run stays
    // the same.
    Shape moving{0.5f, (i % 4 == 0) ? 0.0f : 0.5f, {0, 1, 0}};
    // Radii run through 0.3, 0.4 and 0.5, and half segments from 0 to 1 in steps of 0.25, so every
    // fifth resting shape is a sphere.
    Shape resting{0.3f + 0.1f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i % 5) * 0.5f,
                  {0.9f + 1.2f * std::cos(a) * static_cast<float>(i % 7) * 0.2f,
                   1.0f + 0.9f * std::sin(b), 0.3f * std::sin(a * 1.7f)}};
    if (i % 6 == 1) resting.rotation = kTilted;
    // The x and z parts are the cosine and sine of one angle, so the vector is at least 1 long and
    // can be normalised.
    const glm::vec3 dir =
        glm::normalize(glm::vec3(std::cos(a * 3.0f), std::sin(b * 5.0f), std::sin(a * 3.0f)));
    // Lengths go from 0.02 to 1.52, never zero.
    const glm::vec3 motion = dir * (0.02f + static_cast<float>(i % 11) * 0.15f);
    const BulletHit ref = BulletSweep(moving, motion, resting);
    const float clearUntil =
        SweepClearFraction(Segment(moving), motion, Segment(resting), kClearance);
    const bool isClear = clearUntil >= 1.0f;
    if (ref.hit && clearUntil > 0.0f) {
      // This also catches a sweep called wholly clear: a hit's fraction is at most 1, so a value
      // of 1 or more fails here.
      EXPECT_LT(clearUntil, ref.fraction) << "pose " << i;
    }
    hits += ref.hit;
    clear += isClear;
  }
  // The loop above proves little if hits or clear sweeps are rare, so both counts need a floor.
  EXPECT_GT(hits, 400) << "the poses should meet often";
  EXPECT_GT(clear, 1000) << "and miss often";
}

TEST(CapsuleSweep, ClosestPointsOfSegments) {
  struct SegmentCase {
    std::string name;
    glm::vec3 p0, p1, q0, q1;
    float distance;
  };
  // Only the distance is compared, because the points need not be unique: in the overlapping
  // parallel row any pair at equal heights between 1 and 2 is right. Rows with equal ends check
  // segments of zero length.
  const SegmentCase cases[] = {
      {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, 1.0f},
      {"parallel, overlapping", {0, 0, 0}, {0, 2, 0}, {1, 1, 0}, {1, 3, 0}, 1.0f},
      {"parallel, apart along the axis", {0, 0, 0}, {0, 1, 0}, {0, 3, 0}, {0, 4, 0}, 2.0f},
      {"end to middle", {0, 0, 0}, {0, 1, 0}, {-1, 2, 0}, {1, 2, 0}, 1.0f},
      {"point to segment", {0, 1, 2}, {0, 1, 2}, {-1, 0, 0}, {1, 0, 0}, std::sqrt(5.0f)},
      {"two points", {0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}, 5.0f},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    glm::vec3 onP;
    glm::vec3 onQ;
    ClosestPointsOfSegments(c.p0, c.p1, c.q0, c.q1, onP, onQ);
    EXPECT_NEAR(glm::length(onP - onQ), c.distance, 1e-5f);
    // Both points lie on their segments.
    EXPECT_NEAR(glm::length(onP - c.p0) + glm::length(c.p1 - onP), glm::length(c.p1 - c.p0),
                1e-5f);
    // The distances to both ends add up to the segment's length only for a point on it. With zero
    // length, both must be zero.
    EXPECT_NEAR(glm::length(onQ - c.q0) + glm::length(c.q1 - onQ), glm::length(c.q1 - c.q0),
                1e-5f);
  }
}

// A capsule walking over a floor one skin width above it, or into a wall.
TEST(CapsuleSweep, BoxBoundSeparatesOnlyWhatBulletMisses) {
  struct BoxCase {
    std::string name;
    Shape moving;
    glm::vec3 motion;
    glm::vec3 center;
    glm::quat rotation;
    glm::vec3 half;
    bool hits;
    bool clear;
  };
  const glm::quat flat(1, 0, 0, 0);
  const glm::quat slope = glm::angleAxis(0.4f, glm::vec3(1, 0, 0));
  // The slope's normal. The capsule itself stays upright, so it reaches 0.5 * cos(0.4) + 0.5,
  // about 0.96, along this normal. From 1.26 that and the box's half thickness of 0.25 leave a gap
  // of about 0.05.
  const glm::vec3 up = slope * glm::vec3(0, 1, 0);
  // The floor's top is at height 0 and the walking capsule's lowest point at 1.01 - 0.5 - 0.5 =
  // 0.01. The wall's near face is at x = 1 and the capsule's side at 0.5, so a motion of 1 reaches
  // it.
  const BoxCase cases[] = {
      {"walking on a floor", {0.5f, 0.5f, {0, 1.01f, 0}}, {0.2f, 0, 0.1f}, {0, -0.5f, 0}, flat,
       {40, 0.5f, 40}, false, true},
      {"walking 0.5 mm above a floor", {0.5f, 0.5f, {0, 1.0005f, 0}}, {0.2f, 0, 0.1f},
       {0, -0.5f, 0}, flat, {40, 0.5f, 40}, false, false},
      {"probing down onto a floor", {0.5f, 0.0f, {0, 0.51f, 0}}, {0, -0.5f, 0}, {0, -0.5f, 0}, flat,
       {40, 0.5f, 40}, true, false},
      {"walking up a slope", {0.5f, 0.5f, up * 1.26f}, slope * glm::vec3(0, 0, 0.3f),
       {0, 0, 0}, slope, {3, 0.25f, 3}, false, true},
      {"into a wall", {0.5f, 0.5f, {0, 1.01f, 0}}, {1, 0, 0}, {1.2f, 1, 0}, flat,
       {0.2f, 1, 2}, true, false},
      {"away from a wall", {0.5f, 0.5f, {0, 1.01f, 0}}, {-1, 0, 0}, {1.2f, 1, 0}, flat,
       {0.2f, 1, 2}, false, true},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    btBoxShape box(btVector3(c.half.x, c.half.y, c.half.z));
    btCollisionObject object;
    object.setCollisionShape(&box);
    object.setWorldTransform(Pose(c.rotation, c.center));
    auto cast = BulletShape(c.moving);
    const btTransform from = Pose(c.moving.rotation, c.moving.position);
    const btTransform to = Pose(c.moving.rotation, c.moving.position + c.motion);
    btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(cast.get(), from, to, &object, &box,
                                        object.getWorldTransform(), cb, 0);
    ASSERT_EQ(cb.hasHit(), c.hits) << "the case itself is off";
    // One bound covers the capsule over its whole motion, so there is no fraction to compare with
    // Bullet's.
    const float bound = BoxSeparationBound(c.center, glm::mat3_cast(c.rotation), c.half,
                                           Segment(c.moving), c.motion);
    EXPECT_EQ(bound > kClearance, c.clear) << bound;
  }
}

}  // namespace
}  // namespace engine::testing
