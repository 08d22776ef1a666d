// The course's three-step tutorial: walk to the truss tower, climb it, walk
// on to W1. A guide line runs from the player to each step's target and the
// step's instruction shows at the top of the HUD; the step is saved for the
// course's mini-game, so a later visit resumes (or skips a finished
// tutorial).

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_library.h"
#include "engine/ui/text.h"
#include "frame/popup/ui_build.h"
#include "frame/save/save_store.h"
#include "gameplay/course/course_build.h"
#include "gameplay/tutorial/pelmo_direction.h"
#include "gameplay/tutorial/pelmo_tutorial_controller.h"
#include "template/course/test_course.h"

namespace gameplay {
namespace {

// These numbers index CourseDirection's targets and the instruction texts, and are what the save
// holds, so they stay 0, 1, 2 in playing order. A new step needs an entry in both lists and a
// larger tutorials count.
enum CourseStep { kWalkToTruss = 0, kClimbTruss = 1, kReachW1 = 2 };

constexpr float kNearTruss = 2.0f;  // planar distance to the tower's foot
constexpr float kNearW1 = 2.0f;
constexpr float kOnTopMargin = 0.5f;

// Leaves out y, so height plays no part: from (3, 6, 4) to the origin the distance is 5.
float PlanarDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

// Points at the tower's foot, then its top, then W1.
class CourseDirection : public Pelmo_Direction {
 public:
  // The step number picks the entry of targets. Without a tutorial it counts as step 0; a step
  // outside the list, such as 3 when there are three targets, sets no target.
  void SelectTarget() override {
    const int step = tutorial ? tutorial->currentStep() : 0;
    SetTarget(step >= 0 && step < static_cast<int>(targets.size())
                  ? targets[static_cast<std::size_t>(step)].Get()
                  : nullptr);
  }

  engine::Ref<Pelmo_TutorialController> tutorial;
  std::vector<engine::Ref<engine::GameObject>> targets;
};

class CourseTutorial : public Pelmo_TutorialController {
 public:
  // The saved step goes in before the base's Init, and Start calls Play after both, so play begins
  // at the step where the last visit stopped.
  void Init() override {
    RestoreStep(frame::SaveStore::GetTutorialStep());
    Pelmo_TutorialController::Init();
  }
  // Asks the store and not currentStep_: with a step count of 3, a saved 3 means finished,
  // whatever this object has played.
  bool IsCompleted() const override { return frame::SaveStore::GetTutorialStep() >= stepCount(); }
  // Saved as the step starts, not when it ends, so leaving halfway through step 1 brings the
  // player back to step 1.
  void StartCurrentStep() override {
    frame::SaveStore::SetTutorialStep(currentStep_);
    Pelmo_TutorialController::StartCurrentStep();
  }
  void OnBeforeBegin() override { ShowInstruction(); }
  void OnTutorialFinished() override {
    if (engine::Text* t = instruction.Get()) t->gameObject().SetActive(false);
  }

  void Start() override {
    Init();
    Play();
  }
  // Moves on by one step per call at most. The range test comes first, so StepDone is not asked
  // past the last step; the text is written after NextStep because ShowInstruction reads
  // currentStep_.
  void Update() override {
    if (currentStep_ >= stepCount() || !StepDone()) return;
    NextStep();
    ShowInstruction();
  }

  engine::Ref<engine::GameObject> player;
  engine::Ref<tmpl::CharacterStateController> controller;
  engine::Ref<tmpl::TrussClimbingState> truss;
  engine::Ref<engine::GameObject> trussFoot;
  engine::Ref<engine::GameObject> w1;
  engine::Ref<engine::Text> instruction;
  Pelmo_StepTutorData_SO texts;

