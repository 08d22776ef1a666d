#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "template/state/state_machine.h"
#include "tests/support/runtime_fixture.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

// A state that writes its lifecycle calls into a shared journal.
struct JournalState : IState {
  JournalState(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(&j) {}
  void OnEnter() override { journal->push_back("enter " + name); }
  void OnUpdate(float) override { journal->push_back("update " + name); }
  void OnExit() override { journal->push_back("exit " + name); }
  std::string name;
  std::vector<std::string>* journal;
};

class TestMachine : public StateMachine<JournalState> {
 public:
  using StateMachine::EnterInitialState;
  using StateMachine::TakeTriggeredTransition;
};

class StateMachineTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    machine_ = &Create("Machine").AddComponent<TestMachine>();
  }
  std::vector<std::string> journal_;
  JournalState a_{"a", journal_}, b_{"b", journal_}, c_{"c", journal_};
  TestMachine* machine_ = nullptr;
};

TEST_F(StateMachineTest, TransitionsAreTestedInTheOrderAddedAndTheFirstTrueWins) {
  struct Case {
    bool first, second;
    JournalState* expected;  // nullptr: no transition
    int secondEvaluations;
  };
  const Case cases[] = {
      {true, true, &b_, 0},   // both true: the first added, the second not even asked
      {false, true, &c_, 1},  // the first false: the second is taken
      {true, false, &b_, 0},
      {false, false, nullptr, 1},
  };
  for (const Case& k : cases) {
    TestMachine& m = Create("M").AddComponent<TestMachine>();
    int secondEvaluations = 0;
    m.AddTransition(a_, b_, [&] { return k.first; });
    m.AddTransition(a_, c_, [&] {
      ++secondEvaluations;
      return k.second;
    });
    m.SetInitialState(&a_);
    ASSERT_TRUE(m.EnterInitialState());
    const auto* t = m.GetTriggeredTransition();
    EXPECT_EQ(t ? t->To() : nullptr, k.expected) << k.first << k.second;
    EXPECT_EQ(secondEvaluations, k.secondEvaluations) << k.first << k.second;
  }
}

TEST_F(StateMachineTest, SetStateRules) {
  machine_->AddTransition(a_, b_, [] { return false; });
  machine_->AddTransition(b_, a_, [] { return false; });
  machine_->SetInitialState(&a_);
  machine_->EnterInitialState();
  EXPECT_EQ(journal_, (std::vector<std::string>{"enter a"}));

  // c has no outgoing transition: refused with an error, nothing changes.
  journal_.clear();
  machine_->SetState(&c_);
  EXPECT_EQ(machine_->currentState(), &a_);
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "no transition leaves that state"));

  // The current state is not entered again.
  machine_->SetState(&a_);
  EXPECT_TRUE(journal_.empty());

  // Another state: exit, then enter, and its transitions become current.
  machine_->SetState(&b_);
  EXPECT_EQ(journal_, (std::vector<std::string>{"exit a", "enter b"}));
  ASSERT_NE(machine_->CurrentTransitions(), nullptr);
  EXPECT_EQ(machine_->CurrentTransitions()->transitions().front().To(), &a_);
}

TEST_F(StateMachineTest, InitialStateWithoutTransitionsGetsAnEmptySetAndBecomesSettable) {
  machine_->AddTransition(a_, b_, [] { return false; });
  machine_->SetInitialState(&b_);  // nothing leaves b
  machine_->EnterInitialState();
  ASSERT_NE(machine_->CurrentTransitions(), nullptr);
  EXPECT_EQ(machine_->CurrentTransitions()->size(), 0u);
  EXPECT_EQ(machine_->GetTriggeredTransition(), nullptr);
  machine_->SetState(&a_);
  machine_->SetState(&b_);  // b has an (empty) entry now
  EXPECT_EQ(machine_->currentState(), &b_);
}

TEST_F(StateMachineTest, SetStateBeforeTheStartOnlyChoosesTheStateEnteredAtStart) {
  machine_->AddTransition(a_, b_, [] { return false; });
  machine_->AddTransition(b_, a_, [] { return false; });
  machine_->SetInitialState(&a_);
  machine_->SetState(&b_);
  EXPECT_TRUE(journal_.empty());
  machine_->EnterInitialState();
  EXPECT_EQ(journal_, (std::vector<std::string>{"enter b"}));
}

// --- The character's controller: one frame either changes the state or
// polls the brain and updates the state, never both.

class ControllerFrameTest : public CourseFixture {
 protected:
  void SetUp() override {
    CourseFixture::SetUp();
    c_ = Spawn(TestCourse::kSpawn);
    Steps(3);  // started, standing
    ASSERT_EQ(c_.current(), c_.normal);
  }
  TemplateCharacter c_;
};

TEST_F(ControllerFrameTest, AnOnScreenJumpPressedInATransitionFrameStaysPending) {
  c_.setup->IsDead = true;
  c_.playerBrain->GetInputMobile();
  Steps(1);
  EXPECT_EQ(c_.current(), c_.death);
  EXPECT_TRUE(c_.input().JumpPressed);       // nobody read it
  EXPECT_FALSE(c_.normal->jumpRequested());  // the normal state did not update
}

TEST_F(ControllerFrameTest, ASpaceKeyPressedOnlyInATransitionFrameIsNotSeen) {
  c_.setup->IsDead = true;
  input().PostKeyDown(engine::KeyCode::Space);
  Steps(1);  // down in this frame only
  input().PostKeyUp(engine::KeyCode::Space);
  EXPECT_EQ(c_.current(), c_.death);
  EXPECT_FALSE(c_.input().JumpPressed);
  c_.setup->IsDead = false;
  Steps(2);
  EXPECT_EQ(c_.current(), c_.normal);
  EXPECT_FALSE(c_.input().JumpPressed);
  EXPECT_FALSE(c_.normal->jumpRequested());
}

TEST_F(ControllerFrameTest, WithoutATransitionTheBrainIsPolledThenTheStateUpdated) {
  input().PostKeyDown(engine::KeyCode::Space);
  Steps(1);
  input().PostKeyUp(engine::KeyCode::Space);
  // The brain saw the key and the state took the request in the same frame.
  EXPECT_FALSE(c_.input().JumpPressed);
  EXPECT_TRUE(c_.normal->jumpRequested());
}

TEST_F(ControllerFrameTest, ACharacterWithoutABrainDoesNotStart) {
  TemplateCharacter other = Spawn({10, 0, 10}, false, "NoBrain");
  other.controller->m_brain = nullptr;
  Steps(1);
  EXPECT_FALSE(other.controller->enabled());
  EXPECT_FALSE(other.controller->hasEnteredInitialState());
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "the brain is missing"));
}

}  // namespace
}  // namespace tmpl::testing
