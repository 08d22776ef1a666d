// The course's quests and step tutorial. Three quests pay coins into the
// course's coin wallet (shown on the HUD beside the quest panel): reach
// checkpoint 2, use the sign three times, reach the flag at W4. A step
// tutorial walks the player to the sign with the guide line and the
// pointing hand, asks whether the sign was used (two branches: show the U
// key, or go straight on) and ends at the flag.
//
// The sign is a stand-in of this section: a post beside checkpoint 2 used
// with U within 3.5 units ("game sign_used <count>").

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_view.h"
#include "frame/effects/particle_manager.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "gameplay/course/course_build.h"
#include "gameplay/quests/quest_manager.h"
#include "gameplay/quests/quest_panel_builder.h"
#include "gameplay/steps/tutorial_condition.h"
#include "gameplay/steps/tutorial_guide.h"
#include "gameplay/steps/tutorial_progress.h"
#include "gameplay/steps/tutorial_runner.h"

namespace gameplay {
namespace {

using engine::Vec3;
using frame::UiBuild;

// Used by CourseSign for the U key and as the default radius of WalkToStep, so the walking step
// ends at the same distance at which the key begins to work.
constexpr float kSignRadius = 3.5f;
// CourseFlag and the RunToFlag step both use this radius, so the win count and the end of the
// tutorial agree on what arriving means.
constexpr float kFlagRadius = 2.0f;
constexpr Vec3 kSignPosition{21.5f, 0.0f, 14.0f};

// Drops the height, so jumping or standing higher does not take the player out of range. From
// (23.5, 1, 15.5) to the sign at (21.5, 0, 14) the difference is (2, 1.5), a distance of 2.5.
float FlatDistance(const Vec3& a, const Vec3& b) {
  const engine::Vec2 d{a.x - b.x, a.z - b.z};
  return glm::length(d);
}

// Both refs are resolved on each call, and a missing object counts as not near. The limit itself
// is inside: at exactly `radius` the result is true.
bool Near(const engine::Ref<engine::GameObject>& who, const engine::Ref<engine::GameObject>& what,
          float radius) {
  const engine::GameObject* a = who.Get();
  const engine::GameObject* b = what.Get();
  return a && b && FlatDistance(a->transform().position(), b->transform().position()) <= radius;
}

// The quests of the course, in play order.
const SO_QuestDatabase& CourseQuestDatabase() {
  // Built once on the first call and kept until the program ends, so the address CourseQuests
  // hands to StartQuests stays valid across scenes.
  static const SO_QuestDatabase database = [] {
    const SO_CurrencyMiniGame coins{CurrencyMiniGame::Main, "coin"};
    SO_QuestDatabase d;
    SO_Quest reach;
    reach.titleQuest = "Checkpoint";
    reach.contentQuest = "Reach checkpoint {0}";
    // Progress of this type is reported with the checkpoint's index as its value, while the sign
    // and flag quests are reported in steps of 1.
    reach.questType = QuestType::Checkpoint;
    reach.target = 2;
    reach.amount = 1;
    reach.rewardQuest = {{coins, 50}};
    SO_Quest sign;
    sign.titleQuest = "Sign";
    sign.contentQuest = "Use the sign (U)";
    // The type is the only link between this quest and CourseSign, which adds 1 to Type1 per use.
    // Change both together, or the presses count towards nothing here.
    sign.questType = QuestType::Type1;
    sign.amount = 3;
    sign.rewardQuest = {{coins, 30}};
    SO_Quest flag;
    flag.titleQuest = "Flag";
    flag.contentQuest = "Reach the flag at W4";
    flag.questType = QuestType::Win;
    flag.amount = 1;
    flag.rewardQuest = {{coins, 100}};
    d.quests = {reach, sign, flag};
    return d;
  }();
  return database;
}

// The stand-in sign: U near it uses it, counting for the sign quest.
class CourseSign : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;
  // Only ever grows, so the tutorial's tests for `uses > 0` stay true after the first use.
  int uses = 0;

