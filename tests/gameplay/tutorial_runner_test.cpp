// Step tutorials: numbering, resuming at the saved checkpoint, branches,
// texts, saved progress per mini-game and the guarded finish and run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "frame/save/save_store.h"
#include "gameplay/hooks/punch_wall_hook.h"
#include "gameplay/steps/tutorial_condition.h"
#include "gameplay/steps/tutorial_progress.h"
#include "gameplay/steps/tutorial_runner.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace gameplay {
namespace {

// A step the test finishes by hand; its goal holds when `done` is set.
class ManualStep : public TutorialStep {
 public:
  bool done = false;
  // The two counters tell a step that really ran from one that was passed over: a passed step
  // keeps begins at 0 although the tutorial went through it.
  int begins = 0;
  int ends = 0;
  bool IsDone() override { return done; }
  void OnBegin() override { ++begins; }
  void OnEnd() override { ++ends; }
};

// Gives a fixed answer, so a test chooses the branch of a condition step by setting value before
// the step is reached.
class FixedCondition : public TutorialCondition {
 public:
  bool value = false;
  bool Check() override { return value; }
};

// One step of a graph: its name, checkpoint flag and successors by name.
struct StepSpec {
  // The defaults keep graphs short: {"d"} alone is a step that is no checkpoint and has no
  // successor, so finishing it ends the tutorial. Names serve as keys and must differ within one
  // graph.
  std::string name;
  bool checkpoint = false;
  std::vector<std::string> next;
};

class TutorialRunnerTest : public testing::GameplayFixture {
 protected:
  // A runner (not run on start) with the steps in order under it; "?"
  // names a condition step on condition_.
  TutorialRunner& MakeRunner(const std::vector<StepSpec>& specs) {
    // Each call makes its own Progress, Tab and Runner objects, so a test that calls this more
    // than once has to destroy the old ones in between.
    Create("Progress").AddComponent<TutorialProgress>();
    tab_ = &Create("Tab");
    text_ = &engine::CreateUiObject("TabText", &tab_->transform())
                 .gameObject()
                 .AddComponent<engine::Text>();
    engine::GameObject& root = Create("Runner");
    // Kept inactive while steps, fields and subscriptions are put in place, so the runner cannot
    // start on a half-built graph. It is activated at the very end.
    root.SetActive(false);
    for (const StepSpec& spec : specs) {
      engine::GameObject& go = Create(spec.name, &root.transform());
      TutorialStep* step = nullptr;
      if (spec.name.starts_with("?")) {
        condition_ = &go.AddComponent<FixedCondition>();
        step = &go.AddComponentWith<ConditionTutorialStep>(
            [this](ConditionTutorialStep& s) { s.m_condition = condition_; });
      } else {
        step = &go.AddComponent<ManualStep>();
      }
      step->IsCheckpoint = spec.checkpoint;
      step->TutorialDetails = spec.name;
      steps_[spec.name] = step;
    }
    // Successors are linked in a second pass because a step may name one that comes later in the
    // list. A misspelt name makes at() throw instead of adding a null link.
    for (const StepSpec& spec : specs) {
      for (const std::string& n : spec.next)
        steps_[spec.name]->NextTutorials.emplace_back(steps_.at(n));
    }
    runner_ = &root.AddComponentWith<TutorialRunner>([this](TutorialRunner& r) {
      r.RunOnStart = false;
      r.m_tutorialTab = tab_;
      r.m_tutorialText = text_;
    });
    runner_->OnBeginEvent.Subscribe([this] { ++begun_; });
    runner_->OnFinishedEvent.Subscribe([this] { ++finished_; });
    root.SetActive(true);
    return *runner_;
  }
  // The cast is unchecked, so the name must not be that of a condition step. An unknown name
  // throws.
  ManualStep& Manual(const std::string& name) { return static_cast<ManualStep&>(*steps_.at(name)); }
  std::string Current() const {
    TutorialStep* step = runner_->m_currentTutorial.Get();
    // An empty name means that no step is current, as after the tutorial has ended.
    return step ? step->gameObject().name() : "";
  }
  int Saved() const {
    // Reads the stored value of whichever mini-game is current now, so changing CurrentMinigame
    // changes the answer.
    return TutorialProgressStore::kProgress.Get(frame::SaveStore::CurrentMinigame);
  }

