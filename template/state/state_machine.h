#pragma once
// A generic state machine whose states are scene components. Each state has
// its own ordered list of outgoing transitions; every frame the owner asks
// for the first transition of the current state whose condition holds
// (conditions after it are not evaluated) and switches to its target.
//
//   machine.AddTransition(normal, death, [&] { return isDead; });
//   machine.AddTransition(death, normal, [&] { return !isDead; });
//
// Rules of SetState:
//   - a state that no transition leaves (none was ever added from it) is
//     refused with an error line and the current state stays;
//   - the current state is not entered again;
//   - otherwise the current state is exited and the new one entered.
// The designer names the initial state (SetInitialState); the machine never
// picks one. It is entered when the owner calls EnterInitialState at its
// start; a SetState before that only changes which state will be entered.
//
// States are not owned; they live as long as the machine's object.

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace tmpl {

// A state's lifecycle as the machine drives it.
class IState {
 public:
  virtual ~IState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnExit() = 0;
};

class IStateCondition {
 public:
  virtual ~IStateCondition() = default;
  // Evaluated every frame while the source state is current: keep it cheap.
  // It may have side effects (a condition that consumes a one-shot flag).
  virtual bool Evaluate() = 0;
};

// A condition made of one function.
class StateCondition final : public IStateCondition {
 public:
  explicit StateCondition(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool Evaluate() override { return condition_ && condition_(); }

 private:
  std::function<bool()> condition_;
};

template <typename TState>
class IStateTransition {
 public:
  virtual ~IStateTransition() = default;
  virtual TState* To() const = 0;
  virtual IStateCondition& Condition() const = 0;
};

template <typename TState>
class StateTransition final : public IStateTransition<TState> {
 public:
  StateTransition(TState* to, std::shared_ptr<IStateCondition> condition)
      : to_(to), condition_(std::move(condition)) {}
  TState* To() const override { return to_; }
  IStateCondition& Condition() const override { return *condition_; }

 private:
  TState* to_;
  std::shared_ptr<IStateCondition> condition_;
};

// One state's outgoing transitions in the order they were added.
template <typename TState>
class StateTransitionSet {
 public:
  void Add(StateTransition<TState> transition) { transitions_.push_back(std::move(transition)); }
  const std::vector<StateTransition<TState>>& transitions() const { return transitions_; }
  std::size_t size() const { return transitions_.size(); }

 private:
  std::vector<StateTransition<TState>> transitions_;
};

template <typename TState>
class StateMachine : public engine::Component {
 public:
  using Transition = StateTransition<TState>;
  using TransitionSet = StateTransitionSet<TState>;

  // Appends a transition from -> to, guarded by the condition. Duplicates
  // and transitions to the same state are not checked.
  void AddTransition(TState& from, TState& to, std::shared_ptr<IStateCondition> condition) {
    if (!condition) {
      engine::Log::Error(LogContext(), "a transition without a condition was not added");
      return;
    }
    TransitionsByState()[&from].Add(Transition(&to, std::move(condition)));
  }
  void AddTransition(TState& from, TState& to, std::function<bool()> condition) {
    AddTransition(from, to, std::make_shared<StateCondition>(std::move(condition)));
  }

  void SetState(TState* state) {
    if (!state) return;
    auto it = transitionsByState_.find(state);
    if (it == transitionsByState_.end()) {
      engine::Log::Error(LogContext(), "state change refused: no transition leaves that state");
      return;
    }
    if (state == currentState_) return;
    if (!entered_) {
      currentState_ = state;  // entered at start
      return;
    }
    if (currentState_) currentState_->OnExit();
    currentState_ = state;
    currentState_->OnEnter();
    currentTransitions_ = &it->second;
  }

  // The first transition of the current state whose condition holds.
  const Transition* GetTriggeredTransition() {
    if (!currentTransitions_) return nullptr;
    for (const Transition& t : currentTransitions_->transitions()) {
      if (t.Condition().Evaluate()) return &t;
    }
    return nullptr;
  }

  // The designer's initial state (before the start).
  void SetInitialState(TState* state) {
    if (!entered_) currentState_ = state;
  }
  TState* currentState() const { return currentState_; }
  const TransitionSet* CurrentTransitions() const { return currentTransitions_; }
  std::unordered_map<TState*, TransitionSet>& TransitionsByState() { return transitionsByState_; }
  // True once the initial state has been entered.
  bool hasEnteredInitialState() const { return entered_; }

 protected:
  // Caches the initial state's transitions (making an empty set when it has
  // none) and enters it. False without an initial state.
  bool EnterInitialState() {
    if (!currentState_) return false;
    currentTransitions_ = &transitionsByState_[currentState_];
    entered_ = true;
    currentState_->OnEnter();
    return true;
  }

  // One frame of the machine: a triggered transition changes the state and
  // ends the frame's work (true); otherwise the caller updates the state.
  bool TakeTriggeredTransition() {
    if (const Transition* t = GetTriggeredTransition()) {
      SetState(t->To());
      return true;
    }
    return false;
  }

  std::string_view LogContext() const { return name(); }

 private:
  // Node-based: pointers to the sets stay valid as states are added.
  std::unordered_map<TState*, TransitionSet> transitionsByState_;
  TransitionSet* currentTransitions_ = nullptr;
  TState* currentState_ = nullptr;
  bool entered_ = false;
};

}  // namespace tmpl