  void Update() override {
    // GetKeyDown holds only in the frame the key goes down, so keeping U pressed counts as one
    // use.
    if (!engine::Input::GetKeyDown(engine::KeyCode::U)) return;
    if (!Near(player, &gameObject(), kSignRadius)) return;
    // Raised before the trace, so the first use writes 1. It counts even without a quest manager,
    // since the tutorial reads `uses` directly.
    ++uses;
    frame::GameTrace::WriteFormat("sign_used", "{}", uses);
    if (QuestManager* quests = QuestManager::Instance()) quests->AddProgress(QuestType::Type1, 1);
  }
};

// The flag at W4: each arrival counts as a win.
class CourseFlag : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;

  // Counts the step from outside to inside, not the time spent there. Frames of out, in, in, out,
  // in add 2 wins; a player already inside on the first update adds one at once.
  void Update() override {
    const bool inside = Near(player, &gameObject(), kFlagRadius);
    if (inside && !inside_) {
      if (QuestManager* quests = QuestManager::Instance()) quests->AddProgress(QuestType::Win, 1);
    }
    // Must come after the comparison above, which needs the value of the frame before.
    inside_ = inside;
  }

 private:
  bool inside_ = false;
};

// Starts the course's quests on the HUD, pays their coins into the wallet
// and counts the player's checkpoints.
class CourseQuests : public engine::Component {
 public:
  // Awake already reads `checkpoints` and Start reads `quests` and `panelSlot`, so
  // BuildCourseQuests fills these in the AddComponentWith callback and not afterwards.
  engine::Ref<QuestManager> quests;
  engine::Ref<engine::RectTransform> panelSlot;
  engine::Ref<frame::MoneyController> coins;
  engine::Ref<tmpl::Parkour_CheckpointManager> checkpoints;

  void Awake() override {
    // Subscribed in Awake while the quests begin in Start, so the listener is in place before this
    // component starts any quest. Rewards in another currency than Main are ignored, and the
    // wallet is looked up anew for each reward.
    rewards_ = QuestManager::AddRewardListener([this](CurrencyMiniGame currency, int amount) {
      frame::MoneyController* wallet = coins.Get();
      if (wallet && currency == CurrencyMiniGame::Main) wallet->Add(amount, true);
    });
    if (tmpl::Parkour_CheckpointManager* manager = checkpoints.Get()) {
      // The event carries no index, so the callback asks the manager for the player's current one.
      // If the manager is missing in Awake, nothing subscribes later and checkpoints add no
      // progress.
      reached_ = manager->OnPlayerCheckpointReached.Connect([this] {
        tmpl::Parkour_CheckpointManager* m = checkpoints.Get();
        QuestManager* q = quests.Get();
        if (m && q) q->AddProgress(QuestType::Checkpoint, m->PlayerCheckpointIndex());
      });
    }
  }
  void Start() override {
    if (QuestManager* q = quests.Get()) {
      q->StartQuests(panelSlot.Get(), &CourseQuestDatabase(), engine::TextAnchor::MiddleLeft);
    }
  }

 private:
  // Both callbacks capture `this`, so the connections must not outlive the component. Holding them
  // as members ties them to its lifetime.
  engine::ScopedConnection rewards_;
  engine::ScopedConnection reached_;
};

// A step done once the player stands near its target; the guide draws the
// line there and points at it meanwhile.
class WalkToStep : public TutorialStep {
 public:
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> target;
  // Optional: without it the guide line is still drawn, just with no pointer.
  engine::Ref<engine::GameObject> pointAt;
  float radius = kSignRadius;

  // A plain distance test that does not touch the guide, so the step can finish even when no
  // TutorialGuide exists and OnBegin showed nothing.
  bool IsDone() override { return Near(player, target, radius); }
  void OnBegin() override {
    TutorialGuide* guide = TutorialGuide::Instance();
    engine::GameObject* p = player.Get();
    engine::GameObject* t = target.Get();
    if (!guide || !p || !t) return;
    guide->ShowLine(p->transform(), t->transform());
    if (engine::GameObject* at = pointAt.Get()) guide->PointAt(at->transform(), false);
  }
  void Tick(float) override {
    if (IsDone()) Finish(true, 0);
  }
  void OnEnd() override {
    if (TutorialGuide* guide = TutorialGuide::Instance()) guide->HideAll();
  }
};

// Makes the same test as UseSignStep::IsDone, so the branch that skips the key prompt and the
// prompt's own end cannot disagree. A missing sign counts as unused.
class SignUsedCondition : public TutorialCondition {
 public:
  engine::Ref<CourseSign> sign;
  bool Check() override { return sign && sign->uses > 0; }
};

