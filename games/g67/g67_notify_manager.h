#pragma once
// Short coloured messages over the 67 game: a top column (rewards, prices,
// wave announcements) and a centre column (special waves), each line
// popping in, holding and fading out; the tutorial's hint line; the
// tutorial's progress counter; a thanks message every `_timeThanks` s.
//
// A line is an object with a Text and a CanvasGroup; it is busy while its
// object is active, from the show (alpha 1, scale 0.5, scale to 1 in 0.4 s
// out-back) through the hold and the fade (scale to 0.3 in 0.4 s in-back and
// alpha to 0 in 0.5 s in-quad), hold + 0.9 s in all. A message that finds
// every line of its column busy is dropped. All of it runs on scaled time.
//
// While it lives the manager is the collection's notice board
// (brainrot::NoticeHook), so the mutation zones show through it.

#include <functional>
#include <string_view>
#include <vector>

#include "brainrot/hooks/notice_hook.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"
#include "gameplay/tutorial/tutorial_step_handler.h"
#include "games/g67/g67_tuning.h"
#include "games/g67/g67_tutorial_state.h"

namespace g67 {

class G67_NotifyManager : public engine::Component,
                          public brainrot::INoticeBoard,
                          public gameplay::ITutorialStepHandler {
 public:
  static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  static constexpr float kPopInSeconds = 0.4f;
  static constexpr float kShrinkSeconds = 0.4f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kNextStepDelay = 0.5f;

  static G67_NotifyManager* Instance();

  void ShowTop(std::string_view text, const engine::Color& color, float holdSeconds) override;
  void ShowCenter(std::string_view text, const engine::Color& color, float holdSeconds) override;
  // Shows the hint line unless it is shown already.
  void ShowTutorText(std::string_view text, const engine::Color& color, float holdSeconds);
  void HideTutorText();
  // Adds n (when above 0) to the saved tutorial counter; when the counter
  // is then above 0 the tutorial's next step runs 0.5 s later.
  void AdvanceTutorial(int n);

  // The tutorial step handler's operations (the tutorial controller calls them).
  bool IsActive() const override { return tutorialActive; }
  void OnStepBegin() override;
  void OnStepEnd() override;
  void OnTutorialDone() override {}

  // Scene data.
  engine::Ref<engine::GameObject> _tableGoal;
  std::vector<engine::Ref<engine::Text>> _notifiesTop;
  std::vector<engine::Ref<engine::Text>> _notifiesCenter;
  engine::Ref<engine::Text> _tutorText;
  float _timeThanks = 50.0f;
  bool HasInit = true;
  // The tutorial controller's next-step operation; set by the controller.
  std::function<void()> tutorialNextStep;

  float thanksTimer = 0.0f;
  bool tutorialActive = false;
  std::vector<G67_StepTutorData> steps;
  G67_StepTutorData currentStep;
  // How many next-step calls are waiting (their 0.5 s).
  int pendingNextSteps() const { return pendingNextSteps_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowLine(std::vector<engine::Ref<engine::Text>>& column, std::string_view text,
                const engine::Color& color, float holdSeconds);
  void PopLine(engine::Text& line, float holdSeconds);

  G67_NoticeSettings settings_;
  int pendingNextSteps_ = 0;
};

}  // namespace g67
