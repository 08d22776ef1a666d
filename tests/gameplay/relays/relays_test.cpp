/*
 * Checks two components that pass engine messages on as events: one for an object entering and
 * leaving the camera's view, one for the player entering and leaving its trigger volume. Both sit
 * on one gate and write to a single log, so the final comparison covers the order between them as
 * well as the entries. The test walks a bot and the player through the gate, turns the camera away
 * and back, and compares the log once at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/math/math.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "frame/constants/game_constants.h"
#include "gameplay/relays/trigger_events.h"
#include "gameplay/relays/visibility_events.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {
namespace {

using engine::Vec3;

// A gate ahead of the camera: drawn, and a trigger volume, with both relays
// writing what they raise to one log.
class RelaysTest : public engine::testing::RuntimeFixture {
 protected:
  // The base class goes first, since it sets up the runtime in which the objects are created.
  void SetUp() override {
    RuntimeFixture::SetUp();
    engine::GameObject& cam = Create("Main Camera");
    cam.SetTag(std::string(engine::kMainCameraTag));
    camera_ = &cam.AddComponent<engine::Camera>();  // looking along +z
    Build([&] {
      engine::GameObject& gate = Create("Gate");
      // Ten units along the camera's line of sight, so the gate is in view from the first frame.
      gate.transform().SetPosition({0, 0, 10});
      gate.AddComponent<engine::MeshRenderer>().SetMesh(engine::Mesh::Named("Cube"));
      gate.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize({2, 2, 2});
        b.SetTrigger(true);
      });
      visibility_ = &gate.AddComponent<VisibilityEvents>();
      triggers_ = &gate.AddComponent<TriggerEvents>();
    });
    // Connected before any frame is stepped; the first "visible" comes with the first step and
    // would otherwise be missed.
    connections_.Connect(visibility_->onBecameVisible, [this] { log_.push_back("visible"); });
    connections_.Connect(visibility_->onBecameInvisible, [this] { log_.push_back("invisible"); });
    connections_.Connect(triggers_->onTriggerEnter, [this] { log_.push_back("enter"); });
    connections_.Connect(triggers_->onTriggerExit, [this] { log_.push_back("exit"); });
  }
  // Starts 6 to the side, clear of the gate, whose box reaches 1 unit from its centre. The body is
  // kinematic, so the test can place it by its transform without gravity or contacts moving it.
  engine::GameObject& Walker(const std::string& name, const std::string& tag) {
    engine::GameObject& go = Create(name);
    go.SetTag(tag);
    go.transform().SetPosition({6, 0, 10});
    go.AddComponent<engine::SphereCollider>();
    go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
    return go;
  }
  // One pass into the centre of the gate and out again. The steps on each side give the physics
  // time to notice first the overlap and then its end, so a pass by the player logs one "enter"
  // and one "exit".
  void Through(engine::GameObject& walker) {
    walker.transform().SetPosition({0, 0, 10});
    Step(2, 0.02f);
    walker.transform().SetPosition({6, 0, 10});
    Step(2, 0.02f);
  }

  engine::Camera* camera_ = nullptr;
  VisibilityEvents* visibility_ = nullptr;
  TriggerEvents* triggers_ = nullptr;
  std::vector<std::string> log_;
  // Declared after log_ and therefore destroyed before it, as the connected lambdas write to that
  // log.
  engine::ConnectionSet connections_;
};

TEST_F(RelaysTest, VisibilityFollowsTheCameraAndTriggersHearOnlyThePlayer) {
  engine::GameObject& bot = Walker("Bot", "Untagged");
  engine::GameObject& player = Walker("Player", std::string(frame::GameConstants::PlayerTag));
  Step(1, 0.02f);
  EXPECT_FALSE(visibility_->isInvisible);
  Through(bot);
  Through(player);

  // Half a turn puts the gate behind the camera.
  camera_->transform().SetRotation(engine::Euler(0, 180, 0));  // turns away
  Step(1, 0.02f);
  EXPECT_TRUE(visibility_->isInvisible);
  // Unseen, the trigger still hears the player.
  Through(player);
  Through(bot);

  camera_->transform().SetRotation(engine::Euler(0, 0, 0));  // and back
  Step(1, 0.02f);
  EXPECT_FALSE(visibility_->isInvisible);
  // Four passes were made, but the bot's two left no trace: the list holds two pairs from the
  // player and the three changes of visibility.
  EXPECT_EQ(log_, (std::vector<std::string>{"visible", "enter", "exit", "invisible", "enter",
                                            "exit", "visible"}));
}

}  // namespace
}  // namespace gameplay::testing
