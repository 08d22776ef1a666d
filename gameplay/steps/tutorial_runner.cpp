/*
 * Drives a graph of tutorial steps, one at a time. Run collects and numbers the steps, picks the
 * one that matches the saved progress and hands over to StartCurrent, which begins it. A
 * completing step raises OnTutorialDone, and OnStepDone answers by starting the chosen successor
 * or finishing. Steps that pass at once therefore run nested inside the same call, and
 * m_currentTutorial must be set before StartCurrent.
 */
#include "gameplay/steps/tutorial_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "frame/trace/game_trace.h"
#include "gameplay/quests/format_text.h"
#include "gameplay/steps/tutorial_progress.h"

namespace gameplay {

void TutorialRunner::Start() {
  if (RunOnStart) Run();
}

void TutorialRunner::Update() {
  if (TutorialStep* step = m_currentTutorial.Get()) step->Tick(engine::Time::deltaTime());
}

void TutorialRunner::Run() {
  if (running_) {
    engine::Log::Warning(gameObject().name(), "the tutorial already runs; Run ignored");
    return;
  }
  // Must come before Progress is read, since creating the component is what loads the saved value.
  if (!TutorialProgress::Instance()) {
    engine::Log::Warning(gameObject().name(), "no TutorialProgress in the scene; one is made here");
    gameObject().AddComponent<TutorialProgress>();
  }
  steps_.clear();
  for (TutorialStep* step : gameObject().GetComponentsInChildren<TutorialStep>(true)) {
    steps_.emplace_back(step);
  }
  const int saved = TutorialProgress::Progress();
  if (saved == TutorialProgress::kFinished) {
    // For a tutorial finished earlier neither OnBeginEvent nor OnFinishedEvent is raised; the tab
    // and the runner's object are just switched off.
    Finish();
    return;
  }
  if (steps_.empty()) {
    // A scene without steps has nothing to teach yet: end the tutorial for
    // this run without saving it as finished, so steps a later version adds
    // still run for this player.
    OnFinishedEvent.Raise();
    Finish(/*save=*/false);
    return;
  }
  // Set before the event, so a subscriber that calls Run is turned away.
  running_ = true;
  OnBeginEvent.Raise();
  int id = -1;
  m_currentTutorial.Reset();
  stepConnections_.Clear();
  for (const engine::Ref<TutorialStep>& ref : steps_) {
    TutorialStep* step = ref.Get();
    if (!step) continue;
    // Raised before it is assigned, so a checkpoint opens its own number: plain, checkpoint,
    // plain, checkpoint get -1, 0, 0, 1. With 1 saved, the fourth step is the start.
    if (step->IsCheckpoint) ++id;
    step->m_tutorialId = id;
    step->SetEnabled(false);
    stepConnections_.Connect(step->OnTutorialDone,
                             [this, step](int next) { OnStepDone(*step, next); });
    if (step->IsCheckpoint && id == saved && !m_currentTutorial) m_currentTutorial = step;
  }
  // When no checkpoint has the saved id, for example 5 saved with three checkpoints, there is no
  // current step and StartCurrent finishes the tutorial.
  StartCurrent();
}

void TutorialRunner::StartCurrent() {
  TutorialStep* step = m_currentTutorial.Get();
  if (!step) {
    OnFinishedEvent.Raise();
    Finish();
    return;
  }
  frame::GameTrace::Write("tutorial_step", step->gameObject().name());
  if (step->HasText) {
    if (engine::GameObject* tab = m_tutorialTab.Get()) {
      engine::Transform& t = tab->transform();
      // A pop still running from the step before would go on writing the scale against the new
      // one.
      engine::tween::Kill(&t);
      t.SetLocalScale(engine::Vec3(0.0f));
      engine::tween::Scale(t, 1.0f, kTabPopSeconds).SetEase(engine::Ease::OutBack);
    }
    // Connected before Begin, which raises OnTextUpdate; any later and the first text would be
    // missed.
    textConnection_ = step->OnTextUpdate.Connect([this] { UpdateText(); });
  }
  step->Begin();
}

void TutorialRunner::OnStepDone(TutorialStep& step, int next) {
  // Only the current step moves the tutorial on.
  if (m_currentTutorial.Get() != &step) return;
  const std::vector<engine::Ref<TutorialStep>>& successors = step.NextTutorials;
  // An index outside the list and a slot that reads none both end the tutorial: with two
  // successors, -1 and 2 fall through to Finish.
  if (next >= 0 && next < static_cast<int>(successors.size())) {
    if (TutorialStep* following = successors[static_cast<std::size_t>(next)].Get()) {
      m_currentTutorial = following;
      StartCurrent();
      return;
    }
  }
  OnFinishedEvent.Raise();
  Finish();
}

void TutorialRunner::UpdateText() {
  TutorialStep* step = m_currentTutorial.Get();
  engine::Text* text = m_tutorialText.Get();
  if (!step || !text) return;
  if (step->MaxAmount <= 0) {
    text->SetText(step->TutorialDetails);
  } else {
    text->SetText(FormatCounts(step->TutorialDetails, step->CurrentAmount, step->MaxAmount));
  }
}

void TutorialRunner::Finish(bool save) {
  running_ = false;
  m_currentTutorial.Reset();
  // From here on, a step that completes late no longer reaches the runner.
  stepConnections_.Clear();
  textConnection_.Disconnect();
  frame::GameTrace::Write("tutorial", "done");
  if (engine::GameObject* tab = m_tutorialTab.Get()) tab->SetActive(false);
  gameObject().SetActive(false);
  if (save) TutorialProgress::Set(TutorialProgress::kFinished);
}

}  // namespace gameplay
