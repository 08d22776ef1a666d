// A mesh's own geometry: bounds from its positions, shared arrays with a
// collider, and malformed geometry refused with a line naming the mesh.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/mesh.h"
#include "engine/render/mesh_geometry.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

// Returns new arrays on each call, so a test may damage them without affecting another case.
std::shared_ptr<MeshData> Triangle() {
  auto data = std::make_shared<MeshData>();
  data->vertices = {{0, 0, 0}, {2, 0, 0}, {0, 3, -1}};
  data->indices = {0, 1, 2};
  return data;
}

TEST(MeshGeometryTest, AMeshTakesItsBoundsFromItsGeometry) {
  std::shared_ptr<MeshData> data = Triangle();
  auto geometry = MeshGeometry::Make("Piece", data, std::vector<Vec3>(3, Vec3Up));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->triangles(), data) << "the very arrays a collider can share";
  EXPECT_FALSE(geometry->hasColors());
  const Mesh mesh = Mesh::FromGeometry("Piece", geometry);
  // Bounds are taken per axis: x runs over 0, 2, 0, y over 0, 0, 3 and z over 0, 0, -1, so no
  // single vertex is the minimum or maximum corner.
  EXPECT_EQ(mesh.bounds.min(), Vec3(0, 0, -1));
  EXPECT_EQ(mesh.bounds.max(), Vec3(2, 3, 0));
  // Equality follows the identity of the geometry object, not its contents: the same arrays
  // wrapped again compare unequal.
  EXPECT_FALSE(
      mesh ==
      Mesh::FromGeometry("Piece", MeshGeometry::Make("Piece", data, std::vector<Vec3>(3, Vec3Up))))
      << "another geometry is another mesh";
  EXPECT_TRUE(mesh == Mesh::FromGeometry("Piece", geometry));
}

TEST(MeshGeometryTest, MalformedGeometryIsRefusedWithALine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    // Damages one aspect of otherwise valid input, so a refusal can be traced to that aspect.
    std::function<void(MeshData&, std::vector<Vec3>&, std::vector<Color>&)> spoil;
  };
  // With three vertices the valid indices are 0 to 2, so 3 is the first bad one. Colours may be
  // absent, but two for three vertices are refused.
  const Case cases[] = {
      {"index past the vertices", [](MeshData& d, auto&, auto&) { d.indices[2] = 3; }},
      {"indices not in threes", [](MeshData& d, auto&, auto&) { d.indices.push_back(0); }},
      {"no triangles", [](MeshData& d, auto&, auto&) { d.indices.clear(); }},
      {"position not finite", [nan](MeshData& d, auto&, auto&) { d.vertices[1].y = nan; }},
      {"normal not finite", [nan](MeshData&, auto& n, auto&) { n[0].x = nan; }},
      {"too few normals", [](MeshData&, auto& n, auto&) { n.pop_back(); }},
      {"too few colours", [](MeshData&, auto&, auto& c) { c.assign(2, Color{}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture per case keeps an earlier case's error from satisfying this one.
    LogCapture logs;
    auto data = Triangle();
    std::vector<Vec3> normals(3, Vec3Up);
    std::vector<Color> colors;
    c.spoil(*data, normals, colors);
    EXPECT_FALSE(MeshGeometry::Make("Broken", data, normals, colors));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Broken"));
  }
  LogCapture logs;
  EXPECT_FALSE(MeshGeometry::Make("Nothing", nullptr, {}));
  // Null data is reported once, without a string of follow-up errors.
  EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine::testing
