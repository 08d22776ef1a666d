// The escape games' inventory: pick-ups, the hand, buffs, the bar, keys
// and doors, and per-checkpoint scene actions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/items/door.h"
#include "gameplay/items/event_checkpoint_manager.h"
#include "gameplay/items/inventory_manager.h"
#include "gameplay/items/inventory_ui.h"
#include "gameplay/items/item_base.h"
#include "gameplay/items/player_holder.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/checkpoint_trigger.h"
#include "template/waypoints/waypoint.h"
#include "tests/gameplay/forces_fixture.h"

namespace gameplay::testing {
namespace {

// Returns a prefab that adds Item and sets whether it may be shown in the hand. The flag is
// captured by value because the prefab runs long after this function has returned.
template <typename Item>
engine::Prefab ItemTemplate(bool holder = true) {
  return [holder](engine::GameObject& go) { go.AddComponent<Item>().isHolderItem = holder; };
}

// Builds the records the tests share. Order counts, as one test expects Key at index 0, and so
// does the repeated Torch name at the end.
std::shared_ptr<G4_ItemDatabase> Catalogue() {
  std::vector<G3_ItemInfo> items;
  items.push_back({"Key", "opens a door", "key", [](engine::GameObject& go) {
                     go.SetTag(kKeyTag);
                     go.AddComponent<G4_ItemKey>();
                     go.AddComponentWith<engine::BoxCollider>([](auto& b) { b.SetTrigger(true); });
                   }, false, G4_ItemType::Key});
  items.push_back({"Torch", "", "torch", ItemTemplate<G4_ItemKey>(), false, G4_ItemType::HandItem});
  items.push_back({"Bat", "", "bat", ItemTemplate<G4_ItemKey>(), false, G4_ItemType::HandItem});
  items.push_back({"Speed", "", "speed",
                   [](engine::GameObject& go) {
                     auto& speed = go.AddComponent<G4_ItemSpeed>();
                     // Buffs are not holder items, so they take effect without being placed in the
                     // hand. The multiplier of 2 makes the change exact to compare: on, the value
                     // doubles; off, it must return to the start.
                     speed.isHolderItem = false;
                     speed.speedMultiplier = 2.0f;
                   },
                   false, G4_ItemType::Buff});
  items.push_back({"Jump", "", "jump",
                   [](engine::GameObject& go) {
                     auto& jump = go.AddComponent<G4_ItemJumpHigh>();
                     jump.isHolderItem = false;
                     jump.highMultiplier = 2.0f;
                   },
                   false, G4_ItemType::Buff});
  // Typed Buff while the first Torch is a HandItem, so the type alone reveals which record a
  // lookup returned.
  items.push_back({"Torch", "a second record of the same name", "", {}, false, G4_ItemType::Buff});
  return std::make_shared<G4_ItemDatabase>(std::move(items));
}

// Wires a player with a hand point, an inventory and its bar, then lets tests act through AddItem,
// taps on slots and respawn resets. The database and bar are assigned after the manager is added,
// so nothing may be added to the inventory before SetUp ends.
class InventoryTest : public ForcesFixture {
 protected:
  void SetUp() override {
    ForcesFixture::SetUp();
    player_ = Spawn({0.0f, 0.0f, 0.0f});
    hand_ = &Create("Hand", &player_.object->transform());
    auto& holder = player_.object->AddComponent<G4_PlayerHolder>();
    holder.handPoint = hand_;

    auto& bar = Create("Bar").AddComponent<G4_InventoryUI>();
    bar.slotTemplate = [](engine::GameObject& go) {
      auto& slot = go.AddComponent<G4_InventorySlotUI>();
      slot.icon = &Child(go, "Icon").AddComponent<engine::Image>();
      slot.itemNameText = &Child(go, "Name").AddComponent<engine::Text>();
      slot.highlight = &Child(go, "Highlight").AddComponent<engine::Image>();
      slot.btn = &go.AddComponent<engine::Button>();
    };
    inventory_ = &Create("Inventory").AddComponent<G4_InventoryManager>();
    inventory_->itemDatabase = Catalogue();
    inventory_->ui = &bar;
    bar_ = &bar;
  }

  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return parent.runtime().CreateGameObject(name, &parent.transform());
  }

