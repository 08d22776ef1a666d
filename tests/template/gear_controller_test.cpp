/*
 * Equips and removes test gears on a built character and checks which gear fills a slot, which one
 * is active, and what is ticked and used. Attaching hangs a gear's graphic on its body part;
 * equipping fills the slot and shows the graphic; a gear in a usable slot becomes the active one,
 * which GearAction uses. The fixture records each equip report, so tests can also see that a
 * refused call reported nothing. The last test lets an injector do the equipping from templates.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "template/gear/gear_injector.h"
#include "tests/template/gear_fixture.h"

namespace tmpl::testing {
namespace {

class GearControllerTest : public GearFixture {
 protected:
  void SetUp() override {
    GearFixture::SetUp();
    BuildCharacter();
    controller_->OnGearEquipState.Subscribe(
        [this](Gear* gear, bool worn) { reports_.emplace_back(gear, worn); });
  }
  std::vector<std::pair<Gear*, bool>> reports_;
};

TEST_F(GearControllerTest, EquipFillsTheSlotShowsTheGraphicAndTicksIt) {
  auto& sword = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "Sword");
  controller_->AttachGear(sword);
  // Attaching alone moves the graphic under the hand but keeps it hidden until the gear is
  // equipped.
  EXPECT_EQ(sword.m_equipGraphic->transform().parent(), &hand_->transform());
  EXPECT_FALSE(sword.m_equipGraphic->activeSelf());

  std::vector<bool> equipStates;
  sword.OnEquipState.Subscribe([&](bool on) { equipStates.push_back(on); });
  controller_->Equip(sword);
  EXPECT_TRUE(sword.IsEquipped());
  EXPECT_TRUE(sword.m_equipGraphic->activeSelf());
  EXPECT_EQ(controller_->GetGear(CubraSlotType::HAND_RIGHT), &sword);
  EXPECT_EQ(controller_->activeGear(), &sword);
  EXPECT_EQ(reports_, (std::vector<std::pair<Gear*, bool>>{{&sword, true}}));

  Step(3, 0.1f);
  EXPECT_NEAR(sword.ticked, 0.3f, 1e-5f);
  controller_->GearAction();
  EXPECT_EQ(sword.uses, 1);

  controller_->UnequipSlot(CubraSlotType::HAND_RIGHT);
  EXPECT_FALSE(sword.IsEquipped());
  EXPECT_FALSE(sword.m_equipGraphic->activeSelf());
  EXPECT_EQ(controller_->GetGear(CubraSlotType::HAND_RIGHT), nullptr);
  EXPECT_EQ(equipStates, (std::vector<bool>{true, false}));
  Step(1, 0.1f);
  // The total stays at the three earlier ticks of 0.1; a gear still in the update would show 0.4.
  EXPECT_NEAR(sword.ticked, 0.3f, 1e-5f);  // no longer ticked
}

TEST_F(GearControllerTest, LocalPoseOfTheGraphicOnItsBodyPart) {
  auto& hat = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "Hat");
  hat.UseLocalPos = true;
  hat.m_localPos = {0.0f, 0.5f, 0.0f};
  hat.m_localRot = {0.0f, 90.0f, 0.0f};
  controller_->AttachGear(hat);
  EXPECT_EQ(hat.m_equipGraphic->transform().localPosition(), engine::Vec3(0.0f, 0.5f, 0.0f));
  // A yaw of 90 degrees turns forward from +z to +x, which shows that m_localRot is taken in
  // degrees.
  const engine::Vec3 turned = hat.m_equipGraphic->transform().localRotation() * engine::Vec3Forward;
  EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
}

TEST_F(GearControllerTest, FilledSlotMissingSlotAndFrozenEquippingAreRefused) {
  auto& first = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "First");
  auto& second = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "Second");
  controller_->Equip(first);
  controller_->Equip(second);  // the caller must unequip first
  EXPECT_EQ(controller_->GetGear(CubraSlotType::HAND_RIGHT), &first);
  EXPECT_FALSE(second.IsEquipped());

  // The flag freezes the equipment both ways: removing one slot, filling another and removing all
  // are refused while it is false.
  controller_->CanEquip = false;
  controller_->UnequipSlot(CubraSlotType::HAND_RIGHT);
  EXPECT_TRUE(first.IsEquipped());
  auto& helmet = MakeGear<CountingGear>(CubraSlotType::HEAD, "Helmet");
  controller_->Equip(helmet);
  EXPECT_FALSE(helmet.IsEquipped());
  controller_->UnequipAll();
  EXPECT_TRUE(first.IsEquipped());

  controller_->CanEquip = true;
  controller_->UnequipAll();
  EXPECT_FALSE(first.IsEquipped());
  controller_->UnequipSlot(CubraSlotType::HAND_RIGHT);  // empty: nothing reported
  // One report for putting on the first gear and one for taking it off. The refused calls and the
  // empty slot add none.
  EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(GearControllerTest, AGearForASlotTheCharacterLacksIsIgnored) {
  // The set-up has already built a character with the default slots. Calling the base fixture's
  // functions directly restarts the runtime without building that character again, so the next
  // line can make one with a hand slot only. The report listener belonged to the old controller
  // and is not renewed.
  engine::testing::RuntimeFixture::TearDown();
  engine::testing::RuntimeFixture::SetUp();
  BuildCharacter({{CubraSlotType::HAND_RIGHT}});
  auto& cape = MakeGear<CountingGear>(CubraSlotType::BODY, "Cape");
  controller_->Equip(cape);
  EXPECT_FALSE(cape.IsEquipped());
  EXPECT_EQ(controller_->GetGear(CubraSlotType::BODY), nullptr);
}

TEST_F(GearControllerTest, HeadGearLeavesTheHandGearActiveAndItsRemovalReportsTheHandGear) {
  auto& sword = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "Sword");
  auto& helmet = MakeGear<CountingGear>(CubraSlotType::HEAD, "Helmet");
  controller_->Equip(sword);
  controller_->Equip(helmet);  // the head slot is not usable
  EXPECT_EQ(controller_->activeGear(), &sword);

  controller_->UnequipSlot(CubraSlotType::HEAD);
  EXPECT_FALSE(helmet.IsEquipped());
  EXPECT_TRUE(sword.IsEquipped());
  EXPECT_EQ(controller_->activeGear(), nullptr);  // cleared whichever slot was emptied
  // The report names the gear that was active, not the one removed, so a listener gets the sword
  // with false although it is still worn.
  EXPECT_EQ(reports_.back(), (std::pair<Gear*, bool>{&sword, false}));
  controller_->GearAction();
  // With the active gear cleared, the action has nothing to use, even though the sword still fills
  // its slot.
  EXPECT_EQ(sword.uses, 0);

  // Emptying a slot with no active gear reports none.
  controller_->Equip(helmet);
  controller_->UnequipSlot(CubraSlotType::HEAD);
  EXPECT_EQ(reports_.back(), (std::pair<Gear*, bool>{nullptr, false}));
}

TEST_F(GearControllerTest, TickedAndUsableSlotsDecideTickingAndTheActionOfAllGears) {
  auto& sword = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "Sword");
  auto& helmet = MakeGear<CountingGear>(CubraSlotType::HEAD, "Helmet");  // not ticked
  auto& armour = MakeGear<CountingGear>(CubraSlotType::BODY, "Armour");  // ticked, not usable
  controller_->Equip(sword);
  controller_->Equip(helmet);
  controller_->Equip(armour);
  // The armour went on last, but its slot is not usable, so it does not take over from the sword.
  EXPECT_EQ(controller_->activeGear(), &sword);
  Step(1, 0.1f);
  EXPECT_GT(sword.ticked, 0.0f);
  EXPECT_EQ(helmet.ticked, 0.0f);
  EXPECT_GT(armour.ticked, 0.0f);
  controller_->AllActiveGearAction();
  EXPECT_EQ(sword.uses, 1);
  EXPECT_EQ(helmet.uses, 0);
  // The action of all gears goes by the ticked slots and not by the usable ones, so the armour is
  // used and the helmet is not.
  EXPECT_EQ(armour.uses, 1);
}

TEST_F(GearControllerTest, OverrideAnimationsSwitchTheGearLayerAndReplaceClips) {
  auto& animator = AddAnimator();
  auto& bow = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "Bow");
  auto aim = engine::MakeAnimationClip("aim", 2.0f, true);
  bow.HasOverrideAnim = true;
  bow.m_overrideMaskIndex = 1;
  bow.m_overrideAnims = {{"idle", aim}};
  controller_->AttachGear(bow);

  controller_->Equip(bow);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1.0f);
  EXPECT_EQ(override_->GetClip("idle"), aim);
  EXPECT_EQ(bow.animator(), &animator);
  controller_->UnequipSlot(CubraSlotType::HAND_RIGHT);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.0f);

  // A gear without overrides leaves the layers alone and remembers no animator.
  auto& stick = MakeGear<CountingGear>(CubraSlotType::HAND_RIGHT, "Stick");
  // Neither 0 nor 1, so a write in either direction by the equip would show.
  animator.SetLayerWeight(1, 0.5f);
  controller_->Equip(stick);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
  EXPECT_EQ(stick.animator(), nullptr);
}

TEST_F(GearControllerTest, ActionGearPlaysOneActionPerCooldown) {
  auto& animator = AddAnimator();
  auto& axe = MakeGear<CountingActionGear>(CubraSlotType::HAND_RIGHT, "Axe");
  axe.m_cooldown = 0.5f;
  // The gear gets its animator only with this flag set; without it the transition checked below
  // would not be played.
  axe.HasOverrideAnim = true;
  controller_->AttachGear(axe);
  // Reads the owner and whether it is the player, so it has to run before those are checked.
  axe.OnAdded();
  EXPECT_TRUE(axe.hasActionClick);
  EXPECT_EQ(axe.owner(), character_);
  EXPECT_TRUE(axe.ownerIsPlayer());

  controller_->Equip(axe);
  controller_->GearAction();
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("GearAction"));
  controller_->GearAction();  // still cooling
  EXPECT_EQ(axe.actions, 1);
  EXPECT_TRUE(axe.cooling());

  Step(1, 0.25f);  // half the cooldown
  controller_->GearAction();
  EXPECT_EQ(axe.actions, 1);
  // 0.25 + 0.25 reaches the cooldown exactly, and that already frees the gear; no further tick is
  // needed.
  Step(1, 0.25f);  // the whole cooldown
  EXPECT_FALSE(axe.cooling());
  controller_->GearAction();
  EXPECT_EQ(axe.actions, 2);
}

TEST_F(GearControllerTest, ActionGearOfABotIsNotThePlayersAndPlaysWithoutAnAnimator) {
  // The tag has to be set before OnAdded, which is where the gear finds out whether its owner is
  // the player.
  character_->SetTag("Bot");
  auto& axe = MakeGear<CountingActionGear>(CubraSlotType::HAND_RIGHT, "Axe");
  axe.OnAdded();
  EXPECT_FALSE(axe.ownerIsPlayer());
  controller_->Equip(axe);
  controller_->GearAction();
  EXPECT_EQ(axe.actions, 1);
  // No animator was added to this character, and the action above still counted: playing the
  // animation is optional.
  EXPECT_EQ(axe.animator(), nullptr);
}

}  // namespace
}  // namespace tmpl::testing

namespace tmpl::testing {
namespace {

TEST_F(GearControllerTest, InjectorWearsEachTemplateOnceAndLaterGearsReplaceEarlierOnes) {
  auto makeTemplate = [](CubraSlotType slot) {
    // Each call makes a separate prefab, so sword and club are different templates although they
    // build the same kind of gear for the same slot.
    return std::make_shared<const engine::Prefab>([slot](engine::GameObject& go) {
      go.AddComponentWith<CountingGear>([slot](CountingGear& g) { g.EquipSlot = slot; });
    });
  };
  const GearTemplate sword = makeTemplate(CubraSlotType::HAND_RIGHT);
  const GearTemplate club = makeTemplate(CubraSlotType::HAND_RIGHT);
  const GearTemplate helmet = makeTemplate(CubraSlotType::HEAD);
  GearInjector* injector = nullptr;
  Build([&] {
    injector = &Create("Injector", &character_->transform())
                    .AddComponentWith<GearInjector>([&](GearInjector& i) {
                      i.m_gearTemplates = {sword, helmet, sword, club};
                      i.m_controller = controller_;
                    });
  });
  Step();
  ASSERT_EQ(injector->instances().size(), 3u);  // the second sword is skipped
  // Counts instances, not templates: sword, helmet and club are 0, 1 and 2, while the club is
  // entry 3 of the template list.
  EXPECT_EQ(injector->lastEquippedIndex(), 2);
  Gear* first = injector->instances()[0].Get();
  EXPECT_FALSE(first->IsEquipped());  // replaced by the club
  EXPECT_EQ(controller_->GetGear(CubraSlotType::HAND_RIGHT), injector->instances()[2].Get());
  EXPECT_EQ(controller_->GetGear(CubraSlotType::HEAD), injector->instances()[1].Get());
}

}  // namespace
}  // namespace tmpl::testing
