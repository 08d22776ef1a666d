/*
 * Checks when a renderer counts as seen by a camera, and that its events are raised on a change
 * and not on every frame. SetUp places a main camera, Cube makes renderers that write their events
 * to a shared log, and Step runs the frames that work out visibility, so a test moves things,
 * steps, and then reads isVisible or the log. The last tests measure world text through its
 * bounds, which follow SetText without a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class RenderVisibilityTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    GameObject& go = Create("Main Camera");
    go.SetTag(std::string(kMainCameraTag));
    camera_ = &go.AddComponent<Camera>();  // at the origin, looking along +z
  }

  // A cube whose visibility changes are written to log_.
  MeshRenderer& Cube(const std::string& name, const Vec3& position) {
    GameObject& go = Create(name);
    go.transform().SetPosition(position);
    auto& r = go.AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Named("Cube"));
    connections_.Connect(r.onBecameVisible, [this, name] { log_.push_back(name + " visible"); });
    connections_.Connect(r.onBecameInvisible,
                         [this, name] { log_.push_back(name + " invisible"); });
    return r;
  }

  Camera* camera_ = nullptr;
  std::vector<std::string> log_;
  // Declared after log_ and so destroyed before it; the handlers connected here capture this and
  // write to log_.
  ConnectionSet connections_;
};

TEST_F(RenderVisibilityTest, EnteringAndLeavingTheViewRaisesEachEventOnce) {
  MeshRenderer& ahead = Cube("Ahead", {0, 0, 10});
  MeshRenderer& behind = Cube("Behind", {0, 0, -10});
  EXPECT_FALSE(ahead.isVisible());  // nothing is visible before a frame
  Step();
  EXPECT_TRUE(ahead.isVisible());
  EXPECT_FALSE(behind.isVisible());
  Step(3);
  EXPECT_EQ(log_, (std::vector<std::string>{"Ahead visible"}));

  camera_->transform().SetRotation(Euler(0, 180, 0));  // turn around
  Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"Ahead visible", "Ahead invisible", "Behind visible"}));
}

TEST_F(RenderVisibilityTest, ObjectsMovingOutOfRangeOrPartlyInViewCount) {
  MeshRenderer& edge = Cube("Edge", {0, 0, 0});
  camera_->SetClipPlanes(0.3f, 50);
  // Only the box's corner pokes into the view.
  const float halfWidth = 20 * std::tan(30 * kDeg2Rad) * camera_->aspect();
  // The centre lies 0.4 past the side of the view at depth 20, so testing the centre alone would
  // miss the cube; a box reaching 0.5 each way still overlaps by 0.1.
  edge.transform().SetPosition({halfWidth + 0.4f, 0, 20});
  Step();
  EXPECT_TRUE(edge.isVisible());
  edge.transform().SetPosition({0, 0, 60});  // beyond the far plane
  Step();
  EXPECT_FALSE(edge.isVisible());
  // At scale 30 a unit cube reaches 15 from its centre, back to z = 45, which is nearer than the
  // far plane at 50.
  edge.transform().SetLocalScale({30, 30, 30});  // big enough to reach back in
  Step();
  EXPECT_TRUE(edge.isVisible());
}

TEST_F(RenderVisibilityTest, SwitchingARendererOffWhileSeenMakesItInvisible) {
  MeshRenderer& cube = Cube("Cube", {0, 0, 5});
  Step();
  cube.SetEnabled(false);
  // No step comes before this check: disabling a seen renderer must take effect within the call.
  EXPECT_FALSE(cube.isVisible());
  Step();
  cube.SetEnabled(true);
  Step();
  cube.gameObject().SetActive(false);
  // The last entry must come from SetActive itself, as no frame follows it.
  EXPECT_EQ(log_, (std::vector<std::string>{"Cube visible", "Cube invisible", "Cube visible",
                                            "Cube invisible"}));
}

TEST_F(RenderVisibilityTest, AnyEnabledCameraCountsAndNoCameraSeesNothing) {
  MeshRenderer& cube = Cube("Cube", {0, 0, -10});
  GameObject& rear = Create("Rear Camera");
  rear.transform().SetRotation(Euler(0, 180, 0));
  Camera& rearCamera = rear.AddComponent<Camera>();
  Step();
  EXPECT_TRUE(cube.isVisible());
  // The main camera looks along +z and cannot see z = -10, so without the rear camera nothing sees
  // the cube.
  rearCamera.SetEnabled(false);
  Step();
  EXPECT_FALSE(cube.isVisible());

  cube.transform().SetPosition({0, 0, 10});
  Step();
  ASSERT_TRUE(cube.isVisible());
  camera_->gameObject().SetActive(false);
  Step();
  EXPECT_FALSE(cube.isVisible());
}

TEST_F(RenderVisibilityTest, HandlerMayDestroyTheRendererItHears) {
  MeshRenderer& cube = Cube("Cube", {0, 0, 5});
  // Connected after the logging handler of Cube, so "Cube visible" is written first. Destroying
  // the object from inside its own event must not keep Other from being reported.
  connections_.Connect(cube.onBecameVisible,
                       [this, &cube] { runtime().Destroy(cube.gameObject()); });
  Cube("Other", {0, 0, 6});
  Step();
  Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"Cube visible", "Other visible", "Cube invisible"}));
}

TEST_F(RenderVisibilityTest, WorldTextBoundsGrowWithTheText) {
  auto& label = Create("Price").AddComponent<WorldText>();
  label.transform().SetPosition({0, 0, 10});
  label.SetText("1.5K");
  const Bounds short_ = label.bounds();
  label.SetText("1,500,000\nmore");
  const Bounds long_ = label.bounds();
  EXPECT_GT(long_.extents.x, short_.extents.x);
  EXPECT_GT(long_.extents.y, short_.extents.y);
  Step();
  EXPECT_TRUE(label.isVisible());
}

TEST_F(RenderVisibilityTest, WorldTextIsAsWideAsItsLongestLineInCharacters) {
  auto& label = Create("Name").AddComponent<WorldText>();
  auto widthOf = [&](std::string text) {
    label.SetText(std::move(text));
    return label.bounds().extents.x;
  };
  const float three = widthOf("abc");
  EXPECT_GT(three, widthOf("ab"));
  // Each shows three glyphs: two-byte letters, malformed bytes (drawn as
  // replacement glyphs), and the longest of two lines.
  for (const char* text :
       {"\xC3\xA9\xC3\xA9\xC3\xA9", "\x80\xE0\x80", "a\nabc", "\xC3\xA9\xC3\xA9x\nab"}) {
    // In the last case the first line has three characters in five bytes, so counting bytes would
    // give a wider result than "abc".
    EXPECT_FLOAT_EQ(widthOf(text), three) << text;
  }
}

}  // namespace
}  // namespace engine
