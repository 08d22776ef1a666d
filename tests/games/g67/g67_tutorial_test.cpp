// The 67 shop tutorial on the lane: four steps with a recording handler
// each (and the notice manager in every step), the guide line to the shop,
// the saved step; and the level set-up's death and respawn hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "frame/audio/audio_manager.h"
#include "frame/effects/particle_manager.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"
#include "gameplay/items/inventory_manager.h"
#include "gameplay/items/item_base.h"
#include "games/g67/g67_level_setup.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/zones/skin_unlock_zone.h"
#include "games/g67/g67_tutorial_controller.h"
#include "games/g67/g67_tutorial_state.h"
#include "tests/games/g67/g67_fixture.h"

namespace g67::testing {
namespace {

// Runs the shop tutorial and the level set-up on a lane, with recorders standing in for the parts
// whose calls matter. A StepRecorder appends its begin and end calls to a log owned by the
// fixture, so a test can compare the exact order of calls across all steps; its log pointer must
// be set before the first step begins. The tutorial fixture saves a step, builds the scene and
// waits for the controller's start. The level set-up tests instead raise the checkpoint manager's
// death and respawn events directly and look at the sound, joystick, inventory and overlay.
class StepRecorder : public engine::Component, public gameplay::ITutorialStepHandler {
 public:
  bool IsActive() const override { return active; }
  void OnStepBegin() override {
    active = true;
    log->push_back("begin " + std::to_string(step));
  }
  void OnStepEnd() override {
    active = false;
    log->push_back("end " + std::to_string(step));
  }
  void OnTutorialDone() override {}
  int step = 0;
  bool active = false;
  std::vector<std::string>* log = nullptr;
};

// Scene for the tutorial tests. SetUp builds no tutorial; each test calls BuildTutorial itself,
// because the saved step has to be chosen before the scene exists.
class G67TutorialTest : public G67Fixture {
 protected:
  // The state, the lane's notices, the shop, the line and the controller;
  // saved: the step saved before the scene starts.
  void BuildTutorial(int saved = 0) {
    // Written before anything is built, because the controller takes its first step from the save
    // when it starts.
    frame::SaveStore::SetTutorialStep(saved);
    Build([&] {
      Create("TutorialState").AddComponentWith<G67_TutorialState>([](G67_TutorialState& s) {
        s.stepTutorData = {{"Walk into the shop", 1}, {"Upgrade speed", 1}, {"Upgrade health", 1},
                           {"Upgrade dollar reward", 1}};
      });
      Create("Particles").AddComponent<frame::ParticleManager>();
    });
    BuildLane({G67_EnemyType::_67}, /*withManager=*/false);
    Build([&] {
      player_ = &Create("PlayerMark");
      player_->transform().SetPosition({0.0f, 1.0f, 0.0f});
      shop_ = &Create("Shop");
      shop_->transform().SetPosition({10.0f, 0.0f, 10.0f});
      engine::GameObject& lineObject = Create("Line");
      line_ = &lineObject.AddComponent<engine::LineRenderer>();
      // Hidden from the outset, so LineShown can turn true only when the tutorial shows the line.
      lineObject.SetActive(false);
      engine::GameObject& go = Create("Tutorial");
      direction_ = &go.AddComponentWith<G67_Direction>([&](G67_Direction& d) {
        d.line = engine::Ref<engine::LineRenderer>(line_);
        d.player = engine::Ref<engine::GameObject>(player_);
        d._Shop = engine::Ref<engine::GameObject>(shop_);
      });
      // The references and the step list are filled in the callback, so they are in place before
      // the controller's start looks for them.
      controller_ = &go.AddComponentWith<G67_TutorialController>([&](G67_TutorialController& c) {
        c.direction = engine::Ref<G67_Direction>(direction_);
        c.tutorials.resize(4);
        for (int i = 0; i < 4; ++i) {
          auto& rec = Create("Step" + std::to_string(i)).AddComponentWith<StepRecorder>([&](StepRecorder& r) {
            r.step = i;
            r.log = &log_;
          });
          // Both handlers belong to every step, so the one notice manager is begun and ended again
          // at each step while the recorder hears only its own.
          c.tutorials[static_cast<std::size_t>(i)].tutors = {
              gameplay::InterfaceRef<gameplay::ITutorialStepHandler>(lane_.notify),
              gameplay::InterfaceRef<gameplay::ITutorialStepHandler>(&rec)};
        }
      });
    });
    Frames(2);  // the controller's start waits one frame
  }