  std::map<std::string, TutorialStep*> steps_;
  TutorialRunner* runner_ = nullptr;
  FixedCondition* condition_ = nullptr;
  engine::GameObject* tab_ = nullptr;
  engine::Text* text_ = nullptr;
  int begun_ = 0;
  int finished_ = 0;
};

TEST_F(TutorialRunnerTest, CheckpointsAreNumberedInOrderAndOtherStepsCarryTheLastOne) {
  // The number starts at -1 and goes up by one at each checkpoint: intro gets -1, a gets 0, b
  // keeps 0, c gets 1 and d keeps 1. Resuming goes by these numbers, so putting a new checkpoint
  // in the middle shifts the meaning of values already saved.
  TutorialRunner& runner =
      MakeRunner({{"intro"}, {"a", true, {"b"}}, {"b", false, {"c"}}, {"c", true, {"d"}}, {"d"}});
  runner.Run();
  const std::map<std::string, int> expected = {
      {"intro", -1}, {"a", 0}, {"b", 0}, {"c", 1}, {"d", 1}};
  for (const auto& [name, id] : expected) EXPECT_EQ(steps_[name]->m_tutorialId, id) << name;
  EXPECT_EQ(Current(), "a");
  EXPECT_EQ(Manual("intro").begins, 0);  // before the first checkpoint: never runs
  EXPECT_EQ(Saved(), 0);
  // The second argument is the index of the successor to go to; 0 takes the first one.
  Manual("a").Finish(true, 0);
  EXPECT_EQ(Current(), "b");
  Manual("b").Finish(true, 0);
  // The checkpoint is saved when c becomes current, not when it is finished, so a player who
  // leaves during c comes back to c.
  EXPECT_EQ(Saved(), 1);
  Manual("c").Finish(true, 0);
  Manual("d").Finish(true, 0);
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(Saved(), TutorialProgress::kFinished);
  EXPECT_FALSE(runner.gameObject().activeSelf());
  EXPECT_FALSE(tab_->activeSelf());
}

// One graph with the progress saved before the run, the steps to play and what must be left
// afterwards. A saved value of -1 stands for a finished tutorial.
struct GraphCase {
  const char* name;
  int saved;
  std::vector<StepSpec> graph;
  // The answer given to the graph's condition step; graphs without such a step ignore it.
  bool condition;
  // Steps finished by hand, in order (each must be current then).
  std::vector<std::string> play;
  // Steps whose OnBegin ran, and the saved value at the end.
  std::vector<std::string> ran;
  int savedAfter;
  // Also the expected number of finish events: a run that begins also ends, and a tutorial already
  // finished raises neither.
  int begunEvents;
  // The successor index the last step played finishes with.
  int lastNext = 0;
};

TEST_F(TutorialRunnerTest, GraphsRunFromTheSavedCheckpointAndFollowTheirBranches) {
  // In the second case c0 and x carry number 0, c1 carries 1 and c2 carries 2. The run resumes at
  // c1, whose successor x lies behind it with number 0, so x passes without beginning and leads on
  // to c2. That is why x is missing from the steps that ran.
  const std::vector<GraphCase> cases = {
      {"no checkpoint: finished at once", 0, {{"a", false, {"b"}}, {"b"}}, false, {}, {}, -1, 1},
      {"resumed at checkpoint 1; a step behind it passes",
       1,
       {{"c0", true, {"x"}}, {"x", false, {"c2"}}, {"c1", true, {"x"}}, {"c2", true}},
       false,
       {"c1", "c2"},
       {"c1", "c2"},
       -1,
       1},
      {"saved past the last checkpoint",
       5,
       {{"c0", true, {"c1"}}, {"c1", true}},
       false,
       {},
       {},
       -1,
       1},
      {"finished tutorial never runs", -1, {{"c0", true}}, false, {}, {}, -1, 0},
      {"an index past the successors ends it",
       0,
       {{"c0", true, {"a"}}, {"a"}},
       false,
       {"c0"},
       {"c0"},
       -1,
       1,
       4},
      {"condition true: branch 0",
       0,
       {{"c0", true, {"?"}}, {"?", false, {"yes", "no"}}, {"yes"}, {"no"}},
       true,
       {"c0", "yes"},
       {"c0", "yes"},
       -1,
       1},
      {"condition false: branch 1",
       0,
       {{"c0", true, {"?"}}, {"?", false, {"yes", "no"}}, {"yes"}, {"no"}},
       false,
       {"c0", "no"},
       {"c0", "no"},
       -1,
       1},
      {"a goal that holds passes to branch 0",
       0,
       {{"c0", true, {"held", "other"}}, {"held", false, {"end"}}, {"other"}, {"end"}},
       false,
       {"c0", "end"},
       {"c0", "end"},
       -1,
       1},
  };
  for (const GraphCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved before the runner is made, so the value is already there when the runner looks for its
    // starting step.
    TutorialProgressStore::Save(c.saved);
    TutorialRunner& runner = MakeRunner(c.graph);
    // Null for graphs without a condition step.
    if (condition_) condition_->value = c.condition;
    // The goal holds before the step is reached, so the step must be passed by and its first
    // successor taken.
    if (steps_.contains("held")) Manual("held").done = true;
    runner.Run();
    for (std::size_t i = 0; i < c.play.size(); ++i) {
      ASSERT_EQ(Current(), c.play[i]);
      // Every step but the last goes to its first successor. The last uses lastNext: in the case
      // with 4, c0 has a single successor, so the index points past it and the tutorial ends
      // without running a.
      Manual(c.play[i]).Finish(true, i + 1 == c.play.size() ? c.lastNext : 0);
    }
    EXPECT_EQ(Current(), "");
    std::vector<std::string> ran;
    for (const StepSpec& spec : c.graph) {
      // The cast gives null for condition steps, so they do not appear in the list. The list
      // follows the order of the graph and not the order of play.
      if (auto* manual = dynamic_cast<ManualStep*>(steps_[spec.name]);
          manual && manual->begins > 0) {
        ran.push_back(spec.name);
      }
    }
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(Saved(), c.savedAfter);
    EXPECT_EQ(begun_, c.begunEvents);
    EXPECT_EQ(finished_, c.begunEvents);
    // The next case builds objects with the same names, so the old ones are destroyed and a frame
    // is run first; otherwise Find could return the old Progress.
    runtime().Destroy(runner.gameObject());
    runtime().Destroy(*runtime().Find("Progress"));
    runtime().Destroy(*tab_);
    Step();
    // These pointers belong to destroyed objects. A condition left over would be written to by the
    // next graph that has none of its own.
    steps_.clear();
    condition_ = nullptr;
    begun_ = finished_ = 0;
  }
}

TEST_F(TutorialRunnerTest, TheTabShowsTheInstructionWithOrWithoutCounts) {
  TutorialRunner& runner =
      MakeRunner({{"walk", true, {"punch"}}, {"punch", false, {"quiet"}}, {"quiet"}});
  // MakeRunner used the step names as texts; they are replaced before Run, because the first text
  // is shown as soon as the run begins.
  steps_["walk"]->TutorialDetails = "Walk to the sign";
  // {0} takes the current amount and {1} the maximum, so 1 of 3 reads "Punch 1/3".
  steps_["punch"]->TutorialDetails = "Punch {0}/{1}";
  steps_["punch"]->MaxAmount = 3;
  steps_["punch"]->CurrentAmount = 1;
  steps_["quiet"]->HasText = false;
  runner.Run();
  EXPECT_EQ(text_->text(), "Walk to the sign");
  // The tab grows from scale 0 to full size within a quarter of a second, so its text is already
  // set while it is still invisible.
  EXPECT_EQ(tab_->transform().localScale().x, 0.0f);
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(tab_->transform().localScale().x, 1.0f);

  Manual("walk").Finish(true, 0);
  EXPECT_EQ(text_->text(), "Punch 1/3");
  steps_["punch"]->CurrentAmount = 2;
  // The new amount reaches the tab when the step raises its text event, so code that changes
  // CurrentAmount has to raise it too.
  steps_["punch"]->OnTextUpdate.Raise();
  EXPECT_EQ(text_->text(), "Punch 2/3");

  // A passed step drops its text subscribers; the step without text leaves
  // the tab as it was.
  Manual("punch").Finish(true, 0);
  EXPECT_TRUE(steps_["punch"]->OnTextUpdate.Empty());
  EXPECT_EQ(text_->text(), "Punch 2/3");
  EXPECT_TRUE(steps_["punch"]->HasPassed);
}

TEST_F(TutorialRunnerTest, ProgressIsSavedPerMiniGame) {
  frame::SaveStore::CurrentMinigame = 3;
  TutorialRunner& runner = MakeRunner({{"c0", true, {"c1"}}, {"c1", true}});
  runner.Run();
  Manual("c0").Finish(true, 0);
  // Finishing c0 makes checkpoint 1 current and saves it under the key of mini-game 3. The default
  // of 99 would show that the key is missing, which a default of 1 would hide.
  EXPECT_EQ(engine::Prefs::GetInt("tutorial_runner_progress@3", 99), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("tutorial_runner_progress@4"));

  frame::SaveStore::CurrentMinigame = 4;
  engine::GameObject& other = Create("OtherProgress");
  // The first progress object is gone before the second gets its component, so the two do not
  // exist side by side.
  runtime().Destroy(*runtime().Find("Progress"));
  Step();
  other.AddComponent<TutorialProgress>();
  // Mini-game 4 has nothing saved and starts at 0. Switching back to 3 still finds 1, so the new
  // progress object did not write over it.
  EXPECT_EQ(TutorialProgress::Progress(), 0);
  frame::SaveStore::CurrentMinigame = 3;
  EXPECT_EQ(TutorialProgressStore::Load(), 1);
}

TEST_F(TutorialRunnerTest, AStepFinishedTwiceMovesTheTutorialOnOnce) {
  TutorialRunner& runner = MakeRunner({{"c0", true, {"a"}}, {"a", false, {"b"}}, {"b"}});
  runner.Run();
  Manual("c0").Finish(true, 0);
  // The tutorial has already moved on to a. If this call were let through, it would run c0's
  // ending twice and could start a again.
  Manual("c0").Finish(true, 0);  // game code finishing it again
  EXPECT_EQ(Current(), "a");
  EXPECT_EQ(Manual("c0").ends, 1);
  // Finishing a step that is not current must not move the tutorial or begin that step, even
  // though b is the next one in line.
  Manual("b").Finish(true, 0);  // not the current step
  EXPECT_EQ(Current(), "a");
  EXPECT_EQ(Manual("b").begins, 0);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "finished again"));
}

