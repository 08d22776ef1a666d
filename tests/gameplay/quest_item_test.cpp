// The quest panel: folding, popping in and out, the description and the
// reward entries.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "tests/gameplay/quest_fixture.h"

namespace gameplay {
namespace {

using testing::Quest;
using testing::Reward;

class QuestItemTest : public testing::QuestFixture {
 protected:
  // The Hud and the panel belong to the runtime; the test gets a reference and owns nothing.
  // Init() runs here, so a test sees the panel with its alignment already applied, but not yet
  // popped in.
  QuestItem& MakePanel(engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    QuestItem* item = nullptr;
    engine::RectTransform& hud = UiRect("Hud");
    engine::GameObject& go =
        runtime().Instantiate(&QuestPanelBuilder::Build, &hud.transform(), "Panel");
    item = go.GetComponent<QuestItem>();
    item->Init(alignment);
    return *item;
  }
  // Reads the turn back from the quaternion in degrees. 180 and -180 are the same turn, so callers
  // compare the absolute value.
  static float ArrowZ(const QuestItem& item) {
    const engine::Quat q = item.arrowRect->localRotation();
    return engine::EulerAngles(q).z;
  }
};

TEST_F(QuestItemTest, TheArrowSitsAtTheSideOfTheTitle) {
  const struct {
    engine::TextAnchor alignment;
    float x;
  } cases[] = {{engine::TextAnchor::MiddleLeft, -140.0f},
               {engine::TextAnchor::UpperRight, 140.0f},
               {engine::TextAnchor::MiddleCenter, 0.0f}};
  for (const auto& c : cases) {
    QuestItem& item = MakePanel(c.alignment);
    // The side comes from the horizontal part of the alignment: left gives -140, right 140, centre
    // 0. UpperRight is among the cases to show that a row other than the middle one still gives
    // the plain 140.
    EXPECT_EQ(item.arrowRect->anchoredPosition().x, c.x);
    EXPECT_EQ(item.titleText->alignment(), c.alignment);
  }
}

TEST_F(QuestItemTest, TheArrowButtonFoldsAndOpensThePanelOverOneSecond) {
  QuestItem& item = MakePanel();
  EXPECT_FALSE(item.collapsed());
  // Raised through the button's event rather than by calling Collapsible(), so the wiring of the
  // button is tested along with the fold.
  item.collapsibleButton->onClick().Raise();
  EXPECT_TRUE(item.collapsed());
  // Half of the second has run, so the height must still be above its folded 35. The next step
  // brings the total to 1.05 s, just past the end, where the exact values can be compared.
  StepSeconds(0.5f);
  EXPECT_GT(item.renderQuestRect->sizeDelta().y, 35.0f);
  StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(item.renderQuestRect->sizeDelta().y, 35.0f);
  EXPECT_FLOAT_EQ(item.renderQuestRect->sizeDelta().x, QuestPanelBuilder::kWidth);
  EXPECT_FLOAT_EQ(item.arrowRect->anchoredPosition().y, 40.0f);
  EXPECT_NEAR(std::fabs(ArrowZ(item)), 0.0f, 0.01f);

  // Opened again halfway through the fold: the fold stops, the opening wins.
  item.Collapsible();
  // The panel was folded, so the call above began to open it. The two calls after this step turn
  // it to folding and back to opening with no frame between them: three toggles, which leave
  // collapsed() false.
  StepSeconds(0.3f);
  item.Collapsible();
  item.Collapsible();
  // Counted from the last toggle. A fold that was still running would pull the height away from
  // 155.
  StepSeconds(1.05f);
  EXPECT_FALSE(item.collapsed());
  EXPECT_FLOAT_EQ(item.renderQuestRect->sizeDelta().y, 155.0f);
  EXPECT_FLOAT_EQ(item.arrowRect->anchoredPosition().y, -70.0f);
  EXPECT_NEAR(std::fabs(ArrowZ(item)), 180.0f, 0.01f);
}

TEST_F(QuestItemTest, PopInAndOutDoNothingInTheStateTheyLeadTo) {
  QuestItem& item = MakePanel();
  // The pop scales this transform and its tween is looked up by it, while the active flag is read
  // from the item's own object.
  engine::Transform& panel = item.renderQuestRect->transform();
  EXPECT_FALSE(item.visible());
  item.PopOut();  // not visible: nothing
  EXPECT_FALSE(engine::tween::IsTweening(&panel));
  EXPECT_TRUE(item.gameObject().activeSelf());

  item.PopIn();
  StepSeconds(0.5f);
  // The two steps add up to 1.1 s since the first PopIn(). Had the second call begun the pop
  // again, it would have had just 0.6 s to reach scale 1.
  const float halfway = panel.localScale().x;
  item.PopIn();  // already visible: the pop goes on
  StepSeconds(0.6f);
  EXPECT_GT(halfway, 0.0f);
  EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f);