  bool LineShown() const { return line_->gameObject().activeSelf(); }

  engine::GameObject* player_ = nullptr;
  engine::GameObject* shop_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
  G67_Direction* direction_ = nullptr;
  G67_TutorialController* controller_ = nullptr;
  std::vector<std::string> log_;
};

// Walks one tutorial from step 0 to done and checks every record of the progress after each step:
// the controller, the state, the save, the handler log and the trace.
TEST_F(G67TutorialTest, AFreshSaveRunsTheFourStepsEachAdvancedOnlyByItsOwnAction) {
  frame::testing::TraceCapture trace;
  BuildTutorial();
  EXPECT_EQ(log_, (std::vector<std::string>{"begin 0"}));
  EXPECT_TRUE(LineShown());
  EXPECT_EQ(direction_->target(), shop_);
  EXPECT_FLOAT_EQ(direction_->lineHeight(), 1.5f);
  EXPECT_TRUE(lane_.notify->IsActive());

  // An upgrade bought while the shop step runs moves nothing.
  G67_TutorialController::AdvanceOnStep(G67_TutorialState::UpgradeSpeed);
  // Twice the 0.5 s an accepted advance takes, so an advance wrongly accepted would have shown by
  // now.
  Seconds(1.0f);
  EXPECT_EQ(controller_->currentStep(), 0);

  struct Case {
    int step;    // the action's own step
    int others;  // an action of another step, tried first
  };
  // The cases run in order on the same tutorial, each starting where the last one ended. The wrong
  // actions cover later steps (2 during 0, 3 during 1) as well as steps already done (1 during 2,
  // 0 during 3).
  for (const Case c : {Case{0, 2}, Case{1, 3}, Case{2, 1}, Case{3, 0}}) {
    G67_TutorialController::AdvanceOnStep(c.others);
    Seconds(1.0f);
    EXPECT_EQ(controller_->currentStep(), c.step) << c.step;
    G67_TutorialController::AdvanceOnStep(c.step);
    G67_TutorialController::AdvanceOnStep(c.step);  // a second tap in the 0.5 s
    // 0.375 s is short of the 0.5 s delay, and 0.375 + 0.25 = 0.625 s is past it. The second tap
    // must not count as another advance, so the step goes up by exactly one.
    Seconds(0.375f);
    EXPECT_EQ(controller_->currentStep(), c.step) << c.step;
    Seconds(0.25f);
    EXPECT_EQ(controller_->currentStep(), c.step + 1) << c.step;
    EXPECT_EQ(G67_TutorialState::CurrentStep(), c.step + 1);
    EXPECT_EQ(frame::SaveStore::GetTutorialStep(), c.step + 1);
    EXPECT_EQ(G67_TutorialState::Progress(), 0);  // the step's end cleared the counter
  }
  // Each step ends once, and before the next one begins, although its action was sent twice.
  EXPECT_EQ(log_, (std::vector<std::string>{"begin 0", "end 0", "begin 1", "end 1", "begin 2", "end 2",
                                            "begin 3", "end 3"}));
  EXPECT_TRUE(G67_TutorialController::IsCompleted());
  EXPECT_FALSE(LineShown());
  EXPECT_EQ(direction_->target(), nullptr);
  // The notice manager is a handler of the last step too, so that step's end has to leave it
  // inactive.
  EXPECT_FALSE(lane_.notify->IsActive());
  EXPECT_EQ(trace.GameLines(),
            (std::vector<std::string>{"game tutorial step 0", "game tutorial step 1", "game tutorial step 2",
                                      "game tutorial step 3", "game tutorial done"}));
  // The progress goes to the session trace only; no analytics event may carry the word in its
  // name.
  for (const std::string& name : EventNames()) EXPECT_EQ(name.find("tutorial"), std::string::npos) << name;
}

TEST_F(G67TutorialTest, ARestartResumesAtTheSavedStepAndAFinishedTutorialStartsNothing) {
  BuildTutorial(2);
  EXPECT_EQ(controller_->currentStep(), 2);
  // Steps 0 and 1 are neither begun nor ended again on a restart.
  EXPECT_EQ(log_, (std::vector<std::string>{"begin 2"}));
  EXPECT_TRUE(LineShown());
}

// With four steps the indices run from 0 to 3, so a saved 4 means finished. Nothing begins, and a
// late action of the last step must not wake the tutorial up.
TEST_F(G67TutorialTest, ASavedStepEqualToTheCountShowsNoLine) {
  BuildTutorial(4);
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(LineShown());
  EXPECT_TRUE(G67_TutorialController::IsCompleted());
  G67_TutorialController::AdvanceOnStep(3);
  Seconds(1.0f);
  EXPECT_TRUE(log_.empty());
}

TEST_F(G67TutorialTest, GoToStepForwardEndsTheStepsBetweenAndBackwardEndsNone) {
  BuildTutorial();
  // Drops the "begin 0" of the start, leaving only the calls made by GoToStep.
  log_.clear();
  G67_TutorialController::GoToStep(2);
  // Step 1 is ended without ever having begun, so a handler's OnStepEnd has to cope with a call
  // that had no begin before it.
  EXPECT_EQ(log_, (std::vector<std::string>{"end 0", "end 1", "begin 2"}));
  EXPECT_EQ(frame::SaveStore::GetTutorialStep(), 2);
  log_.clear();
  G67_TutorialController::GoToStep(0);
  // Going back from 2 to 0 sends no "end 2"; the handlers of the step left behind get no closing
  // call.
  EXPECT_EQ(log_, (std::vector<std::string>{"begin 0"}));
  EXPECT_EQ(frame::SaveStore::GetTutorialStep(), 0);
  log_.clear();
  // A negative step is ignored: no handler is called and the current step stays at 0.
  G67_TutorialController::GoToStep(-1);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(controller_->currentStep(), 0);
}

// Notes the name of each clip asked for, then plays it through the base class as usual. A null
// clip is passed on but not noted.
class RecordingAudio : public frame::AudioManager {
 public:
  void PlaySound(const engine::AudioClipRef& clip, float volume) override {
    if (clip) played.push_back(clip->name);
    AudioManager::PlaySound(clip, volume);
  }
  std::vector<std::string> played;
};

// Scene for the level set-up tests: audio, lane and player come from SetUp, while the set-up
// component is added by each test, which decides what it is connected to.
class G67LevelSetupTest : public G67Fixture {
 protected:
  void SetUp() override {
    G67Fixture::SetUp();
    frame::GameSettings::SoundOn = true;
    Build([&] {
      engine::GameObject& go = Create("Audio");
      auto& loop = Create("Loop", &go.transform()).AddComponent<engine::AudioSource>();
      audio_ = &go.AddComponentWith<RecordingAudio>([&](RecordingAudio& a) {
        a.loopSources.emplace_back(&loop);
        // The clip's name is what the death tests look for in the list of played sounds.
        a.deadSound = engine::MakeAudioClip("dead", 1.0f);
      });
    });
    BuildLane({G67_EnemyType::_67}, /*withManager=*/false);
    player_ = SpawnPlayer();
  }