// Shows the U key at the sign until it is used once.
class UseSignStep : public TutorialStep {
 public:
  engine::Ref<CourseSign> sign;
  engine::Ref<engine::GameObject> pointAt;

  // Looks at the total count, not at uses since the step began, so a sign used earlier ends the
  // step on its first Tick.
  bool IsDone() override { return sign && sign->uses > 0; }
  void OnBegin() override {
    if (TutorialGuide* guide = TutorialGuide::Instance()) {
      guide->SetTapGesture(true);
      if (engine::GameObject* at = pointAt.Get()) guide->PointAt(at->transform(), true);
    }
  }
  void Tick(float) override {
    if (IsDone()) Finish(true, 0);
  }
  // Undoes just what OnBegin turned on; this step draws no guide line, so it has none to hide.
  void OnEnd() override {
    if (TutorialGuide* guide = TutorialGuide::Instance()) {
      guide->SetTapGesture(false);
      guide->HidePointer();
    }
  }
};

// The root keeps scale 1 and only the Body child is scaled, so the label and later anchors use
// plain units. The cube is raised by half its height to stand on `at`: for the sign, 2 high, the
// centre is at 1 and the label at 2.6. No collider is added here.
engine::GameObject& Post(engine::Runtime& runtime, const std::string& name, const Vec3& at,
                         const Vec3& size, const engine::Color& color, const std::string& label) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  go.transform().SetPosition(at);
  engine::GameObject& body = runtime.CreateGameObject("Body", &go.transform());
  body.transform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
  body.transform().SetLocalScale(size);
  // The key is built from the post's name, so the sign and the flag ask for different materials
  // and keep their own colours.
  auto material = runtime.Service<engine::MaterialLibrary>().Get("Course" + name);
  material->SetColor(color);
  auto& renderer = body.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
  engine::GameObject& text = runtime.CreateGameObject("Label", &go.transform());
  text.transform().SetLocalPosition({0.0f, size.y + 0.6f, 0.0f});
  auto& world = text.AddComponent<engine::WorldText>();
  world.SetText(label);
  world.SetColor(color);
  world.SetFontSize(40);
  world.SetCharacterSize(0.08f);
  return go;
}

// A marker above a post for the pointing hand.
engine::GameObject& PointAnchor(engine::Runtime& runtime, engine::GameObject& post, float height) {
  // The height counts from the foot of the post and has to clear its label: 3.4 against 2.6 for
  // the sign, 4.2 against 3.6 for the flag.
  engine::GameObject& go = runtime.CreateGameObject("PointHere", &post.transform());
  go.transform().SetLocalPosition({0.0f, height, 0.0f});
  return go;
}

template <typename Step>
Step& AddStep(engine::Runtime& runtime, engine::GameObject& runner, const std::string& name,
              const std::string& text) {
  engine::GameObject& go = runtime.CreateGameObject(name, &runner.transform());
  // The caller fills the step's other fields only after this returns, so a step type used here
  // must not need them while it is being added.
  Step& step = go.AddComponent<Step>();
  step.TutorialDetails = text;
  return step;
}

void BuildGuide(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& hand = runtime.CreateGameObject("PointingHand");
  hand.transform().SetLocalScale(Vec3(0.6f));
  auto material = runtime.Service<engine::MaterialLibrary>().Get("CourseGuideHand");
  material->SetColor({1.0f, 0.55f, 0.1f, 1.0f});
  auto& renderer = hand.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Sphere));
  renderer.SetSharedMaterial(material);
  // The hand, the tap text and the line all begin inactive, so none of them shows before a
  // tutorial step calls on the guide.
  hand.SetActive(false);

  // Placed 70 below the tutorial tab at -480; with heights of 60 and 64 the two do not overlap.
  engine::Text& tap = UiBuild::Label("TapGesture", build.hud, UiBuild::kTop, {0.0f, -550.0f},
                                     {420.0f, 60.0f}, "Press U to use the sign", 34.0f);
  tap.SetColor({1.0f, 0.55f, 0.1f, 1.0f});
  tap.gameObject().SetActive(false);

  engine::GameObject& lineObject = runtime.CreateGameObject("GuideLine");
  auto lineMaterial = runtime.Service<engine::MaterialLibrary>().Get("CourseGuideLine");
  lineMaterial->SetColor({1.0f, 0.85f, 0.2f, 0.9f});
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  line.SetWidth(0.15f, 0.15f);
  line.SetSharedMaterial(lineMaterial);
  GuideLine& guideLine =
      lineObject.AddComponentWith<GuideLine>([&](GuideLine& l) { l.m_line = &line; });
  lineObject.SetActive(false);

  // Comes after the hand, text and line because it stores their addresses. The steps reach it
  // through TutorialGuide::Instance(), not through a reference passed to them.
  runtime.CreateGameObject("TutorialGuide").AddComponentWith<TutorialGuide>([&](TutorialGuide& g) {
    g.m_pointGesture = &hand;
    g.m_tapGesture = &tap.gameObject();
    g.m_line = &guideLine;
  });
}

