#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/motor/character_motor.h"
#include "gameplay/forces/jump_force_receive.h"
#include "gameplay/items/door.h"
#include "gameplay/items/interact_obj.h"
#include "gameplay/items/inventory_manager.h"
#include "gameplay/items/inventory_ui.h"
#include "template/waypoints/follow_waypoints_ai_state.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

class CourseItemsTest : public GameplayCourseFixture {
 protected:
  engine::GameObject* Find(const std::string& name) { return runtime().Find(name); }
  engine::CharacterMotor& Player() {
    return *Find("Player")->GetComponent<engine::CharacterMotor>();
  }
  // The racers' path states bound for W2a.
  std::vector<tmpl::FollowWaypointsAIState*> BoundForW2a() {
    std::vector<tmpl::FollowWaypointsAIState*> out;
    for (auto* path : runtime().FindObjectsOfType<tmpl::FollowWaypointsAIState>()) {
      const tmpl::Waypoint* w = path->currentWaypoint();
      if (w && w->gameObject().name() == "W2a") out.push_back(path);
    }
    return out;
  }
};

TEST_F(CourseItemsTest, TheKeyPickedUpOpensTheDoorAndTheRacersHeldAtW2aGoOn) {
  LoadCourse();
  auto* door = runtime().FindObjectOfType<G4_Door>();
  ASSERT_NE(door, nullptr);
  ASSERT_NE(door->waypointWait.Get(), nullptr);
  EXPECT_FALSE(door->waypointWait->CanMove);

  // Racers bound for the closed W2a stand still short of it.
  std::vector<tmpl::FollowWaypointsAIState*> held;
  for (int i = 0; i < 1000 && held.empty(); ++i) {
    Steps(1);
    held = BoundForW2a();
  }
  ASSERT_FALSE(held.empty()) << "no racer took the branch to W2a";
  engine::Transform& racer = held.front()->transform();
  Steps(100);
  const engine::Vec3 waiting = racer.position();
  Steps(100);
  EXPECT_LT(glm::distance(racer.position(), waiting), 0.2f) << "held while the door is shut";
  EXPECT_LT(racer.position().z, 3.0f) << "held short of the door";

  // The key's pick-up offers the button; its action takes the key in hand.
  auto* inventory = G4_InventoryManager::Instance();
  ASSERT_NE(inventory, nullptr);
  auto* pickup = Find("KeyPickup")->GetComponent<G4_Key>();
  ASSERT_NE(pickup, nullptr);
  Player().SetPosition(pickup->transform().position());
  Steps(3);
  ASSERT_TRUE(pickup->playerInside());
  pickup->G4InteractAction()();
  EXPECT_TRUE(inventory->Owns("Key"));
  ASSERT_NE(inventory->heldInfo(), nullptr);
  EXPECT_EQ(inventory->heldInfo()->itemName, "Key");
  ASSERT_NE(inventory->ui.Get(), nullptr);
  ASSERT_EQ(inventory->ui->slots().size(), 1u);
  EXPECT_TRUE(inventory->ui->slots()[0]->highlighted());
  EXPECT_FALSE(pickup->gameObject().activeSelf());

  // Walking into the door with the key in hand spends it and opens the door.
  Player().SetPosition({17.4f, 0.0f, 4.0f});
  input().PostKeyDown(engine::KeyCode::W);
  for (int i = 0; i < 60 && !door->opened(); ++i) Steps(1);
  input().PostKeyUp(engine::KeyCode::W);
  EXPECT_TRUE(door->opened());
  EXPECT_FALSE(inventory->Owns("Key"));
  EXPECT_EQ(inventory->heldInfo(), nullptr);
  EXPECT_TRUE(door->waypointWait->CanMove);

  // The held racer goes on past the door.
  Steps(250);
  EXPECT_GT(racer.position().z, 7.0f);
}

TEST_F(CourseItemsTest, ARespawnKeepsOnlyTheKey) {
  LoadCourse();
  auto* inventory = G4_InventoryManager::Instance();
  ASSERT_NE(inventory, nullptr);
  auto* normal = Find("Player")->GetComponent<tmpl::NormalMovementState>();
  ASSERT_NE(normal, nullptr);
  const float speed = normal->MaxStableMoveSpeed;
  inventory->AddItem("Key");
  inventory->AddItem("Torch");
  inventory->AddItem("Shoes");
  EXPECT_GT(normal->MaxStableMoveSpeed, speed);

  // The player falls below the kill height and respawns at its checkpoint.
  Player().SetPosition({20.0f, -30.0f, -10.0f});
  for (int i = 0; i < 300 && inventory->owned().size() > 1; ++i) Steps(1);
  ASSERT_EQ(inventory->owned().size(), 1u);
  EXPECT_EQ(inventory->owned()[0]->itemName, "Key");
  EXPECT_EQ(inventory->heldInfo(), nullptr);
  EXPECT_FLOAT_EQ(normal->MaxStableMoveSpeed, speed);
}

TEST_F(CourseItemsTest, TheForceLaneCarriesAndLaunchesThePlayer) {
  LoadCourse();
  // On the belt, with no input, the player is carried along +z.
  Player().SetPosition({32.0f, 0.2f, 8.0f});
  Steps(10);
  const float onBelt = Player().transform().position().z;
  Steps(25);
  EXPECT_GT(Player().transform().position().z, onBelt + 1.0f);

  // Beside it nothing carries it.
  Player().SetPosition({36.0f, 0.0f, 8.0f});
  Steps(30);
  const float beside = Player().transform().position().z;
  Steps(25);
  EXPECT_NEAR(Player().transform().position().z, beside, 0.05f);

  // The jump pad launches it and gives the jump speed back on landing.
  auto* jump = Find("Player")->GetComponent<JumpForceReceive>();
  auto* normal = Find("Player")->GetComponent<tmpl::NormalMovementState>();
  ASSERT_NE(jump, nullptr);
  const float jumpSpeed = normal->JumpUpSpeed;
  // Walked onto it and on through the air, so that it lands beyond the pad
  // (a player coming straight down would be launched again).
  Player().SetPosition({37.0f, 0.0f, 23.5f});
  input().PostKeyDown(engine::KeyCode::S);
  for (int i = 0; i < 60 && !jump->launching(); ++i) Steps(1);
  ASSERT_TRUE(jump->launching());
  EXPECT_FLOAT_EQ(normal->JumpUpSpeed, jumpSpeed * 1.75f);
  // Steered on through the air, so that it comes down clear of the pad.
  Steps(20);
  input().PostKeyUp(engine::KeyCode::S);
  for (int i = 0; i < 300 && jump->launching(); ++i) Steps(1);
  EXPECT_FALSE(jump->launching());
  EXPECT_FLOAT_EQ(normal->JumpUpSpeed, jumpSpeed);
}

}  // namespace
}  // namespace gameplay::testing
