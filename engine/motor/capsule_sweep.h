#pragma once
// Cheap, certain answers for the capsule caster's common cases: when a
// capsule or sphere (a segment with a radius; a sphere's segment is one
// point) swept along a line keeps clear of a resting capsule, sphere or box,
// Bullet's exact cast cannot hit it and need not run.
//
// Bullet's cast of convex shapes reports a hit once the gap between them is
// down to 1 mm; a sweep that provably keeps a larger gap is a miss for it
// too, and one that keeps it up to some fraction of the motion cannot be hit
// before that fraction. Anything nearer, touching or overlapping goes to
// Bullet, so the answers are Bullet's own.

#include <glm/glm.hpp>

namespace engine {

// The gap at which Bullet's cast counts as touching.
inline constexpr float kSweepStopGap = 0.001f;

struct RoundedSegment {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float radius = 0.0f;
};

// The closest points of the segments [p0, p1] and [q0, q1].
void ClosestPointsOfSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                             const glm::vec3& q1, glm::vec3& onP, glm::vec3& onQ);

// How far along the motion (a fraction, 0..1) the gap between `moving`,
// travelling by `motion`, and `resting` certainly stays above `clearance`:
// 1 when it does over the whole motion, less where it may come near.
float SweepClearFraction(const RoundedSegment& moving, const glm::vec3& motion,
                         const RoundedSegment& resting, float clearance);

// A lower bound of the distance between a box (centre, unit axes as the
// matrix's columns, half extents) and the rounded segment swept by `motion`
// (zero motion: resting), from the box's three face axes. Zero or less when
// those axes do not separate them.
float BoxSeparationBound(const glm::vec3& center, const glm::mat3& axes,
                         const glm::vec3& halfExtents, const RoundedSegment& shape,
                         const glm::vec3& motion);

}  // namespace engine
