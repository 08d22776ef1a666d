// The quest chain: progress by type, completion with rewards, analytics,
// the saved count and the next quest 1.5 s later; stopping and restarting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "frame/save/save_store.h"
#include "tests/gameplay/quest_fixture.h"

namespace gameplay {
namespace {

using testing::PaidReward;
using testing::Quest;
using testing::Reward;

class QuestManagerTest : public testing::QuestFixture {};

// A row of the progress table: a quest, the calls made against it, and the state expected after
// them.
struct ProgressCase {
  const char* name;
  SO_Quest quest;
  // For a Checkpoint quest the number names the checkpoint reached, and a match counts as 1: with
  // target 3, reaching 2 is ignored and reaching 3 makes the amount 1. For the other types here
  // the number itself is added.
  std::vector<std::pair<QuestType, int>> progress;
  // How many of the progress calls ran before the quest completed (-1: it
  // never does).
  int completesAfter;
  // Not capped at the amount needed: 3 + 4 against 5 stays 7. The further 4 in that row is
  // dropped, because the quest is already complete.
  int finalAmount;
};

TEST_F(QuestManagerTest, ProgressCountsByTypeAndCompletesOnce) {
  const std::vector<ProgressCase> cases = {
      {"checkpoint counts its target only",
       Quest(QuestType::Checkpoint, 1, 3),
       {{QuestType::Checkpoint, 2}, {QuestType::Checkpoint, 3}, {QuestType::Checkpoint, 4}},
       2,
       1},
      {"values add up",
       Quest(QuestType::Type1, 5),
       {{QuestType::Type1, 2}, {QuestType::Type1, 3}},
       2,
       5},
      {"overshoot completes once",
       Quest(QuestType::Type1, 5),
       {{QuestType::Type1, 3}, {QuestType::Type1, 4}, {QuestType::Type1, 4}},
       2,
       7},
      {"another type is dropped",
       Quest(QuestType::Win, 1),
       {{QuestType::Type2, 4}, {QuestType::PlayTimes, 1}},
       -1,
       0},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The count lives in a store reached through static calls and outlasts a manager. Without the
    // reset, a case after a completed one would start at the second quest.
    frame::SaveStore::SetCompletedQuestCount(0);
    // The second quest gives the chain somewhere to go. Its type is in none of the progress calls,
    // so it cannot take any of them.
    SO_QuestDatabase database{.quests = {c.quest, Quest(QuestType::Type7, 1)}};
    QuestManager& quests = MakeManager();
    RecordRewards();
    quests.StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
    // The event list may already hold entries from earlier cases, so the difference is compared
    // and not the total.
    const std::size_t eventsBefore = Events().size();
    for (std::size_t i = 0; i < c.progress.size(); ++i) {
      quests.AddProgress(c.progress[i].first, c.progress[i].second);
      // i counts from 0, so i + 1 calls have run. With completesAfter 2 the flag is expected false
      // after the first call and true from the second on; with -1 it stays false.
      const bool done = c.completesAfter >= 0 && static_cast<int>(i) + 1 >= c.completesAfter;
      EXPECT_EQ(quests.runningQuest()->completed, done) << "after call " << i + 1;
    }
    EXPECT_EQ(quests.runningQuest()->currentAmount, c.finalAmount);
    // One number serves three checks: a completion logs one event, saves a count one higher and
    // moves the index on. All of this happens inside AddProgress(), as no time has been stepped;
    // the completed quest is still the running one at this point.
    const int completions = c.completesAfter >= 0 ? 1 : 0;
    EXPECT_EQ(Events().size() - eventsBefore, static_cast<std::size_t>(completions));
    EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), completions);
    EXPECT_EQ(quests.currentIndex(), completions);
    // The running quest points into this iteration's database, so the manager is destroyed and a
    // frame is run before the database leaves scope.
    runtime().Destroy(quests.gameObject());
    Step();
  }
}