 private:
  bool StepDone() const {
    const engine::GameObject* p = player.Get();
    if (!p) return false;
    const engine::Vec3 at = p->transform().position();
    const tmpl::CharacterStateController* c = controller.Get();
    const bool climbing = c && truss && c->currentState() == truss.Get();
    switch (currentStep_) {
      case kWalkToTruss:
        // Being on the truss counts as having reached it, so a player who grabs the tower away
        // from the foot marker still completes the step.
        return climbing ||
               (trussFoot && PlanarDistance(at, trussFoot->transform().position()) < kNearTruss);
      case kClimbTruss:
        // Height alone is not enough: the step stays open while the climbing state lasts. With the
        // top at y 6, the player must be above 5.5 and off the truss.
        return !climbing && at.y > tmpl::TestCourse::kTrussTopY - kOnTopMargin;
      case kReachW1:
        return w1 && PlanarDistance(at, w1->transform().position()) < kNearW1;
      default:
        return false;
    }
  }
  void ShowInstruction() {
    engine::Text* t = instruction.Get();
    if (!t || currentStep_ < 0 || currentStep_ >= static_cast<int>(texts.data.size())) return;
    const Pelmo_StepTutorData& step = texts.data[static_cast<std::size_t>(currentStep_)];
    // The texts are known only at run time, hence fmt::runtime. Argument 0 is the amount, 1 the
    // step counted from one, 2 the number of texts: at step 0, "{1}/{2} Walk to the truss" gives
    // "1/3 Walk to the truss" and the amount goes unused.
    t->SetText(
        fmt::format(fmt::runtime(step.content), step.amount, currentStep_ + 1, texts.data.size()));
  }
};

engine::GameObject& Marker(engine::Runtime& runtime, const std::string& name,
                           const engine::Vec3& at) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  go.transform().SetPosition(at);
  return go;
}

}  // namespace

void BuildCourseTutorial(CourseBuild& build) {
  const tmpl::TestCourse& course = build.course;
  // The code below takes the first truss box and the second waypoint, so a course lacking either
  // gets no tutorial at all.
  if (course.trussBoxes.empty() || course.waypoints.size() < 2) return;
  const engine::Vec3 tower = course.trussBoxes.front()->transform().position();
  engine::GameObject& foot =
      Marker(build.runtime, "TrussFoot", {tower.x, 0.0f, tmpl::TestCourse::kTrussFrontZ - 1.0f});
  engine::GameObject& top =
      Marker(build.runtime, "TrussTop", {tower.x, tmpl::TestCourse::kTrussTopY, tower.z});
  engine::GameObject& w1 = course.waypoints[1]->gameObject();

  engine::GameObject& lineObject = build.runtime.CreateGameObject("TutorialLine");
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  auto material = build.runtime.Service<engine::MaterialLibrary>().Get("CourseGuideLine");
  material->SetColor(engine::Color{0.3f, 0.9f, 1.0f, 1.0f});
  line.SetSharedMaterial(material);
  line.SetWidth(0.3f, 0.3f);
  lineObject.SetActive(false);

  engine::Text& instruction = frame::UiBuild::Label("TutorialStep", build.hud, {0.0f, 1.0f},
                                                    {190.0f, -99.0f}, {360.0f, 50.0f}, "", 24.0f);

  engine::GameObject& go = build.runtime.CreateGameObject("Tutorial");
  auto& direction = go.AddComponentWith<CourseDirection>([&](CourseDirection& d) {
    d.line = engine::Ref<engine::LineRenderer>(&line);
    d.player = engine::Ref<engine::GameObject>(build.player.object);
    d.speed = 1.5f;
    d.targets = {engine::Ref<engine::GameObject>(&foot), engine::Ref<engine::GameObject>(&top),
                 engine::Ref<engine::GameObject>(&w1)};
  });
  auto& tutorial = go.AddComponentWith<CourseTutorial>([&](CourseTutorial& t) {
    t.direction = engine::Ref<Pelmo_Direction>(&direction);
    t.tutorials.resize(3);
    t.player = engine::Ref<engine::GameObject>(build.player.object);
    t.controller = engine::Ref<tmpl::CharacterStateController>(build.player.controller);
    t.truss = engine::Ref<tmpl::TrussClimbingState>(build.player.truss);
    t.trussFoot = engine::Ref<engine::GameObject>(&foot);
    t.w1 = engine::Ref<engine::GameObject>(&w1);
    t.instruction = engine::Ref<engine::Text>(&instruction);
    t.texts.data = {{"{1}/{2} Walk to the truss", 0},
                    {"{1}/{2} Climb the truss", 0},
                    {"{1}/{2} Walk on to W1", 0}};
  });
  // The two components refer to each other, so this link waits until both exist.
  direction.tutorial = engine::Ref<Pelmo_TutorialController>(&tutorial);
}

}  // namespace gameplay
