/*
 * Resolves meshes into drawables without opening a window and checks what comes back. One mesh
 * goes into ResolveMesh and one MeshDrawable comes out, carrying a built-in shape, a placeholder
 * kind or the mesh's own geometry, plus the local matrix that places it. The return value tells
 * whether there is anything to draw.
 */
#include "engine/window/mesh_drawable.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_geometry.h"

namespace engine {
namespace {

TEST(MeshDrawableTest, SimpleShapesDrawAsThemselves) {
  const std::pair<const char*, MeshShape> cases[] = {
      {"Cube", MeshShape::Box},          {"Box", MeshShape::Box},
      {"Sphere", MeshShape::Sphere},     {"Capsule", MeshShape::Capsule},
      {"Cylinder", MeshShape::Cylinder}, {"Plane", MeshShape::Plane},
      {"Quad", MeshShape::Quad},
  };
  for (const auto& [name, shape] : cases) {
    MeshDrawable d;
    ASSERT_TRUE(ResolveMesh(Mesh::Named(name), d)) << name;
    EXPECT_FALSE(d.placeholder) << name;
    EXPECT_EQ(d.shape, shape) << name;
    EXPECT_EQ(d.local, Mat4(1.0f)) << name;
  }
}

TEST(MeshDrawableTest, OtherNamesBecomePlaceholdersStretchedOverTheirBounds) {
  MeshDrawable d;
  Bounds bounds{{0.0f, 1.0f, 0.0f}, {0.4f, 1.0f, 0.3f}};
  ASSERT_TRUE(ResolveMesh(Mesh::Placeholder("PlayerCharacter", bounds), d));
  EXPECT_TRUE(d.placeholder);
  // The kind comes from the name, while the bounds only shape the matrix.
  EXPECT_EQ(d.kind, PlaceholderKind::Character);
  // The model's unit box lands on the bounds.
  Vec3 low = Vec3(d.local * Vec4(-0.5f, -0.5f, -0.5f, 1.0f));
  Vec3 high = Vec3(d.local * Vec4(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(low, bounds.min(), 1e-5f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(high, bounds.max(), 1e-5f)));

  // A flat placeholder keeps a sliver of thickness.
  ASSERT_TRUE(ResolveMesh(Mesh::Placeholder("Sign", {{0, 0, 0}, {1, 1, 0}}), d));
  EXPECT_EQ(d.kind, PlaceholderKind::Block);
  // In a glm matrix [2][2] is the z scale. The bounds are 0 deep, and a scale of 0 would make the
  // matrix singular.
  EXPECT_GT(d.local[2][2], 0.0f);

  EXPECT_FALSE(ResolveMesh(Mesh{}, d));
}

TEST(MeshDrawableTest, AMeshWithItsOwnGeometryDrawsThatWhateverItsName) {
  auto data = std::make_shared<MeshData>();
  data->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  data->indices = {0, 1, 2};
  // The geometry is called "Cube" on purpose: that name alone resolves to the box, so getting the
  // geometry back shows that it wins over the name.
  auto geometry = MeshGeometry::Make("Cube", data, std::vector<Vec3>(3, Vec3Up));
  MeshDrawable d;
  ASSERT_TRUE(ResolveMesh(Mesh::FromGeometry("Cube", geometry), d));
  EXPECT_EQ(d.geometry, geometry);
  EXPECT_EQ(d.local, Mat4(1.0f));
}

}  // namespace
}  // namespace engine