  const G3_ItemInfo* Record(const std::string& name) const {
    return inventory_->itemDatabase->Lookup(name);
  }

  // Clicks the slot's button as a user would. If no slot has that name nothing happens, so a
  // misspelt name shows up only as an unchanged state.
  void Tap(const std::string& name) {
    for (const auto& slot : bar_->slots()) {
      if (slot && slot->item()->itemName == name) slot->btn->onClick().Raise();
    }
  }

  // "owned | held | buffs | bar" with a * on highlighted slots.
  std::string State() const {
    // Owned names carry a trailing space and the later groups a leading one, so an empty buff list
    // reads as "| |". After a reset that leaves only an unheld Key, the result is "Key | - | |
    // Key".
    std::string s;
    for (const G3_ItemInfo* r : inventory_->owned()) s += r->itemName + " ";
    s += "| " + (inventory_->heldInfo() ? inventory_->heldInfo()->itemName : std::string("-"));
    s += " |";
    for (const auto& buff : inventory_->activeBuffs()) s += " " + buff->gameObject().name();
    s += " |";
    for (const auto& slot : bar_->slots()) {
      s += " " + slot->item()->itemName + (slot->highlighted() ? "*" : "");
    }
    return s;
  }

  tmpl::TemplateCharacter player_;
  engine::GameObject* hand_ = nullptr;
  G4_InventoryManager* inventory_ = nullptr;
  G4_InventoryUI* bar_ = nullptr;
};

TEST_F(InventoryTest, PickUpsTheHandBuffsAndTheRespawnResetAsASequence) {
  const float speed = player_.normal->MaxStableMoveSpeed;
  struct Step {
    std::string action;
    std::string expected;
  };
  // Rows run in order on one inventory, each starting from the state the row above left, so a row
  // put in between changes what follows. A new hand item replaces the held one, which stays owned;
  // a buff leaves the hand alone. Tapping toggles, while adding an owned item does not. The reset
  // keeps Key but empties the hand and drops the rest.
  const Step steps[] = {
      {"add Torch", "Torch | Torch | | Torch*"},
      {"add Bat", "Torch Bat | Bat | | Torch Bat*"},
      {"add Speed", "Torch Bat Speed | Bat | Speed | Torch Bat* Speed*"},
      {"tap Bat", "Torch Bat Speed | - | Speed | Torch Bat Speed*"},
      {"tap Bat", "Torch Bat Speed | Bat | Speed | Torch Bat* Speed*"},
      {"add Torch", "Torch Bat Speed | Bat | Speed | Torch Bat* Speed*"},  // owned: no toggle
      {"add Nothing", "Torch Bat Speed | Bat | Speed | Torch Bat* Speed*"},
      {"add Key", "Torch Bat Speed Key | Key | Speed | Torch Bat Speed* Key*"},
      {"reset", "Key | - | | Key"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    if (step.action == "reset") {
      inventory_->ResetOnRespawn();
    } else if (step.action.starts_with("add ")) {
      // Both "add " and "tap " are four characters long, so the item name starts at index 4.
      inventory_->AddItem(step.action.substr(4));
    } else {
      Tap(step.action.substr(4));
    }
    Steps(1);
    EXPECT_EQ(State(), step.expected);
  }
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "Nothing"));
  // Speed was active from the third row until the reset, so equality here shows that the reset
  // also undid its effect.
  EXPECT_EQ(player_.normal->MaxStableMoveSpeed, speed);
  // A held item hangs from the hand; a put-away one is hidden.
  inventory_->UseItem(Record("Key"));
  G4_ItemBase* key = inventory_->SpawnedObject(Record("Key"));
  EXPECT_EQ(key->transform().parent(), &hand_->transform());
  EXPECT_TRUE(key->gameObject().activeSelf());
  // The reset took Torch out of the inventory, yet its spawned object can still be looked up: it
  // was hidden, not destroyed.
  EXPECT_FALSE(inventory_->SpawnedObject(Record("Torch"))->gameObject().activeSelf());
}

