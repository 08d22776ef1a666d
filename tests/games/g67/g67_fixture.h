/*
 * Builds engine objects in code and hands them to a test as plain pointers grouped in two structs.
 * SetUp makes the course first; BuildLane then adds the lane and keeps a copy in lane_, and
 * SpawnPlayer and ActiveEnemies read that copy, so BuildLane has to run before either. SpawnPlayer
 * also takes the truss layer from the course. The enemy manager draws its numbers from random_,
 * which a test fills to decide what the waves do. Components are wired from the bottom up: an
 * object is made before the component that refers to it.
 */
#pragma once
// The 67 run frame on the template's checkpoint course: a lane built in code
// beside the course (a spawn point carrying the enemy pool, a despawn
// trigger 60 units down the lane, two checkpoints, enemy templates with
// their data, including a `_toilet` and a `_troll`), the notice manager with
// three top lines and two centre lines, and on request the 67 player with
// its speed, health, touch handling, revive popup and speed-boost button.
// The ads facade and the device stand-ins come from the frame's fixture
// (frames of 1/8 s); tests that need advertisements start them.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/free_look_camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas_group.h"
#include "frame/constants/game_constants.h"
#include "frame/popup/ui_build.h"
#include "games/g67/g67_camera_shake.h"
#include "games/g67/g67_character_controller.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_enemy_despawn_zone.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/g67/g67_enemy_pool.h"
#include "games/g67/g67_hand_enemy.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_player_slap.h"
#include "games/g67/g67_revice_popup.h"
#include "games/g67/g67_speed_boost_button.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "template/parkour/checkpoint_trigger.h"
#include "tests/frame/ads_manager_fixture.h"
#include "tests/frame/trace_capture.h"

namespace g67::testing {

// Draws given by the test, in order; the defaults when the script runs out.
class ScriptedRandom : public G67_WaveRandom {
 public:
  // Taken from the front, one per integer draw: with {3, 1} the draws give 3, 1 and then
  // defaultInt from there on.
  std::deque<int> ints;
  std::deque<float> floats;
  int defaultInt = 0;    // `_67`
  float defaultFloat = 20.0f;
  // Bounds of the integer draws in call order, those answered by the default included, so a test
  // can check what was asked for. Float draws leave no record.
  std::vector<std::pair<int, int>> intRanges;

  // The scripted value is returned as it stands, not clamped to the bounds, so a script has to
  // hold values the caller can use.
  int Range(int min, int maxExclusive) override {
    intRanges.emplace_back(min, maxExclusive);
    if (ints.empty()) return defaultInt;
    const int v = ints.front();
    ints.pop_front();
    return v;
  }
  // Integer and float draws use separate queues, so a script need not know how the two kinds of
  // call interleave.
  float Range(float, float) override {
    if (floats.empty()) return defaultFloat;
    const float v = floats.front();
    floats.pop_front();
    return v;
  }
};

// Plain pointers to objects made by BuildLane; copying a Lane copies the addresses, not the
// objects. The manager stays null when BuildLane is called without one.
struct Lane {
  engine::GameObject* spawn = nullptr;  // carries the pool; enemies move along its +z
  G67_EnemyPool* pool = nullptr;
  G67_EnemyManager* manager = nullptr;
  engine::GameObject* despawn = nullptr;
  // In lane order: index 0 is kCheckpoint0. SpawnPlayer passes them to the checkpoint manager in
  // this order.
  std::vector<engine::GameObject*> checkpoints;
  G67_NotifyManager* notify = nullptr;
  std::vector<engine::Text*> top;
  std::vector<engine::Text*> centre;
  engine::Text* hint = nullptr;
};

// What SpawnPlayer made, again as plain pointers. The slap member keeps its default value for a
// player that is not slappable.
struct Player {
  tmpl::TemplateCharacter character;
  tmpl::Parkour_CheckpointManager* checkpoints = nullptr;
  G67_CharacterSpeed* speed = nullptr;
  G67_CharacterHeal* heal = nullptr;
  G67_CharacterController* touch = nullptr;
  G67_RevicePopup* popup = nullptr;
  G67_SpeedBoostButton* boost = nullptr;
  engine::GameObject* graphic = nullptr;
  engine::GameObject* blood = nullptr;
  engine::FreeLookCamera* camera = nullptr;
  G67_CameraShake* shake = nullptr;
  G67_PlayerSlap slap;  // with SpawnPlayer(slappable)
};

class G67Fixture : public frame::testing::AdsManagerFixture {
 protected:
  // The despawn trigger follows from this and the length: z -30 + 60 = 30, with y raised by 0.5 to
  // 1.
  static constexpr glm::vec3 kLaneStart{-25.0f, 0.5f, -30.0f};
  static constexpr float kLaneLength = 60.0f;
  // The checkpoints lie beside the lane. Their boxes are 8 wide, so around x -18 they span -22 to
  // -14 and stay clear of the lane's centre line at x -25.
  static constexpr glm::vec3 kCheckpoint0{-18.0f, 1.5f, -25.0f};
  static constexpr glm::vec3 kCheckpoint1{-18.0f, 1.5f, 5.0f};

