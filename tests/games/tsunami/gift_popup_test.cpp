// The gift popup: a brainrot of the rarity bucket of order 3, offered one
// second after the draw and taken into the player's hand and saved
// hot-bar when accepted.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "games/tsunami/receive_brainrot_popup.h"
#include "tests/games/tsunami/speed_shop_fixture.h"
#include "tests/support/log_capture.h"

namespace tsunami::testing {
namespace {

// Each test begins with MakePopup, then draws an offer and lets time pass: the draw sets
// m_currentData at once, while isShow turns true only later.
class GiftPopupTest : public TsunamiUiFixture {
 protected:
  ReceiveBrainrotPopup& MakePopup() {
    // These two calls provide the manager_ and carrier_ that the popup refers to, so it is built
    // and registered after them.
    MakePlayer();
    MakeBrainrotWorld();
    Build([&] {
      popup_ = &BuildReceiveBrainrotPopup(*canvas_);
      popup_->m_controller = engine::Ref<brainrot::BrainrotManager>(manager_);
      popup_->m_user = engine::Ref<brainrot::BrainrotCarrier>(carrier_);
    });
    Register({popup_});
    return *popup_;
  }
  ReceiveBrainrotPopup* popup_ = nullptr;
};

TEST_F(GiftPopupTest, TheOfferComesFromTheBucketOfOrderThreeAndOpensASecondLater) {
  ReceiveBrainrotPopup& popup = MakePopup();
  std::set<int> offered;
  // No frame passes between the forty draws, so the delay checked below starts after the loop. The
  // set must equal {3, 4, 5}: a kind from outside fails the test, and so does one that was not
  // drawn.
  for (int i = 0; i < 40; ++i) {
    popup.GetRandomBrainrotAndShow();
    ASSERT_NE(popup.m_currentData, nullptr);
    offered.insert(popup.m_currentData->Data.Id);
  }
  EXPECT_EQ(offered, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(popup.m_image->sprite(), "Icon" + std::to_string(popup.m_currentData->Data.Id));
  EXPECT_EQ(popup.m_nameText->text(), popup.m_currentData->Data.Name);
  EXPECT_TRUE(confetti_->isPlaying());
  // Closed at 0.75 s and open at 1.25 s, which brackets the delay without depending on an exact
  // frame.
  Seconds(0.75f);
  EXPECT_FALSE(popup.isShow);
  Seconds(0.5f);
  EXPECT_TRUE(popup.isShow);
}

TEST_F(GiftPopupTest, AcceptingPutsTheGiftInHandAndInTheSave) {
  ReceiveBrainrotPopup& popup = MakePopup();
  popup.GetRandomBrainrotAndShow();
  Seconds(1.5f);
  // Read before the press, so the checks compare with what was offered, whatever accepting does to
  // m_currentData.
  const int kind = popup.m_currentData->Data.Id;
  frame::testing::TraceCapture trace;
  popup.m_acceptButton->onClick().Raise();
  popup.m_acceptButton->onClick().Raise();  // a second press during the hide gives nothing more
  brainrot::BrainrotGear* inHand = carrier_->GetEquipped();
  ASSERT_NE(inHand, nullptr);
  ASSERT_NE(inHand->brainrot(), nullptr);
  EXPECT_EQ(inHand->brainrot()->BrainrotId, kind);
  EXPECT_EQ(inHand->brainrot()->Level, 0);
  EXPECT_EQ(inHand->brainrot()->MutationValue(), brainrot::Brainrot_Mutation::Default);
  EXPECT_EQ(carrier_->m_currentHoldingBrainrots.size(), 1u);
  EXPECT_EQ(frame::SaveStore::GetHeldBrainrotCount(), 1);
  EXPECT_EQ(frame::SaveStore::LoadHeldBrainrotRecord(0).id, kind);
  EXPECT_TRUE(HasLine(trace, "gift kind=" + std::to_string(kind)));
  EXPECT_EQ(trace.GameLines().size(), 1u);
  EXPECT_FALSE(popup.isShow);
}

TEST_F(GiftPopupTest, AKindTableWithoutTheBucketOffersNothing) {
  ReceiveBrainrotPopup& popup = MakePopup();
  auto assets = MakeAssets();
  // Three entries leave indexes 0 to 2, so a lookup for order 3 finds no bucket.
  assets->kinds.m_rarityWeights.resize(3);
  manager_->BrainrotDataSO = &assets->kinds;
  engine::testing::LogCapture log;
  popup.GetRandomBrainrotAndShow();
  Seconds(1.5f);
  EXPECT_EQ(popup.m_currentData, nullptr);
  EXPECT_FALSE(popup.isShow);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no rarity bucket of order 3"));
  // The shortened table belongs to the local assets, which go away when the test ends, so the
  // manager is pointed back at the fixture's table first.
  manager_->BrainrotDataSO = &assets_->kinds;
}

}  // namespace
}  // namespace tsunami::testing
