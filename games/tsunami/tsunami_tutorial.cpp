/*
 * Builds the round's tutorial from a layout of named steps and hands it to the tutorial runner.
 * The layout is checked first, and a faulty one is replaced as a whole by the standard steps. Then
 * one pass creates the step objects, and a second pass links them by name. With a HUD given, an
 * instruction tab and, where needed, a pointing hand are added. The runner is not set to start by
 * itself; the round receives it so that it can be started from there.
 */
#include "games/tsunami/tsunami_tutorial.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "gameplay/steps/tutorial_guide.h"
#include "games/tsunami/tb_tutor_step_buy_speed.h"
#include "games/tsunami/tb_tutor_step_collect_money.h"
#include "games/tsunami/tb_tutor_step_event.h"
#include "games/tsunami/tb_tutor_step_fetch_brainrot.h"
#include "games/tsunami/tb_tutor_step_place_brainrot.h"
#include "games/tsunami/tb_tutor_step_reach_money.h"

namespace tsunami {

namespace {

using frame::UiBuild;

constexpr std::string_view kLog = "TsunamiTutorial";
constexpr engine::Color kHandColor{1.0f, 0.55f, 0.1f, 1.0f};

constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};

// The instruction tab at the left, under the event countdowns (clear of the
// leaderboard on the right and of the controls at the bottom).
void BuildTab(gameplay::TutorialRunner& runner, engine::Transform& hud) {
  engine::RectTransform& tab = UiBuild::Rect("TutorialTab", hud, kTopLeft, {175.0f, -462.0f}, {330.0f, 80.0f});
  tab.gameObject().AddComponent<engine::Image>().SetColor({0.05f, 0.05f, 0.1f, 0.75f});
  // The text is 14 narrower and 8 lower than the tab, which leaves a margin of 7 at the sides and
  // 4 above and below.
  engine::Text& text =
      UiBuild::Label("TutorialText", tab.transform(), UiBuild::kCentre, {0.0f, 0.0f}, {316.0f, 72.0f}, "", 24.0f);
  text.SetColor({1.0f, 0.92f, 0.3f, 1.0f});
  runner.m_tutorialTab = &tab.gameObject();
  runner.m_tutorialText = &text;
}

// A pointing hand for a guide without one: an orange "TAP" marker that sits
// at the lower right of the element it is attached to.
void GiveGuideAHand(engine::Runtime& runtime, engine::Transform& hud) {
  gameplay::TutorialGuide* guide = runtime.FindObjectOfType<gameplay::TutorialGuide>();
  // A guide that already has a hand keeps it, and without a guide in the scene no hand is made.
  if (!guide || guide->m_pointGesture) return;
  // The hand itself is a 1 by 1 point, and the visible mark hangs 70 right and 45 below it. Moving
  // the hand onto an element therefore leaves the mark beside the element's centre.
  engine::RectTransform& hand = UiBuild::Rect("TutorialHand", hud, UiBuild::kCentre, {0.0f, 0.0f}, {1.0f, 1.0f});
  engine::Image& mark =
      UiBuild::Image("HandMark", hand.transform(), UiBuild::kCentre, {70.0f, -45.0f}, {84.0f, 56.0f}, "", kHandColor);
  mark.SetRaycastTarget(false);
  UiBuild::Label("HandText", mark.transform(), UiBuild::kCentre, {0.0f, 0.0f}, {84.0f, 56.0f}, "TAP", 26.0f);
  // The hand starts hidden, since nothing is being pointed at yet.
  hand.gameObject().SetActive(false);
  guide->m_pointGesture = &hand.gameObject();
}

// Creates a child of root named after the entry and adds the one step component that fits the
// kind, filled from the parts it needs. Parts may be null: members are read from player, base and
// shop only after a test, and otherwise the step's field keeps its default. A value outside the
// enum gives null.
gameplay::TutorialStep* MakeStep(engine::Runtime& runtime, engine::GameObject& root,
                                 const TsunamiTutorialStepLayout& entry, TutorStepKind kind,
                                 const TsunamiTutorialParts& parts) {
  engine::GameObject& go = runtime.CreateGameObject(entry.name, &root.transform());
  engine::GameObject* player = parts.player ? &parts.player->gameObject() : nullptr;
  switch (kind) {
    case TutorStepKind::FetchBrainrot:
      return &go.AddComponentWith<TB_TutorStepFetchBrainrot>([&](TB_TutorStepFetchBrainrot& s) {
        s.m_user = parts.player;
        s.m_dataController = parts.round;
        if (parts.player) s.m_carrier = parts.player->stackGear();
      });
    case TutorStepKind::PlaceBrainrot:
      return &go.AddComponentWith<TB_TutorStepPlaceBrainrot>([&](TB_TutorStepPlaceBrainrot& s) {
        s.m_base = parts.base;
        s.m_user = parts.player;
        // The step uses the base's first slot, index 0, as its target.
        if (parts.base) s.m_slot = parts.base->Slot(0);
      });
    case TutorStepKind::CollectMoney:
      return &go.AddComponentWith<TB_TutorStepCollectMoney>([&](TB_TutorStepCollectMoney& s) {
        s.m_player = parts.player;
        s.m_manager = parts.base;
      });
    case TutorStepKind::ReachMoney:
      return &go.AddComponentWith<TB_TutorStepReachMoney>(
          [&](TB_TutorStepReachMoney& s) { s.m_moneyController = parts.wallet; });
    case TutorStepKind::BuySpeed:
      return &go.AddComponentWith<TB_TutorStepBuySpeed>([&](TB_TutorStepBuySpeed& s) {
        s.m_speed = parts.speed;
        if (parts.shop) s.m_buySpeedButton = parts.shop->_upgradeSpeedButton;
        s.m_shopZone = parts.shopZone;
        s.m_player = player;
      });
    case TutorStepKind::Event: {
      auto& step = go.AddComponent<TB_TutorStepEvent>();
      // TutorStepText returns an empty string for this kind, so the step is marked as having no
      // text.
      step.HasText = false;
      // An entry with another event name still becomes a step, but nothing is subscribed to its
      // event here.
      if (entry.event == kOpenGiftEvent) {
        // The popup is looked up when the event fires, not now, so a gift that was never given or
        // is gone by then ends in a warning instead of a bad access.
        const engine::Ref<ReceiveBrainrotPopup> gift(parts.gift);
        step.m_event.Subscribe([gift] {
          if (ReceiveBrainrotPopup* popup = gift.Get()) {
            popup->GetRandomBrainrotAndShow();
          } else {
            engine::Log::Warning(kLog, "no gift popup to open");
          }
        });
      }
      return &step;
    }
  }
  return nullptr;
}

}  // namespace