TEST_F(InventoryTest, AnItemThatIsNoHolderItemGoesToTheHandUnseen) {
  auto& object = Create("Hidden");
  object.SetActive(false);
  auto& item = object.AddComponent<G4_ItemKey>();
  item.isHolderItem = false;
  item.localPos = {0.0f, 0.5f, 0.0f};
  // Hold still parents the item and applies localPos, but must not activate it. The object is
  // switched off beforehand so that an activation would be noticed.
  G4_PlayerHolder::Instance()->Hold(item);
  EXPECT_EQ(item.transform().parent(), &hand_->transform());
  EXPECT_EQ(item.transform().localPosition(), engine::Vec3(0.0f, 0.5f, 0.0f));
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(InventoryTest, BuffsChangeTheMovementWhileActiveAndAreNeverInTheHand) {
  const float jump = player_.normal->JumpUpSpeed;
  inventory_->AddItem("Jump");
  EXPECT_EQ(player_.normal->JumpUpSpeed, 2.0f * jump);
  G4_ItemBase* buff = inventory_->SpawnedObject(Record("Jump"));
  EXPECT_EQ(buff->transform().parent(), nullptr);
  EXPECT_TRUE(buff->gameObject().activeSelf());

  // Tapping off restores the speed and hides the object, and tapping on doubles the speed again.
  // The second doubling must start from the plain value: 2 times jump, not 4 times.
  Tap("Jump");
  EXPECT_EQ(player_.normal->JumpUpSpeed, jump);
  EXPECT_FALSE(buff->gameObject().activeSelf());
  Tap("Jump");
  EXPECT_EQ(player_.normal->JumpUpSpeed, 2.0f * jump);

  // Removed while active: the effect goes, the object stays active.
  inventory_->RemoveItem(Record("Jump"));
  EXPECT_EQ(player_.normal->JumpUpSpeed, jump);
  EXPECT_TRUE(buff->gameObject().activeSelf());
  EXPECT_TRUE(inventory_->activeBuffs().empty());
  EXPECT_TRUE(bar_->slots().empty());
}

TEST_F(InventoryTest, ABuffWithoutAPlayerMovementChangesNothingAndRestoresNothing) {
  // Destroyed at once, not at the end of the frame, so that the old holder is gone before the new
  // one is added.
  runtime().DestroyImmediate(*player_.object->GetComponent<G4_PlayerHolder>());
  auto& other = Create("Other");
  other.AddComponent<G4_PlayerHolder>();  // a holder with no movement below it
  inventory_->AddItem("Speed");
  auto* buff = static_cast<G4_ItemSpeed*>(inventory_->SpawnedObject(Record("Speed")));
  EXPECT_FALSE(buff->applied());
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "changes nothing"));
  // The buff never applied, so switching it off must not write anything back. Dividing by the
  // multiplier would leave 2 here, and restoring a remembered speed would also overwrite the 4.
  player_.normal->MaxStableMoveSpeed = 4.0f;  // something else changes it meanwhile
  Tap("Speed");
  EXPECT_EQ(player_.normal->MaxStableMoveSpeed, 4.0f);
}

TEST_F(InventoryTest, ACatalogueWithARepeatedNameKeepsTheFirstRecord) {
  const G3_ItemInfo* torch = Record("Torch");
  ASSERT_NE(torch, nullptr);
  EXPECT_EQ(torch->itemType, G4_ItemType::HandItem);
  EXPECT_EQ(inventory_->itemDatabase->items()[0].itemName, "Key");
}

// Adds a shut door and a waypoint that is barred from moving, so a test can see the door release
// it.
class DoorTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    auto& doorObject = Create("Door");
    doorObject.AddComponentWith<engine::BoxCollider>([](auto& b) { b.SetSize({2.0f, 3.0f, 0.2f}); });
    waypoint_ = &Create("Gate").AddComponent<tmpl::Waypoint>();
    waypoint_->SetCanMove(false);
    door_ = &doorObject.AddComponent<G4_Door>();
    door_->waypointWait = waypoint_;
  }
  // Needs Key to have been added first, because the spawned object is dereferenced without a
  // check.
  engine::Collider& KeyCollider() {
    return *inventory_->SpawnedObject(Record("Key"))->gameObject().GetComponent<engine::Collider>();
  }
  G4_Door* door_ = nullptr;
  tmpl::Waypoint* waypoint_ = nullptr;
};

