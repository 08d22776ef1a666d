// The pet inventory: rebuilt from the saved counts, equipping the best
// three into the multiplier target, crafting, equipping with full slots,
// deleting, the bag limit and the red dot. Every case checks that each
// saved (pet, level) count equals its stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/toast/ui_notify.h"
#include "tests/idle/pet_fixture.h"

namespace idle::testing {
namespace {

class PetInventoryTest : public PetFixture {
 protected:
  // Adds up the multipliers of the equipped pets in slots 0 to 2, so it can be held against
  // target_.total, which is built up from separate additions and subtractions. A missed or doubled
  // change makes the two differ.
  static double Sum(const InventoryListDisplayPopup& inv) {
    double sum = 0.0;
    for (int slot = 0; slot < 3; ++slot) {
      const InventoryPetButton* b = inv.ButtonAt(slot);
      if (b && b->m_isEquipped) sum += b->m_petItemData->m_currentMultiplier;
    }
    return sum;
  }
  // Counts the buttons whose objects are active. The tests compare it with m_usedButtons, which is
  // a separate counter, so a button left visible or hidden by mistake shows up as a difference.
  static int Shown(const InventoryListDisplayPopup& inv) {
    return static_cast<int>(std::count_if(inv.m_buttonList.begin(), inv.m_buttonList.end(),
                                          [](const auto& b) { return b->gameObject().activeSelf(); }));
  }
};

TEST_F(PetInventoryTest, BuiltFromSavedCountsAndEquipsTheBestThree) {
  // The counts go in before MakeInventory because the inventory is built from them. Here 2 + 1 + 1
  // + 1 pets give five buttons, as each copy in a stack has its own.
  manager_->SetPetCountAt(2, 0, 2);
  manager_->SetPetCountAt(7, 1, 1);
  manager_->SetPetCountAt(5, 0, 1);
  manager_->SetPetCountAt(1, 2, 1);
  InventoryListDisplayPopup& inv = MakeInventory();
  ASSERT_EQ(inv.m_buttonList.size(), 60u);
  EXPECT_EQ(inv.m_usedButtons, 5);
  EXPECT_EQ(Shown(inv), 5);
  // Multipliers: pet 7 lvl 1 = 1.7 x 1.2, pet 5 = 1.5, pet 1 lvl 2 = 1.1 x 1.4, pet 2 = 1.2.
  EXPECT_EQ(inv.ButtonAt(0)->m_petItemData->m_petItem, &Pet(7));
  // The level decides this place: 1.1 x 1.4 = 1.54 just beats pet 5's 1.5, although pet 1 has the
  // lower base.
  EXPECT_EQ(inv.ButtonAt(1)->m_petItemData->m_petItem, &Pet(1));
  EXPECT_EQ(inv.ButtonAt(2)->m_petItemData->m_petItem, &Pet(5));
  EXPECT_FALSE(inv.ButtonAt(3)->m_isEquipped);
  EXPECT_EQ(inv.m_equippedCount, 3);
  // -1 means that none of the three slots is free; after the unequip below it holds the index of
  // the freed slot.
  EXPECT_EQ(inv.m_currentEmptySlot, -1);
  // 2.04 + 1.54 + 1.5 = 5.08; the spare pets 2 add nothing.
  EXPECT_NEAR(target_.total, 1.7 * 1.2 + 1.1 * 1.4 + 1.5, 1e-9);
  EXPECT_NEAR(target_.total, Sum(inv), 1e-9);
  ExpectSavedCountsMatch(inv);

  // Unequipping subtracts what equipping added.
  inv.SelectButton(inv.ButtonAt(1));
  inv.OnUnequipClicked();
  EXPECT_EQ(inv.m_currentEmptySlot, 1);
  // The last change sent to the target must be the exact negative of pet 1's share, which takes
  // the total from 5.08 to 3.54.
  EXPECT_NEAR(target_.added.back(), -1.1 * 1.4, 1e-9);
  EXPECT_NEAR(target_.total, Sum(inv), 1e-9);
}

TEST_F(PetInventoryTest, CraftsThreeIntoTheNextLevelUpToLevelTwo) {
  manager_->SetPetCountAt(4, 0, 3);
  manager_->SetPetCountAt(9, 2, 3);
  InventoryListDisplayPopup& inv = MakeInventory();
  // Finds the first button that shows this pet at this level, or null. Buttons without pet data
  // are skipped, since the list holds unused ones too. It searches afresh on each call because
  // crafting changes which buttons are in use.
  const auto buttonOf = [&](int pet, int level) -> InventoryPetButton* {
    for (const auto& b : inv.m_buttonList) {
      if (b->m_petItemData && b->m_petItemData->m_petItem == &Pet(pet) &&
          b->m_petItemData->m_level == level)
        return b.Get();
    }
    return nullptr;
  };
  // Level 2 is the top level, so crafting it must leave the three pets and all six buttons as they
  // were.
  inv.SelectButton(buttonOf(9, 2));
  inv.OnCraftClicked();
  EXPECT_EQ(inv.FindStack(Pet(9), 2)->m_amount, 3);
  EXPECT_EQ(inv.m_usedButtons, 6);

  inv.SelectButton(buttonOf(4, 0));
  inv.OnCraftClicked();
  // A used-up stack stays in the inventory with amount 0, so FindStack still returns it.
  EXPECT_EQ(inv.FindStack(Pet(4), 0)->m_amount, 0);
  ASSERT_NE(inv.FindStack(Pet(4), 1), nullptr);
  EXPECT_EQ(inv.FindStack(Pet(4), 1)->m_amount, 1);
  EXPECT_NEAR(inv.FindStack(Pet(4), 1)->m_currentMultiplier, 1.2 * Pet(4).m_baseMultiplier, 1e-9);
  EXPECT_EQ(manager_->GetPetCount(4, 1), 1);
  // Six buttons less the three consumed plus the one crafted makes four.
  EXPECT_EQ(inv.m_usedButtons, 4);
  EXPECT_EQ(Shown(inv), 4);
  EXPECT_NEAR(target_.total, Sum(inv), 1e-9);
  ExpectSavedCountsMatch(inv);
}

TEST_F(PetInventoryTest, EquipWithFullSlotsReplacesTheWeakestFirstOnTies) {
  manager_->SetPetCountAt(3, 0, 3);   // three equal pets fill the slots
  manager_->SetPetCountAt(0, 0, 1);   // weaker, not equipped
  manager_->SetPetCountAt(20, 0, 1);  // strongest
  InventoryListDisplayPopup& inv = MakeInventory();
  // EquipBest took pet 20 and two of pet 3.
  ASSERT_EQ(inv.ButtonAt(0)->m_petItemData->m_petItem, &Pet(20));
  // The third pet 3 comes right after the three slots, so index 3 is the first button that is not
  // equipped.
  InventoryPetButton* spare = inv.ButtonAt(3);
  ASSERT_EQ(spare->m_petItemData->m_petItem, &Pet(3));
  inv.OnUnequipClicked();  // nothing selected: nothing happens
  // Equip pet 0 (weaker than all): the first of the weakest (slot 1) gives way.
  InventoryPetButton* weak = inv.ButtonAt(4);
  ASSERT_EQ(weak->m_petItemData->m_petItem, &Pet(0));
  // The pointer is taken before the swap, because ButtonAt(1) returns a different button
  // afterwards.
  InventoryPetButton* slot1 = inv.ButtonAt(1);
  inv.SelectButton(weak);
  inv.OnEquipClicked();
  // The newly equipped button takes over the exact place of the one it replaces. Slots 1 and 2 tie
  // with a pet 3 each, and the lower index loses.
  EXPECT_EQ(inv.ButtonAt(1), weak);
  EXPECT_TRUE(weak->m_isEquipped);
  EXPECT_FALSE(slot1->m_isEquipped);
  EXPECT_EQ(inv.ButtonAt(2)->m_petItemData->m_petItem, &Pet(3));
  EXPECT_TRUE(inv.ButtonAt(2)->m_isEquipped);
  EXPECT_EQ(inv.m_equippedCount, 3);
  EXPECT_NEAR(target_.total, Sum(inv), 1e-9);
  // Each button stores its own place in the list, and a swap has to update that on both sides.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(inv.ButtonAt(i)->m_currentIndex, i);
  ExpectSavedCountsMatch(inv);
}

TEST_F(PetInventoryTest, DeleteRefusesALockedPetAndRemovesAnUnlockedOne) {
  manager_->SetPetCountAt(6, 0, 2);
  manager_->SetPetCountAt(8, 0, 1);
  InventoryListDisplayPopup& inv = MakeInventory();
  InventoryPetButton* locked = inv.ButtonAt(0);  // pet 8
  inv.SelectButton(locked);
  // Locking acts on the selected button, so the selection has to come first.
  inv.OnLockClicked();
  inv.OnDeleteClicked();
  EXPECT_EQ(Toasts().back(), std::string(InventoryListDisplayPopup::kLockedPetText));
  EXPECT_EQ(inv.m_usedButtons, 3);
  EXPECT_EQ(manager_->GetPetCount(8, 0), 1);

  inv.SelectButton(inv.ButtonAt(1));  // pet 6
  inv.OnDeleteClicked();
  EXPECT_EQ(inv.m_usedButtons, 2);
  EXPECT_EQ(manager_->GetPetCount(6, 0), 1);
  // The deleted button was the selected one, so the selection moves on to the first button.
  EXPECT_EQ(inv.m_selectedButton.Get(), inv.ButtonAt(0));
  // All three pets were equipped, and no spare is left to fill the slot of the deleted one.
  EXPECT_EQ(inv.m_equippedCount, 2);
  EXPECT_NEAR(target_.total, Sum(inv), 1e-9);
  ExpectSavedCountsMatch(inv);
}

TEST_F(PetInventoryTest, RemovingMoreThanTheStackLeavesZeroSaved) {
  manager_->SetPetCountAt(6, 0, 2);
  InventoryListDisplayPopup& inv = MakeInventory();
  // Asks for five out of a stack of two. The amount stops at 0, the shortfall is logged as an
  // error, and both buttons are released together with their equipped share.
  inv.RemovePets(Pet(6), 0, 5);
  EXPECT_EQ(inv.FindStack(Pet(6), 0)->m_amount, 0);
  EXPECT_EQ(manager_->GetPetCount(6, 0), 0);
  EXPECT_EQ(inv.m_usedButtons, 0);
  EXPECT_EQ(inv.m_equippedCount, 0);
  EXPECT_NEAR(target_.total, 0.0, 1e-9);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "stays at 0"));
  ExpectSavedCountsMatch(inv);
}