void BuildTutorial(CourseBuild& build, CourseSign& sign, engine::GameObject& signPoint,
                   engine::GameObject& flag, engine::GameObject& flagPoint) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject* player = build.player.object;

  engine::RectTransform& tab =
      UiBuild::Rect("TutorialTab", build.hud, UiBuild::kTop, {0.0f, -480.0f}, {460.0f, 64.0f});
  tab.gameObject().AddComponent<engine::Image>().SetColor({0.05f, 0.05f, 0.1f, 0.75f});
  engine::Text& tabText = UiBuild::Label("Text", tab.transform(), UiBuild::kCentre, {0.0f, 0.0f},
                                         {440.0f, 56.0f}, "", 30.0f);

  engine::GameObject& root = runtime.CreateGameObject("CourseTutorial");
  root.AddComponent<TutorialProgress>();

  auto& walk = AddStep<WalkToStep>(runtime, root, "WalkToSign", "Walk to the sign");
  walk.IsCheckpoint = true;
  walk.player = player;
  walk.target = &sign.gameObject();
  walk.pointAt = &signPoint;

  auto& used = AddStep<ConditionTutorialStep>(runtime, root, "SignUsedCheck", "");
  // This step only chooses the branch, so it has no text for the tab.
  used.HasText = false;
  // The condition sits on the step's own object, but the step uses it through `m_condition`, set
  // below.
  auto& condition = used.gameObject().AddComponentWith<SignUsedCondition>(
      [&](SignUsedCondition& c) { c.sign = &sign; });
  used.m_condition = &condition;

  auto& use = AddStep<UseSignStep>(runtime, root, "UseSign", "Press U at the sign");
  use.sign = &sign;
  use.pointAt = &signPoint;

  auto& run = AddStep<WalkToStep>(runtime, root, "RunToFlag", "Run to the flag at W4");
  run.player = player;
  run.target = &flag;
  run.pointAt = &flagPoint;
  // Replaces the sign's default of 3.5, which would end the step before CourseFlag counts the
  // arrival.
  run.radius = kFlagRadius;

  walk.NextTutorials = {&used};
  used.NextTutorials = {&run, &use};  // used already: on to the flag; else show the key
  // Both branches meet at the flag: walk, check, use, run for an unused sign, or walk, check, run
  // for a used one. `run` gets no successor and so ends the chain.
  use.NextTutorials = {&run};

  // Added last, when the steps have their fields and links, so the runner cannot meet a half-wired
  // chain.
  root.AddComponentWith<TutorialRunner>([&](TutorialRunner& r) {
    r.m_tutorialTab = &tab.gameObject();
    r.m_tutorialText = &tabText;
  });
}

// Hands the new controller back through `wallet`, as a pointer to the base type, which is all
// CourseQuests needs to add coins.
void BuildWallet(CourseBuild& build, frame::MoneyController*& wallet) {
  engine::RectTransform& counter =
      UiBuild::Rect("Coins", build.hud, UiBuild::kTopRight, {-110.0f, -40.0f}, {190.0f, 50.0f});
  counter.gameObject().AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.15f, 0.8f});
  UiBuild::Image("Icon", counter.transform(), {0.0f, 0.5f}, {26.0f, 0.0f}, {32.0f, 32.0f}, "",
                 engine::Color{1.0f, 0.8f, 0.1f, 1.0f});
  engine::Text& total = UiBuild::Label("Total", counter.transform(), UiBuild::kCentre,
                                       {20.0f, 0.0f}, {130.0f, 44.0f}, "0", 32.0f);
  frame::MoneyView& view = counter.gameObject().AddComponentWith<frame::MoneyView>(
      [&](frame::MoneyView& v) { v.m_totalCoinTxt = &total; });
  wallet = &build.runtime.CreateGameObject("CourseCoins")
                .AddComponentWith<frame::PlainMoneyController>([&](frame::MoneyController& m) {
                  m.m_view = &view;
                  // Rewards are not matched by this name: CourseQuests decides by
                  // CurrencyMiniGame::Main alone.
                  m.m_currencyName = "Coin";
                });
}