  item.PopOut();
  StepSeconds(1.05f);
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(panel.localScale().x, 0.0f);
  item.PopOut();
  EXPECT_FALSE(item.visible());

  // Already at scale 1: visible at once, nothing animates.
  item.gameObject().SetActive(false);
  // Set by hand because the pop out left the scale at 0, from where PopIn() would animate.
  panel.SetLocalScale(engine::Vec3(1.0f));
  item.PopIn();
  EXPECT_TRUE(item.gameObject().activeSelf());
  EXPECT_FALSE(engine::tween::IsTweening(&panel));
}

TEST_F(QuestItemTest, TheDescriptionShowsTargetCurrentAndAmount) {
  QuestItem& item = MakePanel();
  // Three needed, target 2. The target fills {0}, and the item adds the progress itself as
  // (current/amount), here (1/3).
  SO_Quest quest = Quest(QuestType::Checkpoint, 3, 2);
  quest.contentQuest = "Reach checkpoint {0}";
  item.SetQuest(quest, 1, false);
  EXPECT_EQ(item.contentText->text(), "Reach checkpoint 2 (1/3)");

  quest.contentQuest = "Broken {7";
  // The brace never closes, so filling fails and the unfilled text is shown with a warning. The
  // ({1}/{2}) in it shows that the progress part is joined on before the filling.
  item.SetQuest(quest, 1, false);
  EXPECT_EQ(item.contentText->text(), "Broken {7 ({1}/{2})");
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "cannot be filled"));
}

TEST_F(QuestItemTest, RewardEntriesFollowTheQuestsRewards) {
  QuestItem& item = MakePanel();
  // An entry that is not needed is switched off, not removed, so the flags are read for the whole
  // list, in order.
  auto shown = [&item] {
    std::vector<bool> out;
    for (const auto& r : item.questRwItems) out.push_back(r->gameObject().activeSelf());
    return out;
  };
  SO_Quest three = Quest(QuestType::Type1, 1, 1,
                         {Reward(CurrencyMiniGame::Main, 50), Reward(CurrencyMiniGame::Extra, 2),
                          Reward(CurrencyMiniGame::Extra2, 1)});
  three.rewardQuest[1].currencyMiniGame.sprite = "gem";
  // The last argument asks for the rewards to be laid out anew. With false, as below, even a quest
  // without rewards leaves the entries alone.
  item.SetQuest(three, 0, true);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(item.questRwItems[0]->valueText->text(), "+50");
  EXPECT_EQ(item.questRwItems[1]->iconRw->sprite(), "gem");

  // Progress alone leaves the entries.
  item.SetQuest(Quest(QuestType::Type1, 1), 1, false);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));

  item.SetQuest(Quest(QuestType::Type1, 1, 1, {Reward(CurrencyMiniGame::Main, 8)}), 0, true);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(item.questRwItems[0]->valueText->text(), "+8");
  item.SetQuest(Quest(QuestType::Type1, 1), 0, true);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  // Two rewards in the same currency keep an entry each; they are not added up to 3.
  item.SetQuest(Quest(QuestType::Type1, 1, 1,
                      {Reward(CurrencyMiniGame::Main, 1), Reward(CurrencyMiniGame::Main, 2)}),
                0, true);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(item.shownRewardCount(), 2);
}

}  // namespace
}  // namespace gameplay
