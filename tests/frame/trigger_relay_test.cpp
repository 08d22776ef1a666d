/*
 * Moves a ball in and out of a trigger box and records which relay callbacks run. The exit
 * callback is left unset for the first pass and set before the second, so one test covers both
 * situations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "frame/util/trigger_relay.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using TriggerRelayTest = testing::FrameFixture;

TEST_F(TriggerRelayTest, PassesEnterAndExitToItsCallbacksAndToleratesMissingOnes) {
  auto& zone = Create("Zone");
  zone.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize({2, 2, 2});
    b.SetTrigger(true);
  });
  auto& relay = zone.AddComponent<TriggerRelay>();
  std::vector<std::string> seen;
  relay.onTriggerEnter = [&](engine::Collider& other) { seen.push_back("enter:" + other.name()); };

  auto& ball = Create("Ball");
  ball.transform().SetPosition({5, 0, 0});
  ball.AddComponent<engine::SphereCollider>();
  // The body is kinematic, so the ball stays where the test puts it and each overlap comes from
  // SetPosition alone.
  ball.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
  Step(1, 0.02f);

  ball.transform().SetPosition({0, 0, 0});
  Step(2, 0.02f);
  ball.transform().SetPosition({5, 0, 0});
  Step(1, 0.02f);  // exit with no exit callback set: nothing happens
  EXPECT_EQ(seen, std::vector<std::string>{"enter:Ball"});

  // The callback is set while the ball is outside, so the earlier exit is not replayed; the second
  // pass adds one enter and one exit.
  relay.onTriggerExit = [&](engine::Collider& other) { seen.push_back("exit:" + other.name()); };
  ball.transform().SetPosition({0, 0, 0});
  Step(1, 0.02f);
  ball.transform().SetPosition({5, 0, 0});
  Step(1, 0.02f);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter:Ball", "enter:Ball", "exit:Ball"}));
}

}  // namespace
}  // namespace frame