TEST_F(TutorialRunnerTest, ARunnerWithoutStepsEndsWithoutSavingTheTutorialAsFinished) {
  TutorialRunner& runner = MakeRunner({});
  // With nothing to run, the runner raises its finish event and switches itself off at once, but
  // it must not store the finished value, which would keep a tutorial from running once it has
  // steps.
  runner.Run();
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(runner.gameObject().activeSelf());
  EXPECT_NE(Saved(), TutorialProgress::kFinished);
}

TEST_F(TutorialRunnerTest, RunWhileRunningIsIgnored) {
  TutorialRunner& runner = MakeRunner({{"c0", true, {"a"}}, {"a", false, {"b"}}, {"b"}});
  runner.Run();
  // A second run would subscribe to the steps again and begin c0 twice. The single subscriber and
  // the single begin show that the call had no effect.
  runner.Run();
  EXPECT_EQ(begun_, 1);
  EXPECT_EQ(steps_["c0"]->OnTutorialDone.Count(), 1u);
  Manual("c0").Finish(true, 0);
  EXPECT_EQ(Current(), "a");
  EXPECT_EQ(Manual("c0").begins, 1);
}

TEST_F(TutorialRunnerTest, TheCurrentStepIsTickedEveryFrame) {
  class TickingStep : public TutorialStep {
   public:
    float ticked = 0.0f;
    bool IsDone() override { return false; }
    void Tick(float dt) override {
      ticked += dt;
      // Finishes itself from inside its own tick, so the runner has to cope with the current step
      // ending while it is being ticked.
      if (ticked >= 0.5f) Finish(true, 0);
    }
  };
  Create("Progress").AddComponent<TutorialProgress>();
  // Assembled by hand because the step type is local to this test and RunOnStart keeps its
  // default. There is also no tab or text, which the runner has to do without.
  engine::GameObject& root = Create("Runner");
  root.SetActive(false);
  TickingStep& step = Create("tick", &root.transform()).AddComponent<TickingStep>();
  step.IsCheckpoint = true;
  root.AddComponent<TutorialRunner>();  // runs when it starts
  root.SetActive(true);
  // After 0.4 s the step is short of its 0.5 s, and after another 0.2 s it is past it. Both checks
  // keep clear of the limit, so frame rounding cannot decide the result.
  StepSeconds(0.4f);
  EXPECT_TRUE(root.activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(root.activeSelf());
  EXPECT_EQ(TutorialProgress::Progress(), -1);
}

TEST_F(TutorialRunnerTest, ConditionStepWithoutConditionTakesBranchOne) {
  TutorialRunner& runner =
      MakeRunner({{"c0", true, {"?"}}, {"?", false, {"yes", "no"}}, {"yes"}, {"no"}});
  // Clears the link MakeRunner had set. A missing condition counts as false: index 1, the step
  // "no", is taken and a warning is logged.
  static_cast<ConditionTutorialStep*>(steps_["?"])->m_condition.Reset();
  runner.Run();
  Manual("c0").Finish(true, 0);
  EXPECT_EQ(Current(), "no");
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "without a condition"));
}