  // Builds the set-up with the player's checkpoint manager and a joystick, and runs one frame so
  // that it has started before a test raises an event. Without an inventory, inventory_ stays null
  // and must not be used by the test. The skin manager and the skin points are left unset here.
  G67_LevelSetup& MakeSetup(bool withInventory) {
    G67_LevelSetup* made = nullptr;
    Build([&] {
      if (withInventory) {
        // A database of one buff is enough: AddItem finds it by the name "Speed" and its callback
        // attaches the component.
        std::vector<gameplay::G3_ItemInfo> items;
        items.push_back({"Speed", "", "speed",
                         [](engine::GameObject& go) {
                           auto& speed = go.AddComponent<gameplay::G4_ItemSpeed>();
                           speed.isHolderItem = false;
                         },
                         false, gameplay::G4_ItemType::Buff});
        inventory_ = &Create("Inventory").AddComponent<gameplay::G4_InventoryManager>();
        inventory_->itemDatabase = std::make_shared<gameplay::G4_ItemDatabase>(std::move(items));
      }
      engine::GameObject& stickObject = Create("Joystick");
      stick_ = &stickObject.AddComponent<engine::OnScreenJoystick>();
      made = &Create("LevelSetup").AddComponentWith<G67_LevelSetup>([&](G67_LevelSetup& s) {
        s.cpManager = engine::Ref<tmpl::Parkour_CheckpointManager>(player_.checkpoints);
        s.joystick = engine::Ref<engine::OnScreenJoystick>(stick_);
      });
    });
    Frames(1);
    return *made;
  }

