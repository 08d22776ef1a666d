/*
 * Shows timed messages on a fixed set of text lines and counts tutorial progress. ShowTop and
 * ShowCenter take the first free line of their column, and ShowTutorText uses its one line;
 * PopLine then animates it through a chain of tweens whose end switches the object off, which
 * frees the line. OnStepBegin and OnStepEnd bracket a tutorial step, while AdvanceTutorial raises
 * the saved counter and delays the next-step call.
 */
#include "games/g67/g67_notify_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace g67 {
namespace {
// A new run starts with no board, whatever the last run left.
const engine::RunStaticsReset kRunReset{"NoticeHook", [] { brainrot::NoticeHook::Install(nullptr); }};
}  // namespace

G67_NotifyManager* G67_NotifyManager::Instance() {
  return engine::InstanceSlot<G67_NotifyManager>::Get();
}

void G67_NotifyManager::Awake() {
  // A second instance leaves before it installs itself, so the notice hook stays with the first.
  if (!engine::InstanceSlot<G67_NotifyManager>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second notice manager was removed");
    gameObject().runtime().Destroy(*this);
    return;
  }
  settings_ = G67_Tuning::Get().notices;
  _timeThanks = settings_.thanksSeconds;
  brainrot::NoticeHook::Install(this);
}

void G67_NotifyManager::OnDestroy() {
  brainrot::NoticeHook::Uninstall(this);
  engine::InstanceSlot<G67_NotifyManager>::Release(this);
}

void G67_NotifyManager::Start() {
  // Disabling stops Update, and with it the thanks message; the Show methods do not test for it.
  if (!HasInit) {
    SetEnabled(false);
    return;
  }
  bool stepRunning = false;
  if (const G67_TutorialState* state = G67_TutorialState::Instance()) {
    steps = state->stepTutorData;
    // With 4 steps, step 3 still counts as running and hides the goal table; step 4 is past the
    // end and shows it, as does a scene without tutorial state.
    stepRunning = G67_TutorialState::CurrentStep() < static_cast<int>(steps.size());
  }
  if (engine::GameObject* goal = _tableGoal.Get()) goal->SetActive(!stepRunning);
}

void G67_NotifyManager::Update() {
  thanksTimer += engine::Time::deltaTime();
  if (thanksTimer > _timeThanks) {
    ShowTop(settings_.thanksText, kWhite, settings_.thanksHold);
    // Starts again from 0 even when ShowTop found no free line, so a dropped message waits a full
    // period.
    thanksTimer = 0.0f;
  }
}

void G67_NotifyManager::ShowTop(std::string_view text, const engine::Color& color, float holdSeconds) {
  ShowLine(_notifiesTop, text, color, holdSeconds);
}

void G67_NotifyManager::ShowCenter(std::string_view text, const engine::Color& color,
                                   float holdSeconds) {
  ShowLine(_notifiesCenter, text, color, holdSeconds);
}

void G67_NotifyManager::ShowLine(std::vector<engine::Ref<engine::Text>>& column, std::string_view text,
                                 const engine::Color& color, float holdSeconds) {
  for (engine::Ref<engine::Text>& ref : column) {
    engine::Text* line = ref.Get();
    if (!line || line->gameObject().activeSelf()) continue;
    line->gameObject().SetActive(true);
    line->SetText(text);
    line->SetColor(color);
    PopLine(*line, holdSeconds);
    return;
  }
  engine::Log::Debug(gameObject().name(), "every notice line is busy; dropped");
}

void G67_NotifyManager::ShowTutorText(std::string_view text, const engine::Color& color,
                                      float holdSeconds) {
  engine::Text* line = _tutorText.Get();
  if (!line || line->gameObject().activeSelf()) return;
  line->gameObject().SetActive(true);
  line->SetText(text);
  line->SetColor(color);
  PopLine(*line, holdSeconds);
}