TEST_F(QuestManagerTest, CompletingTheLastQuestPaysInOrderLogsSavesAndPopsThePanelOut) {
  engine::ParticleSystem& confetti = MakeConfetti();
  SO_QuestDatabase database{
      .quests = {Quest(QuestType::Type1, 2),
                 Quest(QuestType::Win, 1, 1,
                       {Reward(CurrencyMiniGame::Main, 50), Reward(CurrencyMiniGame::Extra, 3),
                        Reward(CurrencyMiniGame::Main, 7)})}};
  // The saved count doubles as the index to start from: 1 skips the first quest and runs
  // quests[1].
  frame::SaveStore::SetCompletedQuestCount(1);  // the first quest was done in an earlier visit
  QuestManager& quests = MakeManager();
  RecordRewards();
  quests.StartQuests(&UiRect("Hud"), &database, engine::TextAnchor::MiddleLeft);
  // Long enough for the panel to finish popping in.
  StepSeconds(1.2f);
  QuestItem* panel = quests.panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(quests.runningQuest()->quest, &database.quests[1]);

  quests.AddProgress(QuestType::Win, 1);
  // The rewards arrive during AddProgress(), in the order of the list. The two Main rewards stay
  // apart as 50 and 7 and are not paid as one 57.
  EXPECT_EQ(paid_, (std::vector<PaidReward>{{CurrencyMiniGame::Main, 50},
                                            {CurrencyMiniGame::Extra, 3},
                                            {CurrencyMiniGame::Main, 7}}));
  ASSERT_FALSE(Events().empty());
  const device::LoggedAnalyticsEvent& logged = Events().back();
  EXPECT_EQ(logged.name, "complete_quest_course");
  ASSERT_TRUE(logged.parameters.has_value());
  ASSERT_EQ(logged.parameters->size(), 1u);
  EXPECT_EQ((*logged.parameters)[0].name, QuestManager::kQuestParam);
  // The number is logged counting from 1 and as a string: index 1 becomes "2".
  EXPECT_EQ(std::get<std::string>((*logged.parameters)[0].value), "2");
  EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), 2);
  EXPECT_TRUE(confetti.isPlaying());

  // The completed quest takes nothing more while the panel waits.
  quests.AddProgress(QuestType::Win, 1);
  EXPECT_EQ(paid_.size(), 3u);
  // The two steps stand on either side of the 1.5 s wait: at 1.4 s the panel is still up, at 1.6 s
  // the chain has found no further quest.
  StepSeconds(1.4f);
  EXPECT_TRUE(panel->visible());
  StepSeconds(0.2f);
  // visible() turns false as soon as the pop out begins, and the manager lets go of the panel at
  // the same moment. The object itself is still there, shrinking, which is why the test keeps its
  // own pointer.
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(quests.runningQuest().has_value());
  EXPECT_EQ(quests.panel(), nullptr);
  StepSeconds(1.1f);
  // With the pop out over, the last panel is switched off rather than destroyed.
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(QuestManagerTest, TheNextQuestLoadsOneAndAHalfSecondsLaterFromZero) {
  SO_QuestDatabase database{.quests = {Quest(QuestType::Type1, 1), Quest(QuestType::Type1, 4)}};
  QuestManager& quests = MakeManager();
  quests.StartQuests(&UiRect("Hud"), &database, engine::TextAnchor::MiddleCenter);
  quests.AddProgress(QuestType::Type1, 1);
  // Before the 1.5 s are over, the completed quest is still the one reported as running.
  StepSeconds(1.0f);
  EXPECT_EQ(quests.runningQuest()->quest, &database.quests[0]);
  StepSeconds(0.6f);
  ASSERT_TRUE(quests.runningQuest().has_value());
  EXPECT_EQ(quests.runningQuest()->quest, &database.quests[1]);
  // Progress belongs to one quest: the 1 earned on the first is not carried over.
  EXPECT_EQ(quests.runningQuest()->currentAmount, 0);
  // The 1 in the text is the target, and 0/4 shows that the panel was refilled for the new quest
  // and not just given a new count.
  EXPECT_EQ(quests.panel()->contentText->text(), "Do it 1 (0/4)");
}

TEST_F(QuestManagerTest, TheRunningDatabaseAgainChangesNothingEvenWithAnotherParent) {
  SO_QuestDatabase database{.quests = {Quest(QuestType::Type1, 5)}};
  QuestManager& quests = MakeManager();
  engine::RectTransform& hud = UiRect("Hud");
  engine::RectTransform& other = UiRect("Other");
  quests.StartQuests(&hud, &database, engine::TextAnchor::MiddleCenter);
  quests.AddProgress(QuestType::Type1, 2);
  QuestItem* panel = quests.panel();
  // The guard looks at the database alone. The new parent and alignment are ignored, and the panel
  // and the progress of 2 are kept.
  quests.StartQuests(&other, &database, engine::TextAnchor::MiddleLeft);
  EXPECT_EQ(quests.panel(), panel);
  EXPECT_EQ(quests.runningQuest()->currentAmount, 2);
  // No children means that no second panel was built and then dropped.
  EXPECT_EQ(other.transform().childCount(), 0u);
}