TEST_F(DoorTest, AKeyOpensTheDoorOnceAndIsSpent) {
  inventory_->AddItem("Key");
  // The trigger callback is called directly with the held key's collider. Opening disables the
  // door's own collider, frees the waypoint, and takes the key from the inventory, the hand and
  // the bar together.
  door_->OnTriggerEnter(KeyCollider());
  EXPECT_TRUE(door_->opened());
  EXPECT_FALSE(door_->gameObject().GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(waypoint_->CanMove);
  EXPECT_FALSE(inventory_->Owns("Key"));
  EXPECT_EQ(inventory_->heldInfo(), nullptr);
  EXPECT_TRUE(bar_->slots().empty());

  StepSeconds(0.6f);
  // Despite its name this holds the door's local x axis after turning, not angles. A quarter turn
  // about z carries (1, 0, 0) to (0, 1, 0), so y nears 1; an unturned door would give 0 and a turn
  // the other way -1. The tolerance allows about 2.5 degrees.
  const engine::Vec3 euler = door_->transform().localRotation() * engine::Vec3(1, 0, 0);
  EXPECT_NEAR(euler.y, 1.0f, 1e-3f);  // turned 90 degrees about z

  // A second key later: the door stays as it is and the key is kept.
  inventory_->AddItem("Key");
  // The callback is called although the door's collider is already off, so the door itself has to
  // remember that it is open or it would spend this key too.
  door_->OnTriggerEnter(KeyCollider());
  EXPECT_TRUE(inventory_->Owns("Key"));
  EXPECT_FALSE(door_->gameObject().GetComponent<engine::Collider>()->enabled());
}

TEST_F(DoorTest, SomethingTaggedAsAKeyThatIsNoKeyLeavesTheDoorShut) {
  auto& fake = Create("Fake");
  // The tag alone is not enough: with no key item on the object, the door stays shut, keeps its
  // collider and logs a warning.
  fake.SetTag(kKeyTag);
  auto& collider = fake.AddComponent<engine::BoxCollider>();
  door_->OnTriggerEnter(collider);
  EXPECT_FALSE(door_->opened());
  EXPECT_TRUE(door_->gameObject().GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(waypoint_->CanMove);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "no key"));
}

TEST_F(ForcesFixture, CheckpointActionsRunTheFirstEntryOfTheReachedCheckpoint) {
  auto& racer = Create("Racer");
  auto& participant = racer.AddComponent<tmpl::CheckpointParticipant>();
  auto& trigger = racer.AddComponent<tmpl::CheckpointTrigger>();
  trigger.m_data = &participant;
  auto& events = Create("Events").AddComponent<G4_EventCheckpointManager>();
  events.checkpointManager = &trigger;
  std::vector<std::string> ran;
  // Two entries share id 2, and only the first may run.
  for (const auto& [id, name] : {std::pair{1, "one"}, {2, "two"}, {2, "second two"}}) {
    CheckpointEvent& entry = events.CheckpointActions.emplace_back();
    entry.CheckpointId = id;
    // The name is copied into the action because the loop variable ends with each pass, whereas
    // ran is captured by reference and outlives the raises below.
    entry.OnActivatedActions.Subscribe([&ran, name = std::string(name)] { ran.push_back(name); });
  }
  Steps(1);
  auto& volume = Create("Checkpoint 2");
  participant.CurrentCheckpointId = 2;
  trigger.OnCheckpointReached.Raise(participant, volume);
  // The second raise passes the same volume with id 3, which has no entry. Nothing more may run,
  // so the choice follows the participant's current id and not the volume.
  participant.CurrentCheckpointId = 3;
  trigger.OnCheckpointReached.Raise(participant, volume);
  EXPECT_EQ(ran, (std::vector<std::string>{"two"}));
}

}  // namespace
}  // namespace gameplay::testing