void G67_NotifyManager::HideTutorText() {
  if (engine::Text* line = _tutorText.Get()) {
    // The scale tweens run on the transform, the hold and the fade on the text, so both targets
    // must be killed; otherwise an old fade could switch off a line shown again.
    engine::tween::Kill(static_cast<engine::TweenTarget>(&line->transform()));
    engine::tween::Kill(static_cast<engine::TweenTarget>(line));
    line->gameObject().SetActive(false);
  }
}

void G67_NotifyManager::PopLine(engine::Text& line, float holdSeconds) {
  engine::Transform& t = line.transform();
  engine::CanvasGroup* group = line.gameObject().GetComponent<engine::CanvasGroup>();
  // A line shown again starts from the beginning.
  engine::tween::Kill(static_cast<engine::TweenTarget>(&t));
  engine::tween::Kill(static_cast<engine::TweenTarget>(&line));
  if (group) group->SetAlpha(1.0f);
  t.SetLocalScale(glm::vec3(0.5f));
  const engine::Ref<engine::Text> ref(&line);
  const engine::Ref<engine::CanvasGroup> groupRef(group);
  engine::tween::Scale(t, 1.0f, kPopInSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetLink(line.gameObject())
      .OnComplete([ref, groupRef, holdSeconds] {
        engine::Text* l = ref.Get();
        if (!l) return;
        // The wait is filed under the text, so that killing the text's tweens stops the chain here
        // too.
        engine::tween::Delay(holdSeconds)
            .SetTarget(static_cast<engine::TweenTarget>(l))
            .SetLink(l->gameObject())
            .OnComplete([ref, groupRef] {
              engine::Text* line = ref.Get();
              if (!line) return;
              // Shrink and fade start together; the fade is longer (0.5 s against 0.4 s), so its
              // end switches the line off. A hold of 2 s keeps the line busy for 0.4 + 2 + 0.5 =
              // 2.9 s.
              engine::tween::Scale(line->transform(), 0.3f, kShrinkSeconds)
                  .SetEase(engine::Ease::InBack)
                  .SetLink(line->gameObject());
              auto done = [ref] {
                if (engine::Text* done = ref.Get()) done->gameObject().SetActive(false);
              };
              if (engine::CanvasGroup* g = groupRef.Get()) {
                engine::tween::Fade(*g, 0.0f, kFadeSeconds)
                    .SetEase(engine::Ease::InQuad)
                    .SetTarget(static_cast<engine::TweenTarget>(line))
                    .SetLink(line->gameObject())
                    .OnComplete(done);
              } else {
                // Without a canvas group a plain wait of the fade's length frees the line at the
                // same moment.
                engine::tween::Delay(kFadeSeconds)
                    .SetTarget(static_cast<engine::TweenTarget>(line))
                    .SetLink(line->gameObject())
                    .OnComplete(done);
              }
            });
      });
}

void G67_NotifyManager::AdvanceTutorial(int n) {
  int counter = G67_TutorialState::Progress();
  if (n > 0) {
    counter += n;
    G67_TutorialState::SetProgress(counter);
  }
  // n = 0 leaves the counter alone but still queues the step when it is above 0: at 2 a call is
  // queued, at 0 none.
  if (counter <= 0) return;
  ++pendingNextSteps_;
  Invoke(
      [this] {
        // Lowered before the call, so the callee no longer counts this one as waiting.
        --pendingNextSteps_;
        if (tutorialNextStep) tutorialNextStep();
      },
      kNextStepDelay);
}

void G67_NotifyManager::OnStepBegin() {
  tutorialActive = true;
  const int step = G67_TutorialState::CurrentStep();
  // For a step outside the list currentStep keeps its former value.
  if (step >= 0 && step < static_cast<int>(steps.size())) currentStep = steps[static_cast<std::size_t>(step)];
}

void G67_NotifyManager::OnStepEnd() {
  G67_TutorialState::SetProgress(0);
  tutorialActive = false;
  HideTutorText();
}

}  // namespace g67