// Confetti over the player when a quest completes. The particle manager
// has an object of its own: should another section bring one too, the
// second removes only its own object.
void BuildConfetti(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& go =
      runtime.CreateGameObject("QuestConfetti", &build.player.object->transform());
  go.transform().SetLocalPosition({0.0f, 2.5f, 0.0f});
  auto& confetti = go.AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
    p.SetPlayOnAwake(false);
    p.SetLoop(false);
    p.SetDuration(0.5f);
    // With no steady emission and no loop, each play gives a single burst of 60. The pieces live
    // 1.5 s, longer than the system's 0.5 s duration.
    p.SetEmissionRate(0.0f);
    p.SetBurstCount(60);
    p.SetStartLifetime(1.5f);
    p.SetStartSpeed(6.0f);
    p.SetStartSize(0.2f);
    p.SetGravityModifier(1.0f);
    p.SetShapeAngle(60.0f);
    p.SetStartColor({1.0f, 0.4f, 0.8f, 1.0f});
  });
  go.AddComponent<engine::ParticleSystemRenderer>();
  runtime.CreateGameObject("CourseParticles")
      .AddComponentWith<frame::ParticleManager>(
          [&](frame::ParticleManager& m) { m.m_confetti = &confetti; });
}

}  // namespace

// Needs a valid player object, HUD, course and checkpoint manager in `build`. The order matters:
// the sign, flag and wallet must exist before the components that keep pointers to them.
void BuildCourseQuests(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject* player = build.player.object;

  engine::GameObject& signObject = Post(runtime, "QuestSign", kSignPosition, {0.4f, 2.0f, 1.4f},
                                        {0.3f, 0.8f, 1.0f, 1.0f}, "Sign (U)");
  engine::GameObject& signPoint = PointAnchor(runtime, signObject, 3.4f);
  CourseSign& sign =
      signObject.AddComponentWith<CourseSign>([&](CourseSign& s) { s.player = player; });

  // Used only if no waypoint is named W4. The loop does not stop at a match, so with several of
  // that name the last one sets the place.
  Vec3 flagAt{20.0f, 0.0f, 24.0f};
  for (const tmpl::Waypoint* w : build.course.waypoints) {
    if (w->gameObject().name() == "W4") flagAt = w->position();
  }
  engine::GameObject& flagObject =
      Post(runtime, "QuestFlag", flagAt, {0.2f, 3.0f, 0.2f}, {1.0f, 0.3f, 0.3f, 1.0f}, "Flag");
  engine::GameObject& flagPoint = PointAnchor(runtime, flagObject, 4.2f);
  flagObject.AddComponentWith<CourseFlag>([&](CourseFlag& f) { f.player = player; });

  frame::MoneyController* wallet = nullptr;
  BuildWallet(build, wallet);
  BuildConfetti(build);
  BuildGuide(build);

  engine::RectTransform& slot =
      UiBuild::Rect("QuestPanel", build.hud, UiBuild::kTopRight, {-180.0f, -90.0f}, {340.0f, 0.0f});
  QuestManager& quests = runtime.CreateGameObject("CourseQuestManager")
                             .AddComponentWith<QuestManager>([](QuestManager& q) {
                               // The item template is a function that builds the entry, not an
                               // object to be copied.
                               q.m_questItemTemplate = &QuestPanelBuilder::Build;
                             });
  runtime.CreateGameObject("CourseQuests").AddComponentWith<CourseQuests>([&](CourseQuests& c) {
    c.quests = &quests;
    c.panelSlot = &slot;
    c.coins = wallet;
    c.checkpoints = &build.checkpoints;
  });

  BuildTutorial(build, sign, signPoint, flagObject, flagPoint);
  build.help.AddLine("U: use the sign (near it)");
}

}  // namespace gameplay
