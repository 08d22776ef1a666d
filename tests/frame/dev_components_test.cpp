/*
 * Checks small development helpers: rich text wrapping as plain string functions, and the
 * components by running them in a stepped runtime. Input is posted to the input system and read on
 * the next step, so a key press or a tap takes two frames, one down and one up. Results are read
 * from object state, a click counter or the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "frame/dev/child_cycler.h"
#include "frame/dev/collision_logger.h"
#include "frame/dev/mouse_down_relay.h"
#include "frame/dev/persistent_object.h"
#include "frame/dev/rich_text_tags.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/main_camera_support.h"

namespace frame {
namespace {

using engine::Color;
using engine::LogLevel;

// "wrapped" is the full text expected for the input "x2".
struct ColorTagCase {
  const char* name;
  Color color;
  const char* wrapped;
};

class RichTextTagsTest : public ::testing::TestWithParam<ColorTagCase> {};

TEST_P(RichTextTagsTest, WrapsKnownColoursAndLeavesOthers) {
  EXPECT_EQ(RichTextTags::WrapColor("x2", GetParam().color), GetParam().wrapped);
}

// Red and green get a colour tag with their hex code; blue stands for the colours without one and
// must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Colours, RichTextTagsTest,
    ::testing::Values(ColorTagCase{"Red", Color::Red(), "<color=#FF0000>x2</color>"},
                      ColorTagCase{"Green", Color::Green(), "<color=#00FF00>x2</color>"},
                      ColorTagCase{"Blue", Color::Blue(), "x2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTags, WrapsTheShakeEffect) {
  EXPECT_EQ(RichTextTags::WrapEffect("Boss!", TextEffectKind::Shake), "<shake>Boss!</shake>");
}

using DevComponentsTest = testing::FrameFixture;

TEST_F(DevComponentsTest, APersistentObjectKeepsItsRootAcrossLoads) {
  engine::GameObject& root = Create("Hub UI");
  engine::GameObject& child = Create("Loading", &root.transform());
  // The component sits on the child, but the root is what must move to the persistent scene,
  // taking the child along.
  child.AddComponent<PersistentObject>();
  EXPECT_EQ(&root.scene(), &runtime().persistentScene());
}

TEST_F(DevComponentsTest, TheChildCyclerShowsOneChildAndWrapsWithTheArrowKeys) {
  engine::GameObject& rack = Create("Rack");
  for (const char* name : {"A", "B", "C"}) Create(name, &rack.transform());
  ChildCycler& cycler = rack.AddComponent<ChildCycler>();
  // The cycler needs a frame before it has hidden the other children.
  Step();
  // Joins the names of the active children, so "A" proves both that A is shown and that B and C
  // are hidden.
  auto shown = [&] {
    std::string out;
    for (engine::Transform* c : rack.transform().children()) {
      if (c->gameObject().activeSelf()) out += c->gameObject().name();
    }
    return out;
  };
  EXPECT_EQ(shown(), "A");
  auto& input = runtime().Service<engine::InputSystem>();
  // Down and up fall in separate frames, so that the next press of the same key counts as a new
  // one.
  auto press = [&](engine::KeyCode key) {
    input.PostKeyDown(key);
    Step();
    input.PostKeyUp(key);
    Step();
  };
  // Left from index 0 wraps to the last child, C. Right then wraps back to A, and a second right
  // moves on to B, index 1.
  press(engine::KeyCode::LeftArrow);
  EXPECT_EQ(shown(), "C");
  press(engine::KeyCode::RightArrow);
  EXPECT_EQ(shown(), "A");
  press(engine::KeyCode::RightArrow);
  EXPECT_EQ(shown(), "B");
  EXPECT_EQ(cycler.currentChild(), 1);
}

TEST_F(DevComponentsTest, AMouseDownRelayRaisesOnlyForTapsOnItsOwnCollider) {
  // The camera sits 10 units in front of the box, which stays at the origin, so the middle of the
  // screen points at it.
  testing::MakeMainCamera({0.0f, 0.0f, -10.0f});
  engine::GameObject& box = Create("Chest");
  box.AddComponent<engine::BoxCollider>();
  MouseDownRelay& relay = box.AddComponent<MouseDownRelay>();
  int clicks = 0;
  auto c = relay.onClick.Connect([&] { ++clicks; });
  auto& input = runtime().Service<engine::InputSystem>();
  auto tap = [&](engine::Vec2 at) {
    input.PostPointerDown(0, at);
    Step();
    input.PostPointerUp(0, at);
    Step();
  };
  tap({360.0f, 640.0f});  // the centre of the screen, where the box is
  EXPECT_EQ(clicks, 1);
  // A tap near the corner misses the collider, so the count stays at 1.
  tap({20.0f, 20.0f});
  EXPECT_EQ(clicks, 1);
}

TEST_F(DevComponentsTest, TheCollisionLoggerNamesWhatItTouches) {
  engine::GameObject& ground = Create("Ground");
  // The ground's top is at 0.5 and the gate spans 1.75 to 2.25, so the ball, starting at 4 with
  // radius 0.5, touches neither at first and meets the gate before the ground.
  ground.AddComponent<engine::BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});
  engine::GameObject& gate = Create("Gate");
  gate.transform().SetPosition({0.0f, 2.0f, 0.0f});
  engine::BoxCollider& gateBox = gate.AddComponent<engine::BoxCollider>();
  gateBox.SetSize({4.0f, 0.5f, 4.0f});
  // As a trigger the gate reports the ball but does not stop it, so the ball can fall through to
  // the ground.
  gateBox.SetTrigger(true);
  engine::GameObject& ball = Create("Ball");
  ball.transform().SetPosition({0.0f, 4.0f, 0.0f});
  ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
  ball.AddComponent<engine::Rigidbody>();
  // The ball does leave the gate on its way down; with this flag off, that exit must not be
  // logged.
  ball.AddComponent<CollisionLogger>().logTriggerExit = false;
  logs_.Clear();
  // Two seconds give the ball time to fall through the gate and land.
  StepSeconds(2.0f);
  EXPECT_TRUE(logs_.Contains(LogLevel::Info, "trigger enter: Gate"));
  EXPECT_FALSE(logs_.Contains(LogLevel::Info, "trigger exit"));
  EXPECT_TRUE(logs_.Contains(LogLevel::Info, "collision enter: Ground"));
}

}  // namespace
}  // namespace frame
