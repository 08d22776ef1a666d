/*
 * Drives an Animator through a small JSON controller and checks its states, fades, parameters and
 * animation events against hand-computed times. The fixture parses the controller, puts an event
 * log and an animator on one object and assigns the controller; the tests then set parameters or
 * start states and advance in fixed steps. Events travel from the clip through the animator to the
 * handlers bound on the same object, which note them with the game time. Calling Evaluate advances
 * an animator without moving that game time. The last tests cover malformed data, an animator
 * without a controller and loading from the data root.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/data_assets.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// A quarter is exact in binary, so repeated steps add up without rounding and land precisely on
// event times such as 0.5 and on the ends of clips.
constexpr float kDt = 0.25f;

// Both fades between Idle and Run last 0.25 s: the way out is given in seconds, the way back as
// 0.5 of Run's 0.5 s length. Upper names no default state and so starts in its first one, Empty.
// Wave has a length and events of its own instead of naming a clip.
constexpr const char* kHero = R"({
  "name": "Hero",
  "parameters": [{"name": "Speed", "type": "float"},
                 {"name": "Grounded", "type": "bool", "default": true},
                 {"name": "Punch", "type": "trigger"},
                 {"name": "Combo", "type": "int", "default": 2}],
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.5, "function": "Breathe"}]},
    {"name": "run", "length": 0.5, "loop": true,
     "events": [{"time": 0.0, "function": "Step", "string": "left"},
                {"time": 0.25, "function": "Step", "string": "right"}]},
    {"name": "punch", "length": 1.0,
     "events": [{"time": 0.5, "function": "PunchImpact", "int": 3}]}],
  "layers": [
    {"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": "idle", "transitions": [
        {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}],
         "duration": 0.25, "fixedDuration": true},
        {"to": "Punch", "conditions": [{"parameter": "Punch", "mode": "if"}]}]},
      {"name": "Run", "clip": "run", "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}],
         "duration": 0.5}]},
      {"name": "Punch", "clip": "punch", "speed": 2.0,
       "transitions": [{"to": "Idle", "exitTime": 1.0}]}]},
    {"name": "Upper", "weight": 0, "states": [
      {"name": "Empty"},
      {"name": "Wave", "length": 2.0, "events": [{"time": 1.0, "function": "Hello"}]}]}]
})";

// Notes every animation event it receives with the game time.
class EventLog : public Component, public AnimationEventReceiver {
 public:
  // Heavy occurs in no clip of the JSON above; it is bound for the clip that the override test
  // puts in place of punch.
  void Awake() override {
    for (const char* f : {"Breathe", "Step", "PunchImpact", "Heavy", "Hello"}) {
      BindAnimationEvent(f, [this](const AnimationEvent& e) { Note(e); });
    }
  }
  void Note(const AnimationEvent& e) {
    std::string text = e.functionName;
    if (!e.stringParameter.empty()) text += ":" + e.stringParameter;
    if (e.intParameter != 0) text += fmt::format(":{}", e.intParameter);
    seen.push_back(fmt::format("{}@{:.2f}", text, Time::time()));
  }
  std::vector<std::string> seen;
};

class AnimatorTest : public testing::RuntimeFixture {
 protected:
  // The base SetUp runs first because Create needs the runtime it prepares. The log and the
  // animator must share one object, since events are delivered to receivers there.
  void SetUp() override {
    RuntimeFixture::SetUp();
    controller_ = AnimatorController::FromJson(nlohmann::json::parse(kHero), "hero.json");
    ASSERT_TRUE(controller_);
    auto& go = Create("Hero");
    log_ = &go.AddComponent<EventLog>();
    animator_ = &go.AddComponent<Animator>();
    animator_->SetRuntimeAnimatorController(controller_);
  }
  // During a fade this is still the state being left; the one being entered is read with
  // GetNextAnimatorStateInfo.
  std::string Current(int layer = 0) const {
    return animator_->GetCurrentAnimatorStateInfo(layer).name;
  }

  std::shared_ptr<AnimatorController> controller_;
  // Both pointers are borrowed from the components of the Hero object and do not keep them alive.
  Animator* animator_ = nullptr;
  EventLog* log_ = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndFiresLoopingEventsAtTheirTimes) {
  EXPECT_EQ(Current(), "Idle");
  EXPECT_EQ(Current(1), "Empty");
  // Seven steps make 1.75 s, so Breathe at 0.5 fires in the first and second pass of the 1 s loop.
  // The normalised time keeps counting passes and reads 1.75, not 0.75.
  Step(7, kDt);
  EXPECT_EQ(log_->seen, (std::vector<std::string>{"Breathe@0.50", "Breathe@1.50"}));
  auto info = animator_->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.75f);
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorTest, TriggerTransitionStateSpeedAndExitTime) {
  Step(1, kDt);
  animator_->SetTrigger("Punch");
  Step(1, kDt);  // the transition is taken at the end of this step
  EXPECT_EQ(Current(), "Punch");
  // The transition to Punch has no duration, so the state changes at once and there is never a
  // fade to observe.
  EXPECT_FALSE(animator_->IsInTransition(0));
  Step(1, kDt);  // speed 2: half the clip in 0.25 s
  EXPECT_EQ(log_->seen, (std::vector<std::string>{"Breathe@0.50", "PunchImpact:3@0.75"}));
  Step(1, kDt);  // exit time 1.0 reached
  EXPECT_EQ(Current(), "Idle");
  Step(4, kDt);
  EXPECT_EQ(Current(), "Idle");  // the trigger was consumed
}

TEST_F(AnimatorTest, ParameterTransitionFadesForItsFixedDuration) {
  Step(1, kDt);
  animator_->SetFloat("Speed", 1.0f);
  // Idle still plays through this step and fires Breathe at 0.50; the condition is only looked at
  // afterwards, which starts the fade with Idle as the current state.
  Step(1, kDt);
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_EQ(Current(), "Idle");
  EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "Run");
  Step(1, kDt);  // 0.25 s of fade: Run takes over; its first step plays during the fade
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_EQ(Current(), "Run");
  // Run has played 0.25 s of its 0.5 s. That step covers both of its events, at 0.0 and at 0.25,
  // so left and right are both noted at 0.75.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator_->SetFloat("Speed", 0.0f);
  // Run reaches 0.5 s and wraps, which fires the event at time 0 again at 1.00. The one at 0.25
  // sat exactly on the end of the last step and must not fire twice.
  Step(1, kDt);
  // Back to Idle with a fade of half Run's length.
  EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "Idle");
  EXPECT_EQ(log_->seen, (std::vector<std::string>{"Breathe@0.50", "Step:left@0.75",
                                                  "Step:right@0.75", "Step:left@1.00"}));
}

TEST_F(AnimatorTest, CrossFadeInNormalisedAndFixedTime) {
  animator_->CrossFade("Run", 0.5f);  // half of Idle's 1 s
  Step(1, kDt);
  EXPECT_TRUE(animator_->IsInTransition(0));
  Step(1, kDt);
  EXPECT_EQ(Current(), "Run");
  // The last argument is where Punch starts: a quarter into its 1 s clip, visible before any step
  // is made.
  animator_->CrossFadeInFixedTime("Punch", 0.1f, 0, 0.25f);
  EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "Punch");
  EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f);
  animator_->CrossFadeInFixedTime("Punch", 0.1f);  // already fading there: unchanged
  EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f);
  // The 0.1 s fade is over within this step, and at speed 2 Punch moves on by 0.5, from 0.25 to
  // 0.75.
  Step(1, kDt);
  EXPECT_EQ(Current(), "Punch");
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);

  // Fading to the current state restarts it.
  animator_->CrossFadeInFixedTime("Punch", 0.1f);
  EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "Punch");
  EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, PlayPicksLayerAndTimeAndKeepsAStateAlreadyPlaying) {
  Step(1, kDt);
  animator_->Play("Idle");  // already playing: time kept
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  // An explicit time restarts even the state that is playing, which the call without one above
  // does not do.
  animator_->Play("Idle", 0, 0.0f);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // Layer -1 searches the layers for the state. Evaluate(0) then delivers the event at 0.5 while
  // the game time stays at the 0.25 of the single step.
  animator_->Play("Punch", -1, 0.5f);
  animator_->Evaluate(0.0f);  // an event at the start time fires at once
  EXPECT_EQ(log_->seen, std::vector<std::string>{"PunchImpact:3@0.25"});
  animator_->Play("Wave");  // found in the upper layer
  EXPECT_EQ(Current(1), "Wave");
  EXPECT_EQ(Current(0), "Punch");
  // An unknown state and an unknown layer each give a warning and leave both layers as they were.
  animator_->Play("Nowhere");
  animator_->Play("Wave", 7);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "has no state"));
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "no layer 7"));
  EXPECT_EQ(Current(1), "Wave");
}

TEST_F(AnimatorTest, ParametersByNameOrHashWithTypeChecks) {
  EXPECT_TRUE(animator_->GetBool("Grounded"));
  const int grounded = Animator::StringToHash("Grounded");
  animator_->SetBool(grounded, false);
  EXPECT_FALSE(animator_->GetBool("Grounded"));
  EXPECT_EQ(animator_->GetInteger("Combo"), 2);
  animator_->SetInteger("Combo", 5);
  EXPECT_EQ(animator_->GetInteger(Animator::StringToHash("Combo")), 5);
  // Grounded is false at this point, so the check below would notice if the 1.0 had been written
  // into it as true.
  animator_->SetFloat("Grounded", 1.0f);  // wrong type: ignored
  animator_->SetFloat("Missing", 1.0f);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "parameter Grounded is not a float"));
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "no parameter"));
  EXPECT_FALSE(animator_->GetBool("Grounded"));
  EXPECT_TRUE(animator_->HasParameter(grounded));
  EXPECT_FALSE(animator_->HasParameter(Animator::StringToHash("Missing")));
  // Rebind puts parameters back to the defaults of the controller: Grounded from false to true,
  // Combo from 5 to 2.
  animator_->Rebind();
  EXPECT_TRUE(animator_->GetBool("Grounded"));
  EXPECT_EQ(animator_->GetInteger("Combo"), 2);
}

TEST_F(AnimatorTest, OverrideControllerReplacesClipsByNameAndSwapsAreComparedByIdentity) {
  // In C++ override is special only after a member function's declarator, so it may name a
  // variable.
  auto override = std::make_shared<AnimatorOverrideController>(controller_);
  // The key is the name of the clip in the base controller, not that of a state. Clips without a
  // replacement, such as idle, are still found through the base.
  override->SetClip("punch", MakeAnimationClip("heavy_punch", 2.0f, false, {{1.0f, "Heavy"}}));
  EXPECT_EQ(override->GetClip("punch")->name, "heavy_punch");
  EXPECT_EQ(override->GetClip("idle")->name, "idle");
  EXPECT_EQ(override->overridesCount(), 1);

  animator_->SetInteger("Combo", 9);
  animator_->SetRuntimeAnimatorController(override);
  EXPECT_EQ(animator_->runtimeAnimatorController(), override);
  EXPECT_NE(animator_->runtimeAnimatorController(), controller_);
  EXPECT_EQ(animator_->GetInteger("Combo"), 2);  // a new controller starts afresh
  animator_->SetInteger("Combo", 9);
  // Assigning the same pointer must not reset anything, or code that sets its controller
  // repeatedly would lose parameters and the playing state.
  animator_->SetRuntimeAnimatorController(override);  // the same one: nothing changes
  EXPECT_EQ(animator_->GetInteger("Combo"), 9);

  animator_->Play("Punch");
  Step(2, kDt);  // speed 2: 1 s of the 2 s clip
  EXPECT_EQ(log_->seen, std::vector<std::string>{"Heavy@0.50"});
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).length, 2.0f);
  // A null clip removes the replacement. The length drops from 2 s back to 1 s without assigning
  // the controller again, so the animator must not hold on to the old clip.
  override->SetClip("punch", nullptr);  // restored, at once
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).length, 1.0f);
  auto clips = override->animationClips();
  // Wave counts because its own length and events make it a clip; Empty has neither and adds
  // nothing.
  EXPECT_EQ(clips.size(), 4u);  // idle, run, punch, Wave
}

TEST_F(AnimatorTest, UpperLayerWeightAndEvents) {
  EXPECT_EQ(animator_->layerCount(), 2);
  EXPECT_EQ(animator_->GetLayerIndex("Upper"), 1);
  EXPECT_EQ(animator_->GetLayerName(1), "Upper");
  EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 0.0f);
  animator_->SetLayerWeight(1, 1.0f);
  EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 1.0f);
  EXPECT_TRUE(animator_->HasState(1, Animator::StringToHash("Wave")));
  EXPECT_FALSE(animator_->HasState(0, Animator::StringToHash("Wave")));
  animator_->Play("Wave", 1, 0.0f);
  // 1.25 s takes Wave past its event at 1.0 and Idle past 0.5 but not 1.5. Both layers report to
  // the same receiver.
  Step(5, kDt);
  EXPECT_EQ(log_->seen, (std::vector<std::string>{"Breathe@0.50", "Hello@1.00"}));
}

TEST_F(AnimatorTest, SpeedDisableAndDeactivation) {
  animator_->SetSpeed(0.5f);
  // Four steps are 1 s, which at speed 0.5 is half of Idle's clip.
  Step(4, kDt);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator_->SetEnabled(false);
  Step(4, kDt);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator_->SetEnabled(true);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);  // reset

  animator_->SetKeepAnimatorStateOnDisable(true);
  // Run is not the default state, so a reset during the deactivation would show up as Idle.
  animator_->Play("Run");
  animator_->gameObject().SetActive(false);
  animator_->gameObject().SetActive(true);
  EXPECT_EQ(Current(), "Run");
}

TEST_F(AnimatorTest, RealTimeModeRunsWhileTimeIsFrozen) {
  Time::SetTimeScale(0.0f);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // Unscaled time ignores the time scale of 0, so two steps bring Idle from 0 to 0.5.
  animator_->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// A handler that replays its own animator: later events of the replaced
// state in the same step are dropped.
class Replayer : public Component, public AnimationEventReceiver {
 public:
  void Awake() override {
    BindAnimationEvent("Step", [this](const AnimationEvent& e) {
      seen.push_back(e.stringParameter);
      // This changes the state from inside the animator's own event delivery, so the animator has
      // to notice the change before it hands out the next event.
      gameObject().GetComponent<Animator>()->Play("Idle", 0, 0.0f);
    });
  }
  std::vector<std::string> seen;
};

TEST_F(AnimatorTest, HandlerThatReplaysDropsTheRestOfTheStep) {
  auto& go = Create("Other");
  auto& replayer = go.AddComponent<Replayer>();
  auto& animator = go.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(controller_);
  animator.Play("Run", 0, 0.0f);
  animator.Evaluate(0.3f);  // both Step events are due; the first one replays Idle
  EXPECT_EQ(replayer.seen, std::vector<std::string>{"left"});
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  // 0.6 s carries Idle past its event at 0.5. Only Step is bound on this object, so the event is
  // reported instead of being lost silently.
  animator.Evaluate(0.6f);  // Breathe: nobody on this object handles it
  EXPECT_TRUE(
      logs_.Contains(LogLevel::Warning, "animation event Breathe of clip idle has no receiver"));
}

// Bad entries are dropped one by one while the rest stays usable. The first B wins over the
// repeated one, and the first S likewise. Of three transitions one survives: the first has no
// target, the second compares a bool with greater, and the third only loses its duration, which
// becomes 0.
TEST_F(AnimatorTest, MalformedControllerDataIsReportedAndSkipped) {
  auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "A", "type": "vector"}, {"name": "B", "type": "bool"},
                   {"name": "B", "type": "int"}],
    "clips": [{"name": "x", "length": -1}],
    "layers": [{"defaultState": "Nope", "states": [
      {"name": "S", "clip": "x", "transitions": [
        {"to": "Missing"},
        {"to": "T", "conditions": [{"parameter": "B", "mode": "greater"}]},
        {"to": "T", "conditions": [{"parameter": "B", "mode": "if"}], "duration": "soon"}]},
      {"name": "S"},
      {"name": "T", "clip": "y"}]}]})"),
                                        "bad.json");
  ASSERT_TRUE(c);
  const auto& data = c->data();
  EXPECT_EQ(data.parameters.size(), 1u);
  ASSERT_EQ(data.layers.size(), 1u);
  EXPECT_EQ(data.layers[0].states.size(), 2u);
  // The unknown default state falls back to the first state of the layer.
  EXPECT_EQ(data.layers[0].defaultState, 0);
  EXPECT_EQ(data.layers[0].states[0].transitions.size(), 1u);
  EXPECT_FLOAT_EQ(data.layers[0].states[0].transitions[0].duration, 0.0f);
  EXPECT_FLOAT_EQ(data.layers[0].states[0].clip->length, 0.0f);
  // A state whose clip is unknown is kept with a null clip, so transitions to it remain valid.
  EXPECT_EQ(data.layers[0].states[1].clip, nullptr);
  for (const char* text : {"bad.json: parameters[0]", "repeated name \"B\"", "negative length",
                           "no state \"Missing\"", "fits its type", "\"duration\" must be a number",
                           "repeated state name \"S\"", "no clip \"y\"", "no default state"}) {
    EXPECT_TRUE(logs_.Contains(LogLevel::Error, text)) << text;
  }

  // Without a layer, or with a root that is not an object, nothing can be salvaged and the result
  // is null.
  EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(R"({"layers": []})"), "e.json"),
            nullptr);
  EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::array(), "a.json"), nullptr);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "e.json: a controller needs a non-empty"));

  // An animator without a controller ignores every call.
  auto& go = Create("Blank");
  auto& blank = go.AddComponent<Animator>();
  blank.Play("Idle");
  blank.SetFloat("Speed", 1.0f);
  Step(1, kDt);
  // The info of an animator with nothing to play is empty, marked by a name hash of 0.
  EXPECT_EQ(blank.GetCurrentAnimatorStateInfo(0).nameHash, 0);
  EXPECT_EQ(blank.layerCount(), 0);
}

TEST_F(AnimatorTest, ControllersLoadFromDataAssets) {
  testing::TempDir root;
  DataAssets::SetRoot(root.path());
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // Load reads it.
  std::ofstream(root.path() + "/hero.json") << kHero;
  auto loaded = AnimatorController::Load("hero.json");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name(), "Hero");
  EXPECT_EQ(loaded->data().layers.size(), 2u);
  EXPECT_EQ(AnimatorController::Load("missing.json"), nullptr);
  // The root is static and would otherwise still point at this test's directory in later tests.
  DataAssets::SetRoot("");
}

}  // namespace
}  // namespace engine