TEST_F(QuestManagerTest, ASavedCountPastTheDatabaseShowsNoQuest) {
  // Three completed against two quests, as when a database has become shorter. The index lies past
  // the end, so no quest and no panel are made.
  frame::SaveStore::SetCompletedQuestCount(3);
  SO_QuestDatabase database{.quests = {Quest(QuestType::Type1, 1), Quest(QuestType::Type1, 1)}};
  QuestManager& quests = MakeManager();
  RecordRewards();
  quests.StartQuests(&UiRect("Hud"), &database, engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(quests.runningQuest().has_value());
  EXPECT_EQ(quests.panel(), nullptr);
  // Without a running quest the progress is dropped. The saved count also stays 3; it is not cut
  // down to the size of the database.
  quests.AddProgress(QuestType::Type1, 1);
  EXPECT_TRUE(paid_.empty());
  EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), 3);
}

TEST_F(QuestManagerTest, ARewardWithoutListenerIsLost) {
  SO_QuestDatabase database{
      .quests = {Quest(QuestType::Type1, 1, 1, {Reward(CurrencyMiniGame::Main, 5)})}};
  QuestManager& quests = MakeManager();
  quests.StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
  // The quest completes and raises its reward here, before the recorder is connected.
  quests.AddProgress(QuestType::Type1, 1);
  RecordRewards();
  // Longer than the 1.5 s wait, to show that the reward is not kept back and delivered later. The
  // completion is saved all the same.
  StepSeconds(2.0f);
  EXPECT_TRUE(paid_.empty());
  EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), 1);
}

TEST_F(QuestManagerTest, AfterStopNoQuestRunsAndTheCompletedOneLoadsNothingLater) {
  // The third quest needs 2, so a single call leaves it at 1. That makes a reload visible below,
  // since loading starts the amount from 0.
  SO_QuestDatabase database{
      .quests = {Quest(QuestType::Type1, 1, 1, {Reward(CurrencyMiniGame::Main, 5)}),
                 Quest(QuestType::Type1, 1, 1, {Reward(CurrencyMiniGame::Main, 9)}),
                 Quest(QuestType::Type1, 2, 1, {Reward(CurrencyMiniGame::Main, 11)})}};
  QuestManager& quests = MakeManager();
  RecordRewards();

  // Stopped halfway through a quest.
  quests.StartQuests(&UiRect("Hud"), &database, engine::TextAnchor::MiddleCenter);
  // Taken before the stop, because the panel is looked at again afterwards.
  QuestItem* panel = quests.panel();
  quests.StopQuests();
  EXPECT_FALSE(quests.runningQuest().has_value());
  // This would have completed the first quest and paid 5 had it still been running.
  quests.AddProgress(QuestType::Type1, 1);
  EXPECT_TRUE(paid_.empty());
  EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), 0);
  EXPECT_FALSE(panel->visible());

  // Stopped while the next quest waits to load.
  quests.StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
  // Stopping saved nothing, so the chain began at the first quest again and this call pays its 5.
  quests.AddProgress(QuestType::Type1, 1);
  EXPECT_EQ(paid_.size(), 1u);
  quests.StopQuests();
  // Goes past the 1.5 s at which the second quest would have loaded.
  StepSeconds(2.0f);
  EXPECT_FALSE(quests.runningQuest().has_value());
  quests.AddProgress(QuestType::Type1, 1);
  EXPECT_EQ(paid_.size(), 1u);
  EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), 1);

  // Stopped and started again at once: the next quest in line, and the
  // load that waited for the stopped chain does not restart it.
  quests.StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
  // The saved count is 1 by now, so this completes the second quest and pays 9.
  quests.AddProgress(QuestType::Type1, 1);
  quests.StopQuests();
  // The same database is accepted here, since the stop ended the chain that was running it. With
  // two quests saved, the start is at quests[2].
  quests.StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
  ASSERT_EQ(quests.runningQuest()->quest, &database.quests[2]);
  quests.AddProgress(QuestType::Type1, 1);
  // A load left over from the stopped chain would come due in this time and set the amount back to
  // 0. The amount of 1 shows that it did not.
  StepSeconds(2.0f);
  ASSERT_TRUE(quests.runningQuest().has_value());
  EXPECT_EQ(quests.runningQuest()->quest, &database.quests[2]);
  EXPECT_EQ(quests.runningQuest()->currentAmount, 1);
  EXPECT_EQ(paid_,
            (std::vector<PaidReward>{{CurrencyMiniGame::Main, 5}, {CurrencyMiniGame::Main, 9}}));
}

TEST_F(QuestManagerTest, WithoutAPanelTheQuestRunsUnseen) {
  SO_QuestDatabase database{.quests = {Quest(QuestType::Type1, 2), Quest(QuestType::Type1, 1)}};
  QuestManager& quests = MakeManager();
  // A null parent means that no panel is made. Progress, saving and the wait before the next quest
  // go on as usual.
  quests.StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(quests.panel(), nullptr);
  quests.AddProgress(QuestType::Type1, 2);
  StepSeconds(1.6f);
  EXPECT_EQ(quests.runningQuest()->quest, &database.quests[1]);
  EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), 1);
}

