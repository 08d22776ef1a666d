/*
 * Builds each basic shape and checks the triangles as a renderer would use them. Indices are
 * proved valid first, because the later steps look vertices up through them. Size, normal length,
 * normal direction and triangle area are then measured from the vertices, with a core point inside
 * each solid deciding which way is outward. Flat shapes have no inside, so their facing is checked
 * on its own.
 */
#include "engine/window/shape_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct ShapeCase {
  MeshShape shape;
  const char* name;
  Vec3 halfSize;  // the largest |coordinate| on each axis
};

// The point of the shape's core that a surface point's normal points away
// from: the centre, or for capsules and cylinders the nearest point of the
// axis segment.
Vec3 Core(MeshShape shape, const Vec3& p) {
  // A capsule reaches 1 up and down with a radius of 0.5, so its cap centres sit at y = -0.5 and
  // 0.5. The top point (0, 1, 0) gets the core (0, 0.5, 0) and its normal points straight up from
  // there.
  if (shape == MeshShape::Capsule) return {0.0f, Clamp(p.y, -0.5f, 0.5f), 0.0f};
  // Stopping at 0.99, short of the end at 1, keeps the core strictly inside. For a point on the
  // end cap the offset along the normal is then 0.01; with a limit of 1 it would be 0 and the
  // strict comparison would fail.
  if (shape == MeshShape::Cylinder) return {0.0f, Clamp(p.y, -0.99f, 0.99f), 0.0f};
  return Vec3(0.0f);
}

TEST(ShapeMeshTest, ShapesHaveTheirSizesValidTrianglesAndOutwardNormals) {
  const ShapeCase cases[] = {
      {MeshShape::Box, "box", {0.5f, 0.5f, 0.5f}},
      {MeshShape::Sphere, "sphere", {0.5f, 0.5f, 0.5f}},
      {MeshShape::Capsule, "capsule", {0.5f, 1.0f, 0.5f}},
      {MeshShape::Cylinder, "cylinder", {0.5f, 1.0f, 0.5f}},
      {MeshShape::Plane, "plane", {5.0f, 0.0f, 5.0f}},
      {MeshShape::Quad, "quad", {0.5f, 0.5f, 0.0f}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeMesh mesh = BuildShapeMesh(c.shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // This has to be an assertion that stops the test, since the triangle loop below reads
    // vertices by these indices.
    for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
    Vec3 extent(0.0f);
    for (const MeshVertex& v : mesh.vertices) {
      // Keeps the largest absolute coordinate per axis, which equals the half size because the
      // shapes are centred on the origin.
      extent = glm::max(extent, glm::abs(v.position));
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      // The plane and the quad pass through the origin, so the dot product with their normal would
      // be 0.
      if (c.shape == MeshShape::Plane || c.shape == MeshShape::Quad) continue;
      EXPECT_GT(glm::dot(v.normal, v.position - Core(c.shape, v.position)), 0.0f);
    }
    EXPECT_NEAR(extent.x, c.halfSize.x, 1e-4f);
    EXPECT_NEAR(extent.y, c.halfSize.y, 1e-4f);
    EXPECT_NEAR(extent.z, c.halfSize.z, 1e-4f);
    // No triangle is degenerate.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      Vec3 a = mesh.vertices[mesh.indices[t]].position;
      Vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
      Vec3 d = mesh.vertices[mesh.indices[t + 2]].position;
      // Poles of round shapes have zero-area slivers by construction.
      if (c.shape == MeshShape::Sphere || c.shape == MeshShape::Capsule) continue;
      // The length of the cross product is twice the triangle's area, so it is 0 when corners
      // coincide or lie in a line.
      EXPECT_GT(glm::length(glm::cross(b - a, d - a)), 1e-6f) << "triangle " << t / 3;
    }
  }
}

TEST(ShapeMeshTest, PlaneFacesUpAndQuadFacesTheCamera) {
  for (const MeshVertex& v : BuildShapeMesh(MeshShape::Plane).vertices) {
    EXPECT_EQ(v.normal, Vec3(0, 1, 0));
  }
  for (const MeshVertex& v : BuildShapeMesh(MeshShape::Quad).vertices) {
    // A viewer on the -z side looking along +z sees the front of the quad.
    EXPECT_EQ(v.normal, Vec3(0, 0, -1));
  }
}

TEST(ShapeMeshTest, RoundShapesFollowTheirSegmentCountAndRejectTooFew) {
  EXPECT_LT(BuildShapeMesh(MeshShape::Sphere, 8).vertices.size(),
            BuildShapeMesh(MeshShape::Sphere, 32).vertices.size());
  ShapeMesh few = BuildShapeMesh(MeshShape::Cylinder, 0);
  // With 0 segments a plain division of the circle would give infinite or NaN positions, so the
  // builder has to fall back to a usable count.
  EXPECT_FALSE(few.indices.empty());
  for (const MeshVertex& v : few.vertices) EXPECT_TRUE(std::isfinite(v.position.x));
}

}  // namespace
}  // namespace engine
