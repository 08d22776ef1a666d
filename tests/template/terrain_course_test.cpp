// The terrain test course: a player on the block digs with E where the
// camera aims, walks down into a tunnel dug ahead of it, and the digging
// saved with P comes back when the course loads again; R puts the ground
// back and deletes what was saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/camera.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/physics_world.h"
#include "engine/terrain/voxel_terrain.h"
#include "engine/ui/text.h"
#include "template/character/character_state_controller.h"
#include "template/terrain_course/terrain_course_digger.h"
#include "template/terrain_course/terrain_course_scene.h"
#include "tests/support/runtime_fixture.h"

namespace tmpl {
namespace {

using engine::Vec3;

class TerrainCourseTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    RegisterTerrainCourseScene();
  }
  void Load() {
    ASSERT_TRUE(runtime().sceneManager().LoadScene(kTerrainCourseSceneName));
    Step(30, 0.02f);  // the player lands on the block
    terrain_ = runtime().FindObjectOfType<engine::VoxelTerrain>();
    digger_ = runtime().FindObjectOfType<TerrainCourseDigger>();
    auto* controller = runtime().FindObjectOfType<CharacterStateController>();
    ASSERT_TRUE(terrain_ && digger_ && controller);
    motor_ = controller->blackboard().Motor.Get();
  }
  void Key(engine::KeyCode key) {
    input().PostKeyDown(key);
    Step(1, 0.02f);
    input().PostKeyUp(key);
    Step(2, 0.02f);
  }
  engine::InputSystem& input() { return runtime().Service<engine::InputSystem>(); }

  engine::VoxelTerrain* terrain_ = nullptr;
  TerrainCourseDigger* digger_ = nullptr;
  engine::CharacterMotor* motor_ = nullptr;
};

TEST_F(TerrainCourseTest, APlayerWalksDownIntoATunnelDugAheadOfIt) {
  Load();
  EXPECT_EQ(scene().name(), kTerrainCourseSceneName);
  EXPECT_TRUE(motor_->groundingStatus().isStableOnGround);
  EXPECT_NEAR(motor_->transientPosition().y, 16.0f, 0.1f) << "on the block's top";

  // A tunnel sloping down at about 27 degrees ahead of the player (+z), its
  // ceiling below the surface after a few metres.
  const Vec3 start = motor_->transientPosition();
  for (int i = 0; i < 16; ++i) {
    terrain_->Modify(Vec3(start.x, 15.0f - 0.5f * i, start.z + 6.0f + 1.0f * i),
                     engine::VoxelBrush::RoundedCube, engine::VoxelAction::Dig, 4, 50.0f, 4.0f,
                     8.0f, false, false, {});
  }
  Step(1, 0.02f);
  EXPECT_TRUE(terrain_->IsSolidAt({start.x, 15.0f, start.z + 14.0f})) << "covered there";

  input().PostKeyDown(engine::KeyCode::W);
  float lowest = start.y;
  bool groundedInside = false;
  for (int i = 0; i < 250; ++i) {
    Step(1, 0.02f);
    lowest = std::min(lowest, motor_->transientPosition().y);
    groundedInside = groundedInside || (motor_->transientPosition().y < 12.0f &&
                                        motor_->groundingStatus().isStableOnGround);
  }
  input().PostKeyUp(engine::KeyCode::W);
  Step(1, 0.02f);
  const Vec3 at = motor_->transientPosition();
  EXPECT_GT(at.z, start.z + 12.0f) << "walked along the tunnel";
  EXPECT_LT(at.y, 11.0f) << "below the block's top, inside the tunnel";
  EXPECT_GT(lowest, 5.0f) << "never through the tunnel's floor";
  EXPECT_NEAR(at.x, start.x, 1.5f);
  EXPECT_TRUE(groundedInside) << "walking on the tunnel's floor";
}

TEST_F(TerrainCourseTest, EDigsWhereTheCameraAimsAndPSavesItForTheNextLoad) {
  Load();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(runtime());
  auto aim = [&](engine::RaycastHit& hit) {
    return world.Raycast(camera->transform().position(), camera->transform().forward(), hit, 30.0f,
                         engine::LayerBit(kTerrainLayer));
  };
  engine::RaycastHit before;
  ASSERT_TRUE(aim(before)) << "the camera aims at the ground";
  const Vec3 centre = before.point + camera->transform().forward() * digger_->settings.digOffset;
  const auto meshed = terrain_->chunkMeshCount();
  Key(engine::KeyCode::E);
  EXPECT_EQ(digger_->digsDone(), 1);
  EXPECT_GT(terrain_->chunkMeshCount(), meshed);
  ASSERT_NE(digger_->status.Get(), nullptr);
  EXPECT_EQ(digger_->status->text(), "Digs: 1");
  EXPECT_FALSE(terrain_->IsSolidAt(centre)) << "the hole lies where the camera aimed";
  engine::RaycastHit after;
  ASSERT_TRUE(aim(after));
  EXPECT_GT(after.distance, before.distance + 1.0f) << "the aim now meets the hole's far side";

  Key(engine::KeyCode::P);
  EXPECT_EQ(digger_->status->text(), "Digs: 1   (saved)");
  const std::filesystem::path saved = terrain_->editsPath();
  EXPECT_TRUE(std::filesystem::exists(saved));

  Load();  // again: the dig comes back
  EXPECT_FALSE(terrain_->IsSolidAt(centre));

  // R deletes what was saved and puts the ground back.
  Key(engine::KeyCode::R);
  EXPECT_FALSE(std::filesystem::exists(saved));
  EXPECT_TRUE(terrain_->IsSolidAt(centre));
  EXPECT_EQ(digger_->status->text(), "Digs: 0   ground reset");
}

}  // namespace
}  // namespace tmpl
