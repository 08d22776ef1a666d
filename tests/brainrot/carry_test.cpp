/*
 * Follows a brainrot through the carrying cycle: taken from the ground onto the stack, dropped
 * again or received into the hot-bar, then placed in a base slot and handed back, with the save
 * compared along the way. The tests call MakeCarriers to build the world, after which user 0 is
 * the player and user 1 the bot. Levels serve as name tags, so lists of levels show which
 * brainrots ended up where and in what order. Receiving and dropping are driven by case tables,
 * and death, ragdoll and expiry are played by raising the event or returning the object to the
 * pool directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brainrot/carry/brainrot_drop_panel.h"
#include "brainrot/carry/brainrot_receive_zone.h"
#include "brainrot/carry/drop_brainrots_on_death.h"
#include "brainrot/carry/drop_brainrots_on_ragdoll.h"
#include "brainrot/slap/ragdoll_state.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "tests/brainrot/carry_fixture.h"
#include "tests/support/log_capture.h"

namespace brainrot::testing {
namespace {

// Must equal the stack gear's own capacity, which the fixture does not set. The stacking test
// relies on the third take succeeding and the fourth being refused.
constexpr int kCapacity = 3;

class CarryTest : public CarryFixture {
 protected:
  // Stacks brainrots of the given levels on the carrier of user u.
  void StackLevels(int user, const std::vector<int>& levels) {
    // A failed ASSERT leaves only this helper, not the calling test, which is why the receive test
    // asserts again that a stack is carried. No more than kCapacity levels fit.
    for (int level : levels) ASSERT_TRUE(Ground(0, level).Take(user));
  }
  // Fills the hot-bar of user u through TakeIntoHotBar.
  void FillHotBar(int user, const std::vector<int>& levels) {
    // The user must be registered, so MakeCarriers has to come first: Get returns null for an
    // unknown number, and the result is dereferenced here.
    BrainrotCarrier& c = *BrainrotUsers::Get(user);
    for (int level : levels) {
      // These skip the ground and the stack. They are of kind 1, while StackLevels uses kind 0.
      Brainrot& b = Spawn(1, level);
      c.TakeIntoHotBar(*b.m_interactComponent);
    }
  }
};

struct ReceiveCase {
  const char* name;
  int user;
  std::vector<int> hotBar;   // levels already on the hot-bar
  std::vector<int> stacked;  // levels received
  std::vector<int> after;    // hot-bar afterwards, oldest first
  // The level of the brainrot in hand afterwards, which in all the cases is the last one received.
  int inHand;
  // Equals the hot-bar plus the received ones minus what is left: 5 + 3 - 5 = 3 when three arrive
  // on a full hot-bar.
  int toPool;  // brainrots discarded to the pool
  std::vector<int> saved;  // the player's saved records' levels afterwards
};

class ReceiveTest : public CarryTest, public ::testing::WithParamInterface<ReceiveCase> {};

TEST_P(ReceiveTest, ReceivingTurnsTheStackIntoHotBarBrainrots) {
  const ReceiveCase& c = GetParam();
  {
    MakeCarriers();
    BrainrotCarrier& user = *BrainrotUsers::Get(c.user);
    FillHotBar(c.user, c.hotBar);
    StackLevels(c.user, c.stacked);
    ASSERT_TRUE(user.IsCarryingStack());
    // Read after the hot-bar and the stack are filled, so that the spawning above does not enter
    // the difference.
    const std::size_t freeBefore = pool_->Pool.freeCount();
    // Fetched before receiving, because the stack is empty afterwards and front() on an empty list
    // is undefined.
    BrainrotGear* firstStacked = user.stackGear()->m_brainrots.front().Get();

    user.ReceiveAllStacked();

    EXPECT_EQ(HotBarLevels(user), c.after);
    EXPECT_EQ(InHandLevel(user), c.inHand);
    EXPECT_TRUE(user.HoldingBrainrot);
    EXPECT_EQ(pool_->Pool.freeCount() - freeBefore, static_cast<std::size_t>(c.toPool));
    EXPECT_FALSE(user.IsCarryingStack());
    EXPECT_EQ(user.StackCount(), 0);
    // Carrying a stack blocks other equips, so receiving has to lift the block again, or the
    // player could not change gear any more.
    EXPECT_TRUE(user.m_gearController->CanEquip);
    // With a full hot-bar the first received brainrot may itself be discarded, as 21 is when 21,
    // 22 and 23 arrive, so it is checked only in cases that discard none.
    if (c.toPool == 0) {
      EXPECT_FALSE(Interactable(*firstStacked)) << "a hot-bar brainrot is not on the ground";
    }
    EXPECT_EQ(SavedLevels(), c.saved);
  }
}

// The hot-bar holds five. On a full one each arrival replaces the newest entry: 21 pushes out 15,
// 22 pushes out 21 and 23 pushes out 22, so 11 to 14 stay, 23 ends in hand and three go to the
// pool. The bot's hot-bar changes in the same way as the player's, but the save stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiveTest,
    ::testing::Values(
        ReceiveCase{"ThreeOntoTwo", 0, {11, 12}, {21, 22, 23}, {11, 12, 21, 22, 23}, 23, 0, {11, 12, 21, 22, 23}},
        ReceiveCase{"OneOntoAFullHotBar", 0, {11, 12, 13, 14, 15}, {21}, {11, 12, 13, 14, 21}, 21, 1,
                    {11, 12, 13, 14, 21}},
        ReceiveCase{"ThreeOntoAFullHotBar", 0, {11, 12, 13, 14, 15}, {21, 22, 23}, {11, 12, 13, 14, 23}, 23, 3,
                    {11, 12, 13, 14, 23}},
        ReceiveCase{"ABotSavesNothing", 1, {11, 12}, {21, 22, 23}, {11, 12, 21, 22, 23}, 23, 0, {}}),
    [](const ::testing::TestParamInfo<ReceiveCase>& info) { return std::string(info.param.name); });

TEST_F(CarryTest, ReceiveZoneReceivesTaggedCarriersOnly) {
  MakeCarriers();
  BrainrotReceiveZone* zone = nullptr;
  engine::BoxCollider* stranger = nullptr;
  Build([&] {
    zone = &Create("Zone").AddComponent<BrainrotReceiveZone>();
    // Has a collider and a carrier but neither the Player nor the Bot tag, and is not listed in
    // the users registry.
    engine::GameObject& other = Create("Stranger");
    stranger = &other.AddComponent<engine::BoxCollider>();
    other.AddComponent<BrainrotCarrier>();
  });
  StackLevels(0, {1});
  StackLevels(1, {2});
  zone->OnTriggerEnter(*stranger);
  zone->OnTriggerEnter(*hero_.object->GetComponent<engine::Collider>());
  zone->OnTriggerEnter(*rival_.object->GetComponent<engine::Collider>());
  // The player ends with level 1 and the bot with level 2, so an entry receives the stack of the
  // carrier that came in and mixes nothing between the two.
  EXPECT_EQ(HotBarLevels(*hero_.carrier), std::vector<int>{1});
  EXPECT_EQ(HotBarLevels(*rival_.carrier), std::vector<int>{2});
}

TEST_F(CarryTest, UsersAreNumberedInTheScenesOrder) {
  MakeCarriers();
  // The number is the position in InitUsers. A number past the end gives null, and the directory
  // finds the same carrier as the registry does.
  EXPECT_EQ(hero_.carrier->UserId, 0);
  EXPECT_EQ(rival_.carrier->UserId, 1);
  EXPECT_EQ(BrainrotUsers::Get(1), rival_.carrier);
  EXPECT_EQ(BrainrotUsers::Get(2), nullptr);
  EXPECT_EQ(BrainrotUserDirectory::Find(0), hero_.carrier);
}

TEST_F(CarryTest, TakingStacksOnTheBackOrRefuses) {
  MakeCarriers();
  // A bot and the player take at once; the gears stack 1.6 apart.
  BrainrotGear& botTaken = Ground(0, 1);
  botTaken.TryTake(1);
  EXPECT_EQ(rival_.carrier->StackCount(), 1);
  std::vector<BrainrotGear*> taken;
  for (int level = 1; level <= kCapacity; ++level) {
    BrainrotGear& g = Ground(0, level);
    g.TryTake(0);
    taken.push_back(&g);
  }
  ASSERT_EQ(hero_.carrier->StackCount(), kCapacity);
  for (int i = 0; i < kCapacity; ++i) {
    SCOPED_TRACE(i);
    const engine::Transform& t = taken[static_cast<std::size_t>(i)]->transform();
    EXPECT_EQ(t.parent(), &hero_.stack->transform());
    // Measured in the stack's own space, in the order of taking: the first lies at 0, the second
    // at 1.6 and the third at 3.2.
    EXPECT_NEAR(t.localPosition().y, 1.6f * static_cast<float>(i), 1e-5f);
    EXPECT_TRUE(SameRotation(t.localRotation(), engine::Euler(-90.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(taken[static_cast<std::size_t>(i)]->brainrot()->IsTaken);
    EXPECT_FALSE(Interactable(*taken[static_cast<std::size_t>(i)]));
  }
  EXPECT_TRUE(hero_.stack->IsEquipped());
  EXPECT_FALSE(hero_.gears->CanEquip) << "other equips are refused while carrying";
  // Tries the block for real: the equip is refused without an error and the hand slot stays empty.
  Brainrot& other = Spawn(1, 9);
  hero_.gears->Equip(*other.m_interactComponent);
  EXPECT_EQ(hero_.gears->GetGear(tmpl::CubraSlotType::HAND_RIGHT), nullptr);

  // A full stack refuses: the brainrot stays on the ground, interactable.
  BrainrotGear& fourth = Ground(0, 4, engine::Vec3(7.0f, 0.0f, 1.0f));
  fourth.TryTake(0);
  EXPECT_EQ(hero_.carrier->StackCount(), kCapacity);
  EXPECT_FALSE(fourth.brainrot()->IsTaken);
  EXPECT_TRUE(Interactable(fourth));
  EXPECT_NE(fourth.transform().parent(), &hero_.stack->transform());

  // A dead taker cannot take until its death state reports false.
  BrainrotGear& fifth = Ground(0, 5);
  // The stack has to be emptied first. With three on it the take would be refused for lack of
  // room, and the death state would not be what is tested.
  hero_.carrier->DropStack();
  hero_.death->OnDeadChanged.Raise(true);
  fifth.TryTake(0);
  EXPECT_EQ(hero_.carrier->StackCount(), 0);
  hero_.death->OnDeadChanged.Raise(false);
  fifth.TryTake(0);
  EXPECT_EQ(hero_.carrier->StackCount(), 1);
}

TEST_F(CarryTest, TakingByTheInteractionIsThePlayersTake) {
  MakeCarriers();
  BrainrotGear& g = Ground(2, 3);
  // OnInteract takes no user number, so the take must land on user 0. The bot's count is checked
  // to stay at zero.
  g.m_interact->OnInteract();
  EXPECT_EQ(hero_.carrier->StackCount(), 1);
  EXPECT_EQ(rival_.carrier->StackCount(), 0);
}

// How each drop is started; every one lays the stack as the button does.
struct DropCase {
  // Used as the test's name suffix.
  const char* name;
  int how;  // 0 the button, 1 death, 2 a ragdoll
};

class DropTest : public CarryTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, DroppingLaysEveryGearOnTheGround) {
  const DropCase& c = GetParam();
  {
    MakeCarriers();
    engine::GameObject* toolbar = nullptr;
    engine::Button* dropButton = nullptr;
    BrainrotDropPanel* panel = nullptr;
    RagdollState* ragdoll = nullptr;
    Build([&] {
      toolbar = &Create("ToolBar");
      dropButton = &Create("Drop").AddComponent<engine::Button>();
      panel = &Create("DropPanel").AddComponentWith<BrainrotDropPanel>([&](BrainrotDropPanel& p) {
        p.m_button = engine::Ref<engine::Button>(dropButton);
        p.m_toolbar = engine::Ref<engine::GameObject>(toolbar);
      });
      hero_.object->AddComponentWith<DropBrainrotsOnDeath>([&](DropBrainrotsOnDeath& d) {
        d.m_death = engine::Ref<tmpl::ParkourDeathState>(hero_.death);
        d.m_interactUser = engine::Ref<BrainrotCarrier>(hero_.carrier);
      });
      ragdoll = &hero_.object->AddComponent<RagdollState>();
      hero_.object->AddComponentWith<DropBrainrotsOnRagdoll>([&](DropBrainrotsOnRagdoll& d) {
        d.m_ragdoll = engine::Ref<RagdollState>(ragdoll);
        d.m_interactUser = engine::Ref<BrainrotCarrier>(hero_.carrier);
      });
    });
    // Init alone must bring the panel to its resting state, with the drop button hidden and the
    // toolbar shown, before anything is taken.
    panel->Init();
    EXPECT_FALSE(dropButton->gameObject().activeSelf());
    EXPECT_TRUE(toolbar->activeSelf());
    int drops = 0;
    // Counts the drop signals, since each way of dropping must raise exactly one however many
    // gears are on the stack.
    engine::ScopedConnection dropped = hero_.stack->OnDropBrainrot.Connect([&] { ++drops; });
    // Puts the player at a height of 2, so the gears start well above the ground and the expected
    // -0.5 can only come from the drop setting the height.
    hero_.object->transform().SetPosition(engine::Vec3(4.0f, 2.0f, -3.0f));
    std::vector<BrainrotGear*> stacked;
    for (int level = 1; level <= 2; ++level) {
      BrainrotGear& g = Ground(0, level);
      g.TryTake(0);
      stacked.push_back(&g);
    }
    EXPECT_TRUE(dropButton->gameObject().activeSelf()) << "the drop button shows while carrying";
    EXPECT_FALSE(toolbar->activeSelf());
    // World positions are noted while the gears are still on the back. The drop must keep x and z
    // and replace only the height.
    std::vector<engine::Vec3> before;
    for (BrainrotGear* g : stacked) before.push_back(g->transform().position());

    if (c.how == 0) dropButton->onClick().Raise();
    if (c.how == 1) hero_.death->OnDeadChanged.Raise(true);
    if (c.how == 2) ragdoll->OnRagdollChanged.Raise(true);

    EXPECT_EQ(drops, 1);
    EXPECT_EQ(hero_.carrier->StackCount(), 0);
    EXPECT_FALSE(hero_.stack->IsEquipped());
    EXPECT_TRUE(hero_.gears->CanEquip);
    EXPECT_FALSE(dropButton->gameObject().activeSelf());
    EXPECT_TRUE(toolbar->activeSelf());
    for (std::size_t i = 0; i < stacked.size(); ++i) {
      const BrainrotGear& g = *stacked[i];
      const engine::Vec3 at = g.transform().position();
      EXPECT_EQ(g.transform().parent(), nullptr);
      EXPECT_FLOAT_EQ(at.y, -0.5f);
      EXPECT_NEAR(at.x, before[i].x, 1e-4f);
      EXPECT_NEAR(at.z, before[i].z, 1e-4f);
      const engine::Quat upright = engine::Euler(-90.0f, 0.0f, 0.0f);
      // Turning about world up never changes a vector's vertical part. After the pitch of -90 both
      // the x and the y axis lie flat, with a vertical part of 0, so the two checks hold for
      // whatever yaw the drop picks and fail for any other tilt.
      const engine::Vec3 right = g.transform().localRotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
      EXPECT_NEAR(std::abs(right.y), 0.0f, 1e-4f) << "pitched -90 and turned about world up only";
      EXPECT_NEAR(std::abs((g.transform().localRotation() * engine::Vec3(0.0f, 1.0f, 0.0f)).y),
                  std::abs((upright * engine::Vec3(0.0f, 1.0f, 0.0f)).y), 1e-4f);
      EXPECT_TRUE(Interactable(g));
      EXPECT_TRUE(g.brainrot()->IsTaken) << "the taken flag stays";
      EXPECT_TRUE(g.brainrot()->m_timeRemaining->enabled());
    }
    // A dropped brainrot can be taken again.
    hero_.death->OnDeadChanged.Raise(false);
    // The false raised just before matters in the Death case, where a take is refused until then.
    // In the Ragdoll case no end of the ragdoll is raised, and the take still has to work.
    stacked[0]->TryTake(0);
    EXPECT_EQ(hero_.carrier->StackCount(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, DropTest,
                         ::testing::Values(DropCase{"Button", 0}, DropCase{"Death", 1}, DropCase{"Ragdoll", 2}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(CarryTest, WithoutStopCountAnExpiredStackedBrainrotLeavesAndAnEmptiedStackDrops) {
  MakeCarriers();
  hero_.carrier->StopCount = false;
  BrainrotGear& a = Ground(0, 1);
  BrainrotGear& b = Ground(0, 2);
  a.TryTake(0);
  b.TryTake(0);
  EXPECT_TRUE(Interactable(a) == false);
  // Plays the expiry by handing the brainrot's mesh component back to the pool while it is
  // stacked. The stack has to notice: two become one and carrying goes on, then one becomes none
  // and the stack is dropped without a call to DropStack.
  pool_->Return(*a.brainrot()->m_meshComponent);
  EXPECT_EQ(hero_.carrier->StackCount(), 1);
  EXPECT_TRUE(hero_.carrier->IsCarryingStack());
  pool_->Return(*b.brainrot()->m_meshComponent);
  EXPECT_EQ(hero_.carrier->StackCount(), 0);
  EXPECT_FALSE(hero_.carrier->IsCarryingStack()) << "an emptied stack is dropped";
}

TEST_F(CarryTest, SlotsPlaceTheBrainrotInHandAndHandBackAPlacedOne) {
  MakeCarriers();
  BaseSlotInteraction& empty = Interaction(0);
  EXPECT_FALSE(empty.m_interact->CanEnter()) << "an empty slot offers nothing to empty hands";

  // Received in this order, level 2 comes last and is therefore the one in hand, with level 1
  // behind it on the hot-bar.
  StackLevels(0, {1, 2});
  hero_.carrier->ReceiveAllStacked();
  ASSERT_EQ(InHandLevel(*hero_.carrier), 2);
  EXPECT_TRUE(empty.m_interact->CanEnter());
  empty.m_interact->OnEnter();
  EXPECT_EQ(controller_->currentNameSet(), 1) << "the place button";

  // Places the brainrot in hand. Level 1 stays on the hot-bar but does not move up into the hand,
  // which is left empty.
  empty.m_interact->OnInteract();
  EXPECT_FALSE(PlayerSlot(0).isEmpty);
  EXPECT_EQ(PlayerSlot(0).brainrot()->Level, 2);
  EXPECT_EQ(HotBarLevels(*hero_.carrier), std::vector<int>{1});
  EXPECT_EQ(hero_.carrier->GetEquipped(), nullptr);
  EXPECT_EQ(frame::SaveStore::LoadBaseSlotRecord(0).level, 2);
  // Id 0 is a real kind, the one StackLevels spawns. An empty slot is saved as -1, as checked
  // after the hand-back.
  EXPECT_EQ(frame::SaveStore::LoadBaseSlotRecord(0).id, 0);
  EXPECT_EQ(SavedLevels(), std::vector<int>{1});
  EXPECT_EQ(controller_->currentNameSet(), 0) << "take, sell and upgrade now";
  EXPECT_EQ(PlayerSlot(0).brainrot()->gameObject().transform().parent(), &PlayerSlot(0).transform());

  // The filled slot hands its brainrot back: hot-bar, hand, save.
  empty.m_interact->OnInteract();
  EXPECT_TRUE(PlayerSlot(0).isEmpty);
  // The returned brainrot joins at the end as the newest and goes straight into the hand. The
  // button set follows without leaving and entering the slot again.
  EXPECT_EQ(HotBarLevels(*hero_.carrier), (std::vector<int>{1, 2}));
  EXPECT_EQ(InHandLevel(*hero_.carrier), 2);
  EXPECT_EQ(frame::SaveStore::LoadBaseSlotRecord(0).id, -1);
  EXPECT_EQ(SavedLevels(), (std::vector<int>{1, 2}));
  EXPECT_EQ(controller_->currentNameSet(), 1) << "in hand again: the place button";
}

TEST_F(CarryTest, SavedHotBarRestoresWithoutGapsAndIsSavedBack) {
  // (A, -1, B) plus a kind outside the table; a record past the count stays unread.
  frame::SaveStore::SetHeldBrainrotCount(4);
  frame::SaveStore::SaveHeldBrainrotRecord(0, 1, 0, 4, 0);
  frame::SaveStore::SaveHeldBrainrotRecord(1, -1, 0, 0, 0);
  frame::SaveStore::SaveHeldBrainrotRecord(2, 99, 0, 6, 0);
  frame::SaveStore::SaveHeldBrainrotRecord(3, 2, 2, 7, 0);  // Gold
  frame::SaveStore::SaveHeldBrainrotRecord(4, 0, 0, 8, 0);
  // Has to exist before MakeCarriers, since the warning about the unknown kind is logged during
  // the restore.
  engine::testing::LogCapture log;
  MakeCarriers();
  // Of records 0 to 3 the empty one and kind 99 are skipped, which leaves levels 4 and 7. The save
  // is then rewritten without gaps: the count falls to 2 and the old record 3 is found at index 1.
  EXPECT_EQ(HotBarLevels(*hero_.carrier), (std::vector<int>{4, 7}));
  EXPECT_EQ(InHandLevel(*hero_.carrier), 7);
  EXPECT_EQ(frame::SaveStore::GetHeldBrainrotCount(), 2);
  EXPECT_EQ(frame::SaveStore::LoadHeldBrainrotRecord(0), (frame::BrainrotRecord{1, 0, 4, 0}));
  EXPECT_EQ(frame::SaveStore::LoadHeldBrainrotRecord(1), (frame::BrainrotRecord{2, 2, 7, 0}));
  EXPECT_EQ(frame::SaveStore::LoadHeldBrainrotRecord(4).level, 8) << "past the count: left in the store";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kind 99"));
}

TEST_F(CarryTest, StackingEmptiesTheHandAndClosesASwingingSlap) {
  MakeCarriers(true);
  hero_.gears->AttachGear(*hero_.slap);
  hero_.slap->OnAdded();
  hero_.gears->Equip(*hero_.slap);
  hero_.slap->GearAction();
  ASSERT_TRUE(hero_.slap->HitboxOn);
  // Still within the swing: the second half finds the hitbox on after 0.2 s, so at 0.1 s it is the
  // stacking that closes it and not the swing running out.
  Step(1, 0.1f);
  Ground(0, 1).TryTake(0);
  EXPECT_EQ(hero_.gears->GetGear(tmpl::CubraSlotType::HAND_RIGHT), nullptr);
  EXPECT_FALSE(hero_.slap->HitboxOn);
  // The flag and the collider are checked separately, because a collider left enabled could go on
  // hitting with an empty hand.
  EXPECT_FALSE(hero_.slap->m_hitbox->Hitbox->enabled());

  // A purchase that takes every gear off within the swing closes it too.
  hero_.carrier->DropStack();
  // Works only because the stack was dropped just before. While a stack is carried CanEquip is
  // false, and the slap would not get into the hand.
  hero_.gears->Equip(*hero_.slap);
  hero_.slap->GearAction();
  Step(1, 0.2f);
  // Confirms that the swing is still open, so the closing checked below is the work of UnequipAll.
  ASSERT_TRUE(hero_.slap->HitboxOn);
  hero_.gears->UnequipAll();
  EXPECT_FALSE(hero_.slap->HitboxOn);
  EXPECT_FALSE(hero_.slap->m_hitbox->Hitbox->enabled());
}

}  // namespace
}  // namespace brainrot::testing