  Player player_;
  RecordingAudio* audio_ = nullptr;
  gameplay::G4_InventoryManager* inventory_ = nullptr;
  engine::OnScreenJoystick* stick_ = nullptr;
};

TEST_F(G67LevelSetupTest, ADeathPlaysTheDeadSoundAndResetsTheJoystickAndTheInventory) {
  MakeSetup(true);
  inventory_->AddItem("Speed");
  // Asserted, like the drag below, because the checks after the death would pass for nothing if
  // there had been no buff and no deflection to clear.
  ASSERT_EQ(inventory_->activeBuffs().size(), 1u);
  stick_->BeginDrag(stick_->center() + engine::Vec2(60.0f, 0.0f));
  ASSERT_GT(stick_->Horizontal(), 0.0f);
  // Raising the event stands for the death itself; the character is not harmed.
  player_.checkpoints->OnPlayerDied.Raise();
  EXPECT_EQ(audio_->played, std::vector<std::string>{"dead"});
  EXPECT_FLOAT_EQ(stick_->Horizontal(), 0.0f);
  EXPECT_FALSE(stick_->isHeld());
  EXPECT_TRUE(inventory_->activeBuffs().empty());
}

TEST_F(G67LevelSetupTest, WithoutAnInventoryADeathStillPlaysItsSound) {
  MakeSetup(false);
  player_.checkpoints->OnPlayerDied.Raise();
  EXPECT_EQ(audio_->played, std::vector<std::string>{"dead"});
}

// Goes through the slot empty, filled and cleared again. The overlay is switched off by hand
// before the last respawn, so it can be active afterwards only if the set-up still reached it.
TEST_F(G67LevelSetupTest, TheRespawnShowsTheEscapeOverlayOnlyWhileTheSlotHoldsOne) {
  MakeSetup(false);
  player_.checkpoints->OnPlayerRespawned.Raise();  // empty slot: nothing
  engine::GameObject& deep = Create("UiDeep");
  deep.SetActive(false);
  G67_EscapeHudSlot::Fill(&deep);
  player_.checkpoints->OnPlayerRespawned.Raise();
  EXPECT_TRUE(deep.activeSelf());
  G67_EscapeHudSlot::Clear();
  deep.SetActive(false);
  player_.checkpoints->OnPlayerRespawned.Raise();
  EXPECT_FALSE(deep.activeSelf());
}

// Stands and points are paired by index up to the shorter list. 3 stands and 2 points fill two
// stands, switch the third off and log one error; 2 and 3 fill both stands and log one error for
// the mismatch; 2 and 2 log none.
TEST_F(G67LevelSetupTest, SkinStandsAreFilledAsFarAsStandsAndPointsBothReach) {
  frame::SO_ShopData skins;
  for (const char* name : {"Classic", "Ranger", "Gold", "Ninja"}) {
    frame::SkinShopData skin;
    skin.m_itemName = name;
    skins.m_shopItemData.push_back(skin);
  }
  frame::SkinController& controller = frame::GameSettings::CubraSkinController;
  // The controller is shared through GameSettings while the data is a local of this test, so the
  // pointer is taken out again at the end, before the data goes out of scope.
  controller.skinData = &skins;
  controller.InitSkins();
  struct Case {
    int stands;
    int points;
    int errors;
  };
  for (const Case c : {Case{3, 2, 1}, Case{2, 2, 0}, Case{2, 3, 1}}) {
    std::vector<idle::SkinUnlockZone*> zones;
    std::vector<engine::GameObject*> points;
    idle::SkinZoneManager* manager = nullptr;
    G67_LevelSetup* setup = nullptr;
    Build([&] {
      engine::GameObject& root = Create("SkinStands");
      for (int i = 0; i < c.stands; ++i) {
        engine::GameObject& z = Create("Stand" + std::to_string(i), &root.transform());
        // The stands start apart from the points, so the positions can match below only if the
        // set-up has brought them together.
        z.transform().SetPosition({3.0f * static_cast<float>(i), 0.0f, 40.0f});
        z.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        zones.push_back(&z.AddComponent<idle::SkinUnlockZone>());
      }
      manager = &root.AddComponent<idle::SkinZoneManager>();
      manager->SetSkinController(&controller);
      for (int i = 0; i < c.points; ++i) points.push_back(&Create("Point" + std::to_string(i)));
      setup = &Create("LevelSetup").AddComponentWith<G67_LevelSetup>([&](G67_LevelSetup& s) {
        s.m_skinsManager = engine::Ref<idle::SkinZoneManager>(manager);
        for (engine::GameObject* p : points) s.m_skinPos.emplace_back(p);
      });
    });
    // The log keeps growing over the cases, so each one counts the difference. It is read before
    // the frame in which the set-up starts and fills the stands.
    const int errorsBefore = logs_.Count(engine::LogLevel::Error);
    Frames(1);
    EXPECT_EQ(logs_.Count(engine::LogLevel::Error) - errorsBefore, c.errors) << c.stands << " " << c.points;
    const std::size_t reached = static_cast<std::size_t>(std::min(c.stands, c.points));
    for (std::size_t i = 0; i < zones.size(); ++i) {
      if (i < reached) {
        EXPECT_EQ(points[i]->transform().position(), zones[i]->transform().position()) << i;
        EXPECT_GE(zones[i]->m_skinIndex, 0) << i;
      } else {
        EXPECT_FALSE(zones[i]->gameObject().activeSelf()) << i;
      }
    }
    // Takes this case's manager and set-up away so that they are not still at work in the next
    // one. The stands hang under the manager's object.
    for (engine::GameObject* go : {&manager->gameObject(), &setup->gameObject()}) runtime().Destroy(*go);
    Frames(1);
  }
  controller.skinData = nullptr;
}

TEST_F(G67LevelSetupTest, MoveToCheckpointIgnoresAnIndexOutsideTheCheckpoints) {
  G67_LevelSetup& setup = MakeSetup(false);
  // Leaves the height out, so a character settling on the ground does not count as having been
  // moved.
  auto planar = [this] {
    const glm::vec3 p = player_.character.object->transform().position();
    return glm::vec2(p.x, p.z);
  };
  // One below the first index, the first one past the end, and one far past it; 1 is the last
  // valid checkpoint.
  for (int index : {-1, 2, 99}) {
    const glm::vec2 before = planar();
    setup.MoveToCheckpoint(index);
    Frames(2);
    EXPECT_LT(glm::distance(planar(), before), 0.01f) << index;
  }
  setup.MoveToCheckpoint(1);
  Frames(2);
  EXPECT_LT(glm::distance(player_.character.object->transform().position(), kCheckpoint1), 2.5f);
}

}  // namespace
}  // namespace g67::testing