TEST_F(TutorialRunnerTest, BodyPartStrengthReadsThePunchWallAscendData) {
  // At ascend level 0 the strength needed is 20, with the limit included: 19.99 fails and 20.0
  // passes. At level 1 body part 2 passes with 0.0. Ids 3 and -1 lie outside the three parts and
  // fail even at strength 50.
  const struct {
    int ascend;
    double strength;
    int id;
    bool expected;
  } cases[] = {{0, 0.0, 0, false}, {0, 19.99, 1, false}, {0, 20.0, 1, true},
               {1, 0.0, 2, true},  {1, 50.0, 3, false},  {0, 50.0, -1, false}};
  engine::GameObject& go = Create("Condition");
  BodyPartStrengthCondition& condition = go.AddComponent<BodyPartStrengthCondition>();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "ascend " << c.ascend << " strength " << c.strength << " id " << c.id);
    // The hook's values are static, so each case clears what the one before it set.
    PunchWallHook::ResetStatics();
    PunchWallHook::SetAscendLevel(c.ascend);
    for (int part = 0; part < PunchWallHook::kBodyPartCount; ++part) {
      // All parts get the same strength, so the id matters here only by being valid or not.
      PunchWallHook::SetBodyPartStrength(part, c.strength);
    }
    condition.m_bodypartId = c.id;
    EXPECT_EQ(condition.Check(), c.expected);
  }
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "body part 3 is not one of 0..2"));
}

}  // namespace
}  // namespace gameplay
