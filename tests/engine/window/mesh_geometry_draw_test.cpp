// A mesh with triangles of its own, drawn off screen: its vertex colours
// times the material's colour show where its triangles are; the window
// uploads each geometry once, again when the mesh gets a new one, and frees
// what no mesh holds any more. A voxel terrain's chunks draw the same way.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/mesh_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/voxel_terrain.h"
#include "engine/window/game_view.h"
#include "engine/window/gl_renderer.h"
#include "tests/engine/ui_fixture.h"
#include "tests/engine/window/window_test_support.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 240;

// A square 4 across in x-y at z = 0, facing -z, in one colour.
std::shared_ptr<const MeshGeometry> Square(const Color& color) {
  auto data = std::make_shared<MeshData>();
  data->vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  data->indices = {0, 2, 1, 0, 3, 2};
  return MeshGeometry::Make("Square", data, std::vector<Vec3>(4, Vec3(0, 0, -1)),
                            std::vector<Color>(4, color));
}

class MeshGeometryDrawTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    view_ = GameView::Open({kWidth, kHeight, "test", true, false, false});
    ASSERT_NE(view_, nullptr) << "an off-screen OpenGL context needs Mesa's EGL (scripts/setup.sh)";
    GameObject& cam = Create("Main Camera");
    cam.SetTag(std::string(kMainCameraTag));
    cam.transform().SetPosition({0, 0, -10});
    camera_ = &cam.AddComponent<Camera>();
  }
  void TearDown() override {
    view_.reset();
    UiFixture::TearDown();
  }
  Color Centre() {
    RgbaImage image = DrawAndCapture(*view_, runtime());
    return ScreenPixel(image, kWidth / 2, kHeight / 2);
  }

  std::unique_ptr<GameView> view_;
  Camera* camera_ = nullptr;
};

TEST_F(MeshGeometryDrawTest, DrawsItsTrianglesAndUploadsEachGeometryOnce) {
  MeshRenderer& r = Create("Square").AddComponent<MeshRenderer>();
  r.SetMesh(Mesh::FromGeometry("Square", Square({1, 0, 0, 1})));
  Step();
  const Color red = Centre();
  EXPECT_GT(red.r, 0.3f);
  EXPECT_LT(red.g, 0.1f);
  EXPECT_LT(red.b, 0.1f);
  Centre();
  EXPECT_EQ(view_->renderer().geometryStats().uploads, 1u) << "once per geometry";
  EXPECT_EQ(view_->renderer().geometryStats().resident, 1);

  // The material's colour tints the vertex colours.
  r.material().SetColor({0.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_LT(Centre().r, 0.1f);
  r.material().SetColor({1, 1, 1, 1});

  // A new geometry is uploaded; the old one, held by nobody, is freed.
  r.SetMesh(Mesh::FromGeometry("Square", Square({0, 0, 1, 1})));
  const Color blue = Centre();
  EXPECT_GT(blue.b, 0.3f);
  EXPECT_LT(blue.r, 0.1f);
  EXPECT_EQ(view_->renderer().geometryStats().uploads, 2u);
  Centre();
  EXPECT_EQ(view_->renderer().geometryStats().resident, 1);

  r.SetMesh(Mesh::Named("Cube"));
  Centre();
  Centre();
  EXPECT_EQ(view_->renderer().geometryStats().resident, 0);
}

TEST_F(MeshGeometryDrawTest, ATerrainsChunksAreDrawnInTheirTextureColours) {
  camera_->transform().SetPosition({4, 12, -2});
  camera_->transform().LookAt({4, 3, 4});
  VoxelTerrainSettings settings;
  settings.shape.boxes.push_back({Vec3(0.5f), Vec3(7.5f, 3.0f, 7.5f), 1});
  settings.palette = {{0, 0, 0, 1}, {0.1f, 0.9f, 0.1f, 1}};
  Build([&] {
    Create("Terrain").AddComponentWith<VoxelTerrain>(
        [&](VoxelTerrain& t) { t.SetSettings(settings); });
  });
  Step();
  const Color top = Centre();
  EXPECT_GT(top.g, 0.3f);
  EXPECT_GT(top.g, top.r * 2.0f);
  EXPECT_EQ(view_->renderer().geometryStats().resident, 1);
}

}  // namespace
}  // namespace engine::testing