// The marks {0} and {1} are returned as they stand; this function does not fill them in. The sum
// of $233 is plain text too, so it does not follow a change of price or savings goal.
std::string_view TutorStepText(TutorStepKind kind) {
  switch (kind) {
    case TutorStepKind::FetchBrainrot:
      return "Grab a common brainrot on the track {0}/{1}";
    case TutorStepKind::PlaceBrainrot:
      return "Carry it home and place it on your base";
    case TutorStepKind::CollectMoney:
      return "Step on the green plate to collect its money";
    case TutorStepKind::ReachMoney:
      return "Save up $233 for your first speed level";
    case TutorStepKind::BuySpeed:
      return "Buy a speed level in the Speed Shop";
    case TutorStepKind::Event:
      return "";
  }
  return "";
}

// Returns the steps in layout order, or an empty list when there is no runner, in which case
// nothing is built.
std::vector<gameplay::TutorialStep*> BuildTsunamiTutorial(engine::Runtime& runtime,
                                                          const TsunamiTutorialLayout& given,
                                                          const TsunamiTutorialParts& parts) {
  std::vector<gameplay::TutorialStep*> steps;
  gameplay::TutorialRunner* runner = parts.runner;
  if (!runner) {
    engine::Log::Error(kLog, "no tutorial runner: the round has no tutorial");
    return steps;
  }
  runner->RunOnStart = false;
  // A tutorial already set on the round is kept.
  if (parts.round && !parts.round->m_tutorial) parts.round->m_tutorial = runner;
  // An empty string means the layout passed the check. This must come before the linking below,
  // which relies on the names in next being known.
  const std::string fault = CheckTutorialGraph(given);
  if (!fault.empty()) engine::Log::Error(kLog, "{}; the standard steps are used", fault);
  const TsunamiTutorialLayout layout = fault.empty() ? given : TsunamiTutorialLayout::Standard();

  std::map<std::string, gameplay::TutorialStep*, std::less<>> byName;
  for (const TsunamiTutorialStepLayout& entry : layout.steps) {
    TutorStepKind kind{};
    ParseTutorStepKind(entry.kind, kind);
    gameplay::TutorialStep* step = MakeStep(runtime, runner->gameObject(), entry, kind, parts);
    step->IsCheckpoint = entry.checkpoint;
    step->TutorialDetails = std::string(TutorStepText(kind));
    const engine::Ref<gameplay::TutorialStep> ref(step);
    // The handler runs long after the layout is gone, so it keeps its own copy of the name and a
    // Ref to the step. A step named "fetch" that passed and goes on to 1 is traced as "fetch
    // passed=true next=1"; a step that no longer exists counts as not passed.
    step->OnTutorialDone.Subscribe([ref, name = entry.name](int next) {
      const bool passed = ref && ref->HasPassed;
      frame::GameTrace::WriteFormat("tutorial_step", "{} passed={} next={}", name, passed, next);
    });
    byName.emplace(entry.name, step);
    steps.push_back(step);
  }
  // Linking waits until all steps exist, because a step may name one that comes later in the
  // layout. Each layout entry added exactly one step, so index i means the same step in both
  // lists. The at call throws on an unknown name.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const std::string& next : layout.steps[i].next) steps[i]->NextTutorials.emplace_back(byName.at(next));
  }
  runner->OnFinishedEvent.Subscribe([] { frame::GameTrace::Write("tutorial_done"); });
  // Without a HUD the steps are still built and linked, but there is no tab and no hand.
  if (parts.hud) {
    BuildTab(*runner, *parts.hud);
    GiveGuideAHand(runtime, *parts.hud);
  }
  return steps;
}

}  // namespace tsunami
