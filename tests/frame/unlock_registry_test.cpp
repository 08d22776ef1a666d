#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/save/minigame_save_store.h"
#include "frame/settings/skin_controller.h"
#include "frame/unlock/unlock_registry.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/unlock_test_support.h"

namespace frame {
namespace {

using engine::LogLevel;
using testing::FakeUnlockView;

class UnlockRegistryTest : public testing::FrameFixture {
 protected:
  // A skin controller of the settings profile's slots over skins needing
  // these advertisement counts; records every unlock raised.
  void Init(const std::vector<int>& adAmounts) {
    skins_ = testing::MakeSkins(adAmounts);
    controller_ = std::make_unique<SkinController>();
    controller_->skinData = &skins_;
    controller_->InitSkins();
    registry().Unlocked.Subscribe([this](int id) { unlocked_.push_back(id); });
  }
  UnlockRegistry& registry() { return *controller_->SkinUnlocks(); }
  bool SavedOwned(int index) {
    const std::string flags = MinigameSaveStore::GetSkinOwnedFlags(-1);
    return static_cast<std::size_t>(index) < flags.size() &&
           flags[static_cast<std::size_t>(index)] == '1';
  }

  SO_ShopData skins_;
  std::unique_ptr<SkinController> controller_;
  std::vector<int> unlocked_;
};

TEST_F(UnlockRegistryTest, CountedToTheRequirementTheUnlockIsRaisedOnceAndOwnershipSaved) {
  Init({0, 3});
  FakeUnlockView zone(1);
  registry().Register(zone, /*paid=*/false);
  EXPECT_EQ(zone.current_, 0);
  EXPECT_EQ(zone.required_, 3);

  zone.Try();
  zone.Try();
  EXPECT_TRUE(unlocked_.empty());
  EXPECT_FALSE(SavedOwned(1));
  EXPECT_EQ(zone.current_, 2);

  zone.Try();
  EXPECT_EQ(unlocked_, std::vector<int>{1});
  EXPECT_TRUE(SavedOwned(1));
  EXPECT_TRUE(controller_->IsSkinOwned(1));
  EXPECT_EQ(zone.current_, 3);

  // Further advertisements neither count nor unlock again.
  zone.Try();
  zone.Try();
  EXPECT_EQ(unlocked_, std::vector<int>{1});
  EXPECT_EQ(registry().GetProgress(1)->current, 3);
}

TEST_F(UnlockRegistryTest, TriesNeededToUnlock) {
  struct Case {
    int required;
    bool paid;
    int tries;
  };
  for (const Case c : {Case{0, false, 1}, Case{0, true, 1}, Case{1, false, 1}, Case{4, false, 4},
                       Case{4, true, 1}}) {
    engine::Prefs::DeleteAll();
    unlocked_.clear();
    Init({0, c.required});
    FakeUnlockView view(1);
    registry().Register(view, c.paid);
    for (int i = 1; i < c.tries; ++i) view.Try();
    EXPECT_TRUE(unlocked_.empty()) << c.required << (c.paid ? " paid" : "");
    view.Try();
    EXPECT_EQ(unlocked_, std::vector<int>{1}) << c.required << (c.paid ? " paid" : "");
    EXPECT_TRUE(SavedOwned(1));
    view.Try();
    EXPECT_EQ(unlocked_.size(), 1u);
  }
}

TEST_F(UnlockRegistryTest, CompleteRaisesOnceWhateverTheNumberOfViews) {
  for (int viewCount : {0, 1, 3}) {
    engine::Prefs::DeleteAll();
    unlocked_.clear();
    Init({0, 5});
    std::vector<std::unique_ptr<FakeUnlockView>> views;
    for (int i = 0; i < viewCount; ++i) {
      views.push_back(std::make_unique<FakeUnlockView>(1));
      registry().Register(*views.back(), false);
    }
    registry().Complete(1);
    EXPECT_EQ(unlocked_, std::vector<int>{1}) << viewCount << " views";
    EXPECT_TRUE(SavedOwned(1)) << viewCount << " views";
    EXPECT_EQ(registry().GetProgress(1)->current, 5);
    for (const auto& view : views) EXPECT_EQ(view->current_, 5);

    registry().Complete(1);
    EXPECT_EQ(unlocked_.size(), 1u);
  }
}

TEST_F(UnlockRegistryTest, EveryViewOfTheItemIsRefreshedWhicheverCounts) {
  Init({0, 2, 2});
  FakeUnlockView zone(1);
  FakeUnlockView button(1);
  FakeUnlockView other(2);
  registry().Register(zone, false);
  registry().Register(button, false);
  registry().Register(other, false);

  zone.Try();
  EXPECT_EQ(zone.current_, 1);
  EXPECT_EQ(button.current_, 1);
  button.Try();
  EXPECT_EQ(zone.current_, 2);
  EXPECT_EQ(button.current_, 2);
  EXPECT_EQ(other.current_, 0);
  EXPECT_EQ(unlocked_, std::vector<int>{1});
}

TEST_F(UnlockRegistryTest, RemovedAndDestroyedViewsAreForgotten) {
  Init({0, 3});
  FakeUnlockView stays(1);
  registry().Register(stays, false);
  {
    FakeUnlockView removed(1);  // raises its removed action when destroyed
    registry().Register(removed, false);
  }
  {
    FakeUnlockView vanished(1, /*announceRemoval=*/false);
    registry().Register(vanished, false);
  }
  EXPECT_EQ(registry().GetProgress(1)->views.size(), 2u);  // the silent one is still listed
  stays.Try();                                             // must not touch either destroyed view
  EXPECT_EQ(stays.current_, 1);
  EXPECT_EQ(registry().GetProgress(1)->views.size(), 1u);

  registry().Unregister(stays);
  const int refreshes = stays.refreshes_;
  stays.Try();  // no longer subscribed
  EXPECT_EQ(stays.refreshes_, refreshes);
  EXPECT_EQ(registry().GetProgress(1)->current, 1);
}

TEST_F(UnlockRegistryTest, UnknownItemsAreLoggedAndIgnored) {
  Init({0, 3});
  FakeUnlockView stray(7);
  registry().Register(stray, false);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "no item 7"));
  EXPECT_EQ(stray.refreshes_, 0);
  stray.Try();
  registry().Complete(7);
  registry().Complete(-1);
  EXPECT_TRUE(unlocked_.empty());
  EXPECT_EQ(registry().GetProgress(stray), nullptr);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "no item -1"));
}

TEST_F(UnlockRegistryTest, WingMarkCompleteRefreshesWithoutUnlocking) {
  SO_WingShopData wings = testing::MakeWings({0, 2});
  SkinController controller;
  controller.wingData = &wings;
  controller.InitWings();
  WingUnlockRegistry& registry = *controller.WingUnlocks();
  std::vector<int> unlocked;
  registry.Unlocked.Subscribe([&](int id) { unlocked.push_back(id); });
  FakeUnlockView view(1);
  registry.Register(view, false);

  registry.MarkComplete(1);
  EXPECT_EQ(view.current_, 2);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_FALSE(controller.IsWingOwned(1));
  view.Try();
  EXPECT_TRUE(unlocked.empty());
}

}  // namespace
}  // namespace frame
