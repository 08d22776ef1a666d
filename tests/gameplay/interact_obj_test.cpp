// The escape games' trigger-box interactables and the key lying in a level.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/primitive_colliders.h"
#include "engine/render/outline.h"
#include "frame/util/trigger_relay.h"
#include "gameplay/items/interact_obj.h"
#include "gameplay/items/inventory_manager.h"
#include "gameplay/items/item_base.h"
#include "tests/gameplay/interact_fixture.h"

namespace gameplay::testing {
namespace {

// Raises the relay's enter and exit events by hand with a chosen collider, so no physics overlap
// is needed. The player's object is tagged and the stranger's is not, which lets the tests tell a
// filtered event from an accepted one.
class InteractObjTest : public InteractFixture {
 protected:
  void SetUp() override {
    InteractFixture::SetUp();
    player_->SetTag("Player");
    playerCollider_ = &player_->AddComponent<engine::BoxCollider>();
    auto& stranger = Create("Stranger");
    strangerCollider_ = &stranger.AddComponent<engine::BoxCollider>();
  }

  // Builds an object two units ahead of the origin. The relay and outline are added first because
  // the initializer hands their addresses to T. The outline starts off, so finding it on later
  // means the interactable lit it.
  template <typename T>
  T& Interactable(const std::string& name) {
    auto& go = Create(name);
    go.transform().SetPosition({0.0f, 0.0f, 2.0f});
    auto& relay = go.AddComponent<frame::TriggerRelay>();
    auto& outline = go.AddComponent<engine::Outline>();
    outline.Off();
    return go.AddComponentWith<T>([&](T& obj) {
      obj._triggerBox = &relay;
      obj._outlines = {&outline};
      obj.actionName = "Pick up";
    });
  }
  static engine::Outline& OutlineOf(engine::Component& c) {
    return *c.gameObject().GetComponent<engine::Outline>();
  }
  static frame::TriggerRelay& RelayOf(engine::Component& c) {
    return *c.gameObject().GetComponent<frame::TriggerRelay>();
  }

  engine::BoxCollider* playerCollider_ = nullptr;
  engine::BoxCollider* strangerCollider_ = nullptr;
};

TEST_F(InteractObjTest, OnlyThePlayerLightsTheOutlinesAndGetsTheButton) {
  G4_InteractObj& crate = Interactable<G4_InteractObj>("Crate");
  Step();
  RelayOf(crate).onTriggerEnter(*strangerCollider_);
  EXPECT_FALSE(crate.playerInside());
  EXPECT_FALSE(OutlineOf(crate).isOn());
  EXPECT_EQ(controller_->attachedTo(), nullptr);

  RelayOf(crate).onTriggerEnter(*playerCollider_);
  EXPECT_TRUE(crate.playerInside());
  EXPECT_TRUE(OutlineOf(crate).isOn());
  EXPECT_EQ(controller_->attachedTo(), &crate.gameObject());

  // The stranger leaves while the player is still inside; clearing the state on any exit would
  // fail here.
  RelayOf(crate).onTriggerExit(*strangerCollider_);
  EXPECT_TRUE(crate.playerInside());

  RelayOf(crate).onTriggerExit(*playerCollider_);
  EXPECT_FALSE(crate.playerInside());
  EXPECT_FALSE(OutlineOf(crate).isOn());
  EXPECT_EQ(controller_->attachedTo(), nullptr);
}

TEST_F(InteractObjTest, InteractingTakesTheOutlinesAndTheButtonAwayOnlyWhileInside) {
  G4_InteractObj& crate = Interactable<G4_InteractObj>("Crate");
  Step();
  // Lit by hand without an enter event, so that an Interact that ignored the inside check would
  // visibly switch it off.
  OutlineOf(crate).On();
  crate.Interact();  // not inside: nothing
  EXPECT_TRUE(OutlineOf(crate).isOn());

  RelayOf(crate).onTriggerEnter(*playerCollider_);
  // The first call returns the action and the second pair of parentheses runs it.
  crate.G4InteractAction()();
  EXPECT_FALSE(OutlineOf(crate).isOn());
  EXPECT_EQ(controller_->attachedTo(), nullptr);
}

TEST_F(InteractObjTest, AKeyPicksUpTheFirstCatalogueEntryAndHidesItself) {
  // The interactable is never told which item it stands for; it takes entry 0 of the catalogue, so
  // the order of entries matters to it. Here that is the single Key record.
  std::vector<G3_ItemInfo> items;
  items.push_back({"Key", "", "key",
                   [](engine::GameObject& go) { go.AddComponent<G4_ItemKey>(); }, false,
                   G4_ItemType::Key});
  auto& inventory = Create("Inventory").AddComponent<G4_InventoryManager>();
  inventory.itemDatabase = std::make_shared<G4_ItemDatabase>(std::move(items));
  G4_Key& key = Interactable<G4_Key>("KeyOnTheFloor");
  Step();

  RelayOf(key).onTriggerEnter(*playerCollider_);
  key.G4InteractAction()();
  EXPECT_TRUE(inventory.Owns("Key"));
  // Compares addresses: the held record must be the very one stored in the database, not an equal
  // copy.
  EXPECT_EQ(inventory.heldInfo(), inventory.itemDatabase->Lookup("Key"));
  // The object is switched off rather than destroyed, so the reference stays usable.
  EXPECT_FALSE(key.gameObject().activeSelf());
  EXPECT_EQ(controller_->attachedTo(), nullptr);
}

}  // namespace
}  // namespace gameplay::testing