TEST_F(PetInventoryTest, TheSixtyFirstPetHasNoButtonAndTheBagIsFull) {
  // 59 pets leave one of the 60 buttons free, so adding two fills the last one and goes one over.
  manager_->SetPetCountAt(1, 0, 59);
  InventoryListDisplayPopup& inv = MakeInventory();
  EXPECT_FALSE(inv.IsBagFull());
  inv.AddPet(Pet(2), 0, true, 2);
  EXPECT_EQ(inv.m_usedButtons, 60);
  EXPECT_EQ(Shown(inv), 60);
  EXPECT_EQ(inv.FindStack(Pet(2), 0)->m_amount, 2);  // the 61st is counted, without a button
  EXPECT_EQ(manager_->GetPetCount(2, 0), 2);
  // IsBagFull also raises the toast when it answers true. The count taken first proves that the
  // message comes from this call.
  const std::size_t before = Toasts().size();
  EXPECT_TRUE(inv.IsBagFull());
  ASSERT_GT(Toasts().size(), before);
  EXPECT_EQ(Toasts().back(), frame::UINotify::BAG_FULL);
  ExpectSavedCountsMatch(inv);
}

TEST_F(PetInventoryTest, RedDotOnAfterAnAddAndOffWhenShown) {
  InventoryListDisplayPopup& inv = MakeInventory();
  // Starting from an unlit dot makes sure that AddPet is what lights it.
  inv.SetRedDot(false);
  inv.AddPet(Pet(3), 0, true, 1);
  EXPECT_TRUE(inv.m_redDot->activeSelf());
  inv.Show();
  EXPECT_FALSE(inv.m_redDot->activeSelf());
  ExpectSavedCountsMatch(inv);
}

}  // namespace
}  // namespace idle::testing
