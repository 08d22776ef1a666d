// The notice columns, the hint line, the tutorial counter, the thanks line
// and the collection's notice hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brainrot/hooks/notice_hook.h"
#include "frame/save/save_store.h"
#include "tests/games/g67/g67_fixture.h"

namespace g67::testing {
namespace {

// The lane is built without its wave manager, which leaves the notice lines to the calls a test
// makes and to the manager's own timed line.
class G67NoticesTest : public G67Fixture {
 protected:
  void SetUp() override {
    G67Fixture::SetUp();
    lane_ = BuildLane({G67_EnemyType::_67}, /*withManager=*/false);
    Frames(1);
  }
  static bool Busy(const engine::Text* line) { return line->gameObject().activeSelf(); }
  // A free line gives "-", so a comparison pins the slot as well as the text, and text left over
  // in an inactive line is not read.
  std::vector<std::string> TopTexts() const {
    std::vector<std::string> out;
    for (engine::Text* t : lane_.top) out.push_back(Busy(t) ? t->text() : "-");
    return out;
  }
};

TEST_F(G67NoticesTest, AMessageFindingEveryLineBusyIsDropped) {
  G67_NotifyManager& n = *lane_.notify;
  for (const char* text : {"one", "two", "three", "four"}) n.ShowTop(text, G67_NotifyManager::kGreen, 2.0f);
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(lane_.top[1]->color(), G67_NotifyManager::kGreen);
  n.ShowCenter("a", G67_NotifyManager::kRed, 5.0f);
  n.ShowCenter("b", G67_NotifyManager::kRed, 5.0f);
  // There are two centre lines, so this third message finds no place.
  n.ShowCenter("c", G67_NotifyManager::kRed, 5.0f);
  EXPECT_EQ(lane_.centre[0]->text(), "a");
  EXPECT_EQ(lane_.centre[1]->text(), "b");
  Seconds(3.0f);  // the top lines are free again; a new message takes the first
  n.ShowTop("five", G67_NotifyManager::kYellow, 2.0f);
  // "four" does not turn up in the freed lines either: a message that finds no line is dropped,
  // not queued.
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"five", "-", "-"}));
}

TEST_F(G67NoticesTest, ALineIsBusyForItsHoldAndNineTenths) {
  G67_NotifyManager& n = *lane_.notify;
  n.ShowTop("held", G67_NotifyManager::kGreen, 2.0f);
  engine::Text& line = *lane_.top[0];
  // Read before a frame has run: the line starts at half size and has grown to full size by 0.5 s.
  EXPECT_EQ(line.transform().localScale().x, 0.5f);
  Seconds(0.5f);
  EXPECT_NEAR(line.transform().localScale().x, 1.0f, 1e-4f);
  // A hold of 2.0 s plus 0.9 s ends at 2.9 s, so the checks at 2.875 s and 3.0 s sit just either
  // side of it.
  Seconds(2.375f);  // 2.875 s
  EXPECT_TRUE(Busy(&line));
  Seconds(0.125f);  // 3.0 s: free since 2.9 s
  EXPECT_FALSE(Busy(&line));
}

TEST_F(G67NoticesTest, ASecondHintWhileTheFirstIsShownIsIgnored) {
  G67_NotifyManager& n = *lane_.notify;
  n.ShowTutorText("Walk into the shop", G67_NotifyManager::kWhite, 10.0f);
  n.ShowTutorText("Buy speed", G67_NotifyManager::kWhite, 10.0f);
  EXPECT_EQ(lane_.hint->text(), "Walk into the shop");
  // With a hold of 10 s and no time passing in this test, hiding is the only thing that can free
  // the hint line.
  n.HideTutorText();
  EXPECT_FALSE(Busy(lane_.hint));
  n.ShowTutorText("Buy speed", G67_NotifyManager::kWhite, 10.0f);
  EXPECT_EQ(lane_.hint->text(), "Buy speed");
}

TEST_F(G67NoticesTest, AdvancingTheTutorialSchedulesTheNextStepOnlyWithProgress) {
  G67_NotifyManager& n = *lane_.notify;
  int nextSteps = 0;
  n.tutorialNextStep = [&] { ++nextSteps; };
  n.AdvanceTutorial(0);  // counter 0: nothing
  EXPECT_EQ(n.pendingNextSteps(), 0);
  // One second is longer than the delay measured below, so a step scheduled by mistake would have
  // run by now.
  Seconds(1.0f);
  EXPECT_EQ(nextSteps, 0);
  EXPECT_EQ(frame::SaveStore::GetG67TutorialProgress(), 0);
  n.AdvanceTutorial(1);
  // The counter is stored at once, while the callback comes later, between 0.375 s and 0.625 s
  // after the call.
  EXPECT_EQ(frame::SaveStore::GetG67TutorialProgress(), 1);
  Seconds(0.375f);
  EXPECT_EQ(nextSteps, 0);
  Seconds(0.25f);
  EXPECT_EQ(nextSteps, 1);
}

TEST_F(G67NoticesTest, TheThanksLineComesEveryFiftySeconds) {
  Seconds(49.875f);
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"-", "-", "-"}));
  // 49.875 + 0.25 = 50.125 s, just past the first interval. Only the first line is taken, as the
  // two dashes show.
  Seconds(0.25f);
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"Thanks for playing!", "-", "-"}));
  EXPECT_EQ(lane_.top[0]->color(), G67_NotifyManager::kWhite);
  Seconds(6.0f);
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"-", "-", "-"}));
  // 50.125 + 6 + 44.25 = 100.375 s, just past the second interval, so the line repeats rather than
  // coming once.
  Seconds(44.25f);  // 100.375 s
  EXPECT_EQ(TopTexts(), (std::vector<std::string>{"Thanks for playing!", "-", "-"}));
}

TEST_F(G67NoticesTest, TheCollectionsNoticesShowThroughTheManagerWhileItLives) {
  EXPECT_EQ(brainrot::NoticeHook::Board(), lane_.notify);
  brainrot::NoticeHook::ShowTop("Gold mutation!", G67_NotifyManager::kYellow, 2.0f);
  brainrot::NoticeHook::ShowCenter("Rainbow!", G67_NotifyManager::kGreen, 2.0f);
  EXPECT_EQ(lane_.top[0]->text(), "Gold mutation!");
  EXPECT_EQ(lane_.centre[0]->text(), "Rainbow!");
  // The hook must let go of the manager when it is destroyed; otherwise the last call would reach
  // a dead object. lane_.notify is stale from here on.
  runtime().Destroy(lane_.notify->gameObject());
  Frames(1);
  EXPECT_EQ(brainrot::NoticeHook::Board(), nullptr);
  brainrot::NoticeHook::ShowTop("dropped", G67_NotifyManager::kYellow, 2.0f);  // nothing to show it
}

}  // namespace
}  // namespace g67::testing