TEST_F(QuestManagerTest, ANewPanelReplacesTheOldOneWhichPopsOutAndGoes) {
  // Another database, unlike another parent, does replace the running chain. Nothing has been
  // completed, so both start at their first quest.
  SO_QuestDatabase first{.quests = {Quest(QuestType::Type1, 2)}};
  SO_QuestDatabase second{.quests = {Quest(QuestType::Type2, 2)}};
  QuestManager& quests = MakeManager();
  engine::RectTransform& hud = UiRect("Hud");
  engine::RectTransform& side = UiRect("Side");
  quests.StartQuests(&hud, &first, engine::TextAnchor::MiddleCenter);
  // Lets the first panel reach full size, so that it has something to pop out from.
  StepSeconds(1.1f);
  // A Ref and not a plain pointer: the old panel is destroyed during this test, and the Ref can
  // then be asked whether it is still there.
  const engine::Ref<QuestItem> old = quests.panel();
  quests.StartQuests(&side, &second, engine::TextAnchor::MiddleCenter);
  ASSERT_NE(quests.panel(), nullptr);
  EXPECT_NE(quests.panel(), old.Get());
  EXPECT_EQ(quests.panel()->transform().parent(), &side.transform());
  // The old panel counts as hidden at once but exists until its pop out ends, so for about a
  // second both panels are in the scene.
  EXPECT_FALSE(old->visible());
  StepSeconds(1.1f);
  EXPECT_FALSE(old);
  EXPECT_EQ(quests.runningQuest()->quest, &second.quests[0]);
}

// Pays into a wallet of its scene; its connection goes with it.
class RewardCounter : public engine::Component {
 public:
  // Static so that the total can still be read after the component has gone with its scene. The
  // test has to set it back to 0 itself.
  static inline int received = 0;
  void Awake() override {
    // Listeners are registered with the class and not with one manager, so they could outlive a
    // scene. Holding the connection in a member ties it to the life of this component.
    connection_ =
        QuestManager::AddRewardListener([](CurrencyMiniGame, int amount) { received += amount; });
  }

 private:
  engine::ScopedConnection connection_;
};

TEST_F(QuestManagerTest, AListenerDestroyedWithItsSceneIsNotCalledByTheNextScenesQuests) {
  // Static storage keeps the quests alive beyond the test body, and with them the pointer that a
  // manager holds.
  static const SO_QuestDatabase database{
      .quests = {Quest(QuestType::Type1, 1, 1, {Reward(CurrencyMiniGame::Main, 4)}),
                 Quest(QuestType::Type1, 1, 1, {Reward(CurrencyMiniGame::Main, 6)})}};
  RewardCounter::received = 0;
  engine::SceneRegistry::Register("QuestsA", 5, [](engine::Scene& s) {
    s.CreateGameObject("Quests").AddComponent<QuestManager>();
    s.CreateGameObject("Wallet").AddComponent<RewardCounter>();
  });
  engine::SceneRegistry::Register("QuestsB", 6, [](engine::Scene& s) {
    s.CreateGameObject("Quests").AddComponent<QuestManager>();
  });
  runtime().sceneManager().LoadScene("QuestsA");
  Step();
  ASSERT_NE(QuestManager::Instance(), nullptr);
  // Quest 0 runs first and pays 4 to the wallet in this scene.
  QuestManager::Instance()->StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
  QuestManager::Instance()->AddProgress(QuestType::Type1, 1);
  EXPECT_EQ(RewardCounter::received, 4);
  EXPECT_EQ(QuestManager::RewardListenerCount(), 1u);

  // Leaving the first scene destroys the wallet, which must take its listener along; the count of
  // 0 is checked before the next quest can pay.
  runtime().sceneManager().LoadScene("QuestsB");
  Step();
  EXPECT_EQ(QuestManager::RewardListenerCount(), 0u);
  ASSERT_NE(QuestManager::Instance(), nullptr);
  // The new manager goes on from the saved count of 1, so it runs the second quest. Its 6 reaches
  // nobody, and the total stays 4 instead of becoming 10.
  QuestManager::Instance()->StartQuests(nullptr, &database, engine::TextAnchor::MiddleCenter);
  QuestManager::Instance()->AddProgress(QuestType::Type1, 1);
  EXPECT_EQ(RewardCounter::received, 4);
  EXPECT_EQ(frame::SaveStore::GetCompletedQuestCount(), 2);
}

}  // namespace
}  // namespace gameplay