  void SetUp() override {
    // The base comes first: the course is built on the runtime it sets up.
    AdsManagerFixture::SetUp();
    course_ = tmpl::BuildTestCourse(runtime());
    PlayMiniGame(4);  // "minigame_dig" in the fixture's registry
    // The same index as in the call above, so code that reads the save store and code that asks
    // the frame agree on the running game.
    frame::SaveStore::CurrentMinigame = 4;
  }

  // An enemy template (inactive) of a type, its values from data.
  G67_Enemy& MakeTemplate(engine::Transform& parent, G67_EnemyType type, float speed = 5.0f,
                          float damage = 10.0f) {
    // The type's name is part of the object's name, which tells the templates apart in a hierarchy
    // dump.
    engine::GameObject& go = Create(std::string("Template") + std::string(ToString(type)), &parent);
    go.SetTag(std::string(kEnemyTag));
    // A fresh data object for each template, so a test that changes the speed or damage of one
    // type leaves the others alone.
    auto data = std::make_shared<G67_EnemyData>();
    // Drops the first character, so `_troll` is named `troll`. The type's name must not be empty,
    // because substr(1) would throw.
    data->_name = std::string(ToString(type)).substr(1);
    data->_level = 3;
    data->_speed = speed;
    data->_damage = damage;
    data->_type = type;
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetSize({1.0f, 1.0f, 1.0f});
      c.SetTrigger(true);
    });
    // Kinematic, so forces do not push the enemy about; its box is a trigger and reports overlaps
    // instead of blocking.
    go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
    G67_Enemy& enemy = go.AddComponentWith<G67_Enemy>([&](G67_Enemy& e) { e._data = data; });
    // Switched off last, once the components are in place. Until this line the inactive parent
    // made in BuildLane keeps the template from running.
    go.SetActive(false);
    return enemy;
  }

  // The lane, the pool over the given templates (the default set when
  // empty), the manager and the notice manager.
  Lane BuildLane(std::vector<G67_EnemyType> types = {}, bool withManager = true) {
    // The list is taken by value, so the default set can be filled in here without touching the
    // caller's list.
    if (types.empty()) {
      types = {G67_EnemyType::_67,    G67_EnemyType::_toilet, G67_EnemyType::_troll,
               G67_EnemyType::_deer,  G67_EnemyType::_christmas, G67_EnemyType::_christmas2,
               G67_EnemyType::_snow,  G67_EnemyType::_satan,  G67_EnemyType::_runner,
               G67_EnemyType::_rapper2};
    }
    Lane lane;
    Build([&] {
      engine::GameObject& templates = Create("Templates");
      // Done before the first template is made. MakeTemplate deactivates its object only at its
      // end, and under an active parent the half-built enemy would be live until then.
      templates.SetActive(false);
      std::vector<G67_Enemy*> made;
      // Keeps the order of the type list, and the pool takes it over: with the default set index 0
      // is `_67` and index 2 is `_troll`. Scripted integer draws rely on a known order.
      for (G67_EnemyType t : types) made.push_back(&MakeTemplate(templates.transform(), t));
      lane.spawn = &Create("EnemySpawn");
      lane.spawn->transform().SetPosition(kLaneStart);
      // The pool refers to the templates made above, so it comes after them.
      lane.pool = &lane.spawn->AddComponentWith<G67_EnemyPool>([&](G67_EnemyPool& p) {
        for (G67_Enemy* e : made) p._listEnemy.emplace_back(e);
      });
      lane.despawn = &Create("EnemyEnd");
      lane.despawn->transform().SetPosition(kLaneStart + glm::vec3(0.0f, 0.5f, kLaneLength));
      lane.despawn->AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        // Two units deep around z 30, so the trigger reaches from z 29 to 31 and an enemy meets it
        // one unit before the full lane length.
        c.SetSize({6.0f, 4.0f, 2.0f});
        c.SetTrigger(true);
      });
      lane.despawn->AddComponent<G67_EnemyDespawnZone>();
      for (const glm::vec3& p : {kCheckpoint0, kCheckpoint1}) {
        // The number is the list's size before the push below, which gives LaneCheckpoint0 and
        // LaneCheckpoint1.
        engine::GameObject& cp = Create("LaneCheckpoint" + std::to_string(lane.checkpoints.size()));
        cp.SetTag(tmpl::kCheckpointTag);
        cp.transform().SetPosition(p);
        cp.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
          c.SetSize({8.0f, 3.0f, 2.0f});
          c.SetTrigger(true);
        });
        lane.checkpoints.push_back(&cp);
      }
      engine::Canvas& canvas = frame::UiBuild::Canvas("NoticeCanvas", nullptr, 30);
      // Makes one notice line, empty and hidden, with a canvas group for fading. The notice
      // manager is expected to switch it on, so a line seen active in a test was shown by the code
      // under test.
      auto line = [&](const std::string& name, float y) {
        engine::Text& t = frame::UiBuild::Label(name, canvas.transform(), frame::UiBuild::kTop,
                                                {0, y}, {600, 50}, "");
        t.gameObject().AddComponent<engine::CanvasGroup>();
        t.gameObject().SetActive(false);
        return &t;
      };
      // The top lines sit at -60, -110 and -160: the step equals the line height of 50, so they
      // stack without overlapping. The centre lines follow at -400 and -460.
      for (int i = 0; i < 3; ++i) lane.top.push_back(line("Top" + std::to_string(i), -60.0f - 50.0f * i));
      for (int i = 0; i < 2; ++i) lane.centre.push_back(line("Centre" + std::to_string(i), -400.0f - 60.0f * i));
      lane.hint = line("Hint", -300.0f);
      // Made after the lines, since its lists are filled from lane.top and lane.centre.
      lane.notify = &Create("Notices").AddComponentWith<G67_NotifyManager>([&](G67_NotifyManager& n) {
        for (engine::Text* t : lane.top) n._notifiesTop.emplace_back(t);
        for (engine::Text* t : lane.centre) n._notifiesCenter.emplace_back(t);
        n._tutorText = engine::Ref<engine::Text>(lane.hint);
      });
      if (withManager) {
        // Holds the address of the fixture's random_, not a copy, so draws pushed after BuildLane
        // still reach the manager.
        lane.manager = &Create("Enemies").AddComponentWith<G67_EnemyManager>(
            [&](G67_EnemyManager& m) { m.random = &random_; });
      }
    });
    // Kept for SpawnPlayer and ActiveEnemies. Changes a test makes to the returned Lane do not
    // reach this copy.
    lane_ = lane;
    return lane;
  }

  // The 67 player at checkpoint 0 of the lane (BuildLane first); slappable:
  // with the slap wiring (AddG67PlayerSlap) in place of the racer's standard one.
  Player SpawnPlayer(bool slappable = false) {
    Player p;
    tmpl::TemplateCharacterOptions options;
    options.name = "Player";
    // The player tag is put on by hand in the build step below.
    options.player = false;
    // Gives (-18, 2, -23). The box of checkpoint 0 ends at z -24, so the player's origin starts
    // one unit past it instead of inside the trigger.
    options.position = kCheckpoint0 + glm::vec3(0.0f, 0.5f, 2.0f);
    options.trussLayer = course_.trussLayer;
    options.interpolate = false;
    options.visible = false;
    options.parkour = true;
    options.standardWiring = !slappable;
    p.character = tmpl::SpawnTemplateCharacter(runtime(), options);
    Build([&] {
      engine::GameObject& go = *p.character.object;
      go.SetTag(std::string(frame::GameConstants::PlayerTag));
      if (slappable) p.slap = AddG67PlayerSlap(runtime(), p.character);
      p.graphic = &Create("Graphic", &go.transform());
      p.blood = &Create("Blood", &go.transform());
      // Hidden from the start, so a test can tell when the heal component turns it on.
      p.blood->SetActive(false);
      // Takes its list from lane_, so without a lane built first it would have no checkpoints.
      p.checkpoints = &Create("Checkpoints").AddComponentWith<tmpl::Parkour_CheckpointManager>(
          [&](tmpl::Parkour_CheckpointManager& m) {
            for (engine::GameObject* c : lane_.checkpoints) m.Checkpoints.emplace_back(c);
            m.m_player = engine::Ref<tmpl::CheckpointParticipant>(p.character.participant);
          });
      engine::Canvas& canvas = frame::UiBuild::Canvas("Popups", nullptr, 20);
      p.popup = &BuildG67RevicePopup(canvas.transform());
      engine::Button& button = frame::UiBuild::Button("BoostButton", canvas.transform(), frame::UiBuild::kCentre,
                                                      {300, -300}, {120, 120}, "button_green", "x2");
      engine::Image& fill = frame::UiBuild::Image("BoostFill", button.transform(), frame::UiBuild::kCentre,
                                                  {0, 0}, {120, 120}, "");
      engine::GameObject& adsMark = Create("AdsMark", &button.transform());
      // Made before the speed component, which refers to it as its cooldown display.
      p.boost = &button.gameObject().AddComponentWith<G67_SpeedBoostButton>([&](G67_SpeedBoostButton& b) {
        b._buttonSpeed = engine::Ref<engine::Button>(&button);
        b._imageFill = engine::Ref<engine::Image>(&fill);
        b._adsImage = engine::Ref<engine::GameObject>(&adsMark);
      });
      p.speed = &go.AddComponentWith<G67_CharacterSpeed>([&](G67_CharacterSpeed& s) {
        s._normalMovement = engine::Ref<tmpl::NormalMovementState>(p.character.normal);
        s._cooldownUI = engine::Ref<G67_SpeedBoostButton>(p.boost);
      });
      // Refers to the checkpoint manager, the graphic, the blood and the popup, so all four have
      // to exist by now.
      p.heal = &go.AddComponentWith<G67_CharacterHeal>([&](G67_CharacterHeal& h) {
        h._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(p.checkpoints);
        h._graphic = engine::Ref<engine::GameObject>(p.graphic);
        h._bloodPartical = engine::Ref<engine::GameObject>(p.blood);
        h._revicePopup = engine::Ref<G67_RevicePopup>(p.popup);
        h._data = engine::Ref<tmpl::CheckpointParticipant>(p.character.participant);
      });
      p.touch = &go.AddComponent<G67_CharacterController>();
      engine::GameObject& cam = Create("FollowCamera");
      p.camera = &cam.AddComponent<engine::FreeLookCamera>();
      // Sits on the same object as the camera whose rig gains the Gains helper reads.
      p.shake = &cam.AddComponent<G67_CameraShake>();
    });
    p.popup->Init();
    // Two frames of 1/8 s, so a quarter of a second of game time has passed when the test gets the
    // player. Draws or timers already running move on by that much.
    Frames(2);
    return p;
  }

  // The noise gains of the three rigs.
  static std::vector<float> Gains(const engine::FreeLookCamera& camera) {
    // The order is fixed as top, middle, bottom, so a test can compare the result with a list of
    // three values.
    return {camera.rig(engine::FreeLookRig::Top).noise.amplitudeGain,
            camera.rig(engine::FreeLookRig::Middle).noise.amplitudeGain,
            camera.rig(engine::FreeLookRig::Bottom).noise.amplitudeGain};
  }

  // Every active enemy instance under the spawn point.
  std::vector<G67_Enemy*> ActiveEnemies() const {
    // Looks at direct children of the spawn point and skips those without an enemy component.
    // Pooled enemies that are switched off are left out. The spawn pointer is null until BuildLane
    // has run.
    std::vector<G67_Enemy*> out;
    for (engine::Transform* child : lane_.spawn->transform().children()) {
      G67_Enemy* e = child->gameObject().GetComponent<G67_Enemy>();
      if (e && child->gameObject().activeSelf()) out.push_back(e);
    }
    return out;
  }

  // Filled in SetUp and read by SpawnPlayer for the truss layer.
  tmpl::TestCourse course_;
  Lane lane_;
  // The manager points at this member, so it has to stay in place for as long as the manager may
  // draw.
  ScriptedRandom random_;
};

}  // namespace g67::testing
