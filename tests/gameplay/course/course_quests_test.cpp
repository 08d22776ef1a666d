// The quests section of the gameplay test course, as the race starts: the
// first quest on the HUD panel, the wallet listening for its rewards, and
// the tutorial's first step drawing the guide line to the sign.
#include <gtest/gtest.h>

#include "gameplay/quests/quest_manager.h"
#include "gameplay/steps/tutorial_guide.h"
#include "gameplay/steps/tutorial_runner.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture, TheQuestsSectionStartsTheFirstQuestAndTheWalkToTheSign) {
  LoadCourse();
  QuestManager* quests = QuestManager::Instance();
  ASSERT_NE(quests, nullptr);
  ASSERT_TRUE(quests->runningQuest().has_value());
  EXPECT_EQ(quests->runningQuest()->quest->questType, QuestType::Checkpoint);
  EXPECT_EQ(quests->runningQuest()->quest->target, 2);
  ASSERT_EQ(quests->currentDatabase()->quests.size(), 3u);
  ASSERT_NE(quests->panel(), nullptr);
  EXPECT_TRUE(quests->panel()->visible());
  EXPECT_EQ(quests->panel()->transform().parent()->gameObject().name(), "QuestPanel");
  EXPECT_EQ(QuestManager::RewardListenerCount(), 1u);

  auto* runner = runtime().FindObjectOfType<TutorialRunner>();
  ASSERT_NE(runner, nullptr);
  ASSERT_NE(runner->m_currentTutorial.Get(), nullptr);
  EXPECT_EQ(runner->m_currentTutorial->gameObject().name(), "WalkToSign");
  EXPECT_EQ(runner->m_tutorialText->text(), "Walk to the sign");

  TutorialGuide* guide = TutorialGuide::Instance();
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(guide->m_line.Get(), nullptr);
  EXPECT_TRUE(guide->m_line->gameObject().activeSelf());
  ASSERT_NE(guide->m_line->m_end.Get(), nullptr);
  EXPECT_EQ(guide->m_line->m_end->name(), "QuestSign");
  EXPECT_TRUE(guide->m_pointGesture->activeSelf());
}

}  // namespace
}  // namespace gameplay::testing
