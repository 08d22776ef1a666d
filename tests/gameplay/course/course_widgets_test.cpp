/*
 * Checks widgets of the loaded course against its HUD, its log and the save store. The first test
 * reads the leader board and clicks the shop buttons where no hub exists; the second moves the
 * player to the tower and expects the tutorial to advance and save together.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "frame/save/save_store.h"
#include "gameplay/tutorial/pelmo_tutorial_controller.h"
#include "gameplay/widgets/general_leader_board.h"
#include "gameplay/widgets/hub_popup_buttons.h"
#include "template/character/character_state_controller.h"
#include "template/course/test_course.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture, TheHudShowsAFiveRowBoardAndTheShopButtons) {
  LoadCourse();
  auto* board = runtime().FindObjectOfType<General_LeaderBoard>();
  ASSERT_NE(board, nullptr);
  // Has to stop the test on a mismatch, as the rows are indexed directly below.
  ASSERT_EQ(board->txtName.size(), 5u);
  // Index 2 is the middle of the five rows, where the player's own entry sits; the shown ranks
  // count from 1, so index 4 reads "5".
  EXPECT_EQ(board->txtName[2]->text(), General_LeaderBoard::kDefaultPlayerName);
  EXPECT_EQ(board->txtValue[2]->text(), "0");
  EXPECT_EQ(board->txtIndex[4]->text(), "5");

  // Started on its own, the scene has no hub to hold the shops.
  auto* skins = runtime().FindObjectOfType<SkinButtonGame>();
  auto* wings = runtime().FindObjectOfType<WingButtonGame>();
  ASSERT_NE(skins, nullptr);
  ASSERT_NE(wings, nullptr);
  skins->clickButton->onClick().Raise();
  wings->clickButton->onClick().Raise();
  // One warning from each of the two clicks.
  EXPECT_EQ(logs_.Count(engine::LogLevel::Warning, "no hub UI in this scene"), 2);
}

TEST_F(GameplayCourseFixture, TheTutorialSavesItsStepAsThePlayerReachesTheTower) {
  LoadCourse();
  auto* tutorial = runtime().FindObjectOfType<Pelmo_TutorialController>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->stepCount(), 3);
  EXPECT_EQ(tutorial->currentStep(), 0);
  EXPECT_EQ(frame::SaveStore::GetTutorialStep(), 0);
  ASSERT_NE(tutorial->GetTarget(), nullptr);
  EXPECT_EQ(tutorial->GetTarget()->name(), "TrussFoot");

  auto* controller = runtime().FindObjectOfType<tmpl::CharacterStateController>();
  // Set down 1.5 units short of the truss front, which has to count as reaching the first target.
  controller->blackboard().Motor->SetPosition({0.0f, 0.0f, tmpl::TestCourse::kTrussFrontZ - 1.5f});
  Steps(2);
  EXPECT_EQ(tutorial->currentStep(), 1);
  // The saved step must move along with the live one, without any further call from the test.
  EXPECT_EQ(frame::SaveStore::GetTutorialStep(), 1);
  EXPECT_EQ(tutorial->GetTarget()->name(), "TrussTop");
}

}  // namespace
}  // namespace gameplay::testing
