/*
 * Assembles the scene in which the wallet, rebirth, world, pickups and save component can be
 * tested together. SetUp provides the registry; a test then calls BuildProgress, which makes the
 * lane and player first and afterwards the parts that refer to them and to each other. It runs one
 * frame, keeps the resulting pointers in progress_ and also returns them, so helpers and derived
 * fixtures see the same objects as the test. Two small counters turn popup shows and event raises
 * into numbers a test can compare.
 */
#pragma once
// The 67 lane with the progress parts: the 67 player, the wallet with its
// cash and cup effects, double-reward button and offer popup, the rebirth,
// the world over two maps (map 1 starts at checkpoint 0 and spawns enemies
// at the lane's start, map 2 at checkpoint 1 and a second spawn point),
// the goal trigger at the lane's end, three dollar pickups on the lane and
// the save component. The mini-game registry names the current game "67".

#include <string>
#include <vector>

#include "engine/physics/primitive_colliders.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/popup/base_ui.h"
#include "games/g67/g67_dollar_pickup.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_double_cash_button.h"
#include "games/g67/g67_fly_effect.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_save_data.h"
#include "games/g67/g67_tags.h"
#include "games/g67/g67_tele_to_spawn_pos.h"
#include "games/g67/g67_world.h"
#include "tests/games/g67/g67_fixture.h"

namespace g67::testing {

// The offer popup: counts its shows.
class CountingPopup : public frame::BaseUI {
 public:
  // Show only counts and Hide does nothing, so the number tells how often the offer was requested,
  // not whether it is visible.
  int shows = 0;
  void Init() override {}
  void Show() override { ++shows; }
  void Hide() override {}
};

// Plain pointers that own nothing: the objects live in the runtime, and an entry goes stale when
// its object is destroyed. save stays null unless it was asked for.
struct Progress {
  G67_DollarsManager* wallet = nullptr;
  G67_CashFlyEffect* cash = nullptr;
  G67_CupFlyEffect* cups = nullptr;
  // Only the cash icons are handed out; the cup effect has icons too, but they are not kept here.
  std::vector<engine::GameObject*> cashIcons;
  G67_DoubleCashButton* doubleButton = nullptr;
  engine::Image* doubleFill = nullptr;
  CountingPopup* offer = nullptr;
  G67_Rebirth* rebirth = nullptr;
  G67_World* world = nullptr;
  engine::GameObject* spawn1 = nullptr;
  engine::GameObject* spawn2 = nullptr;
  engine::Button* map1Button = nullptr;
  engine::Button* map2Button = nullptr;
  G67_TeleToSpawnPos* goal = nullptr;
  std::vector<G67_DollarPickup*> pickups;
  G67_SaveData* save = nullptr;
};

class G67ProgressFixture : public G67Fixture {
 protected:
  static constexpr glm::vec3 kMap2Spawn{25.0f, 0.5f, -30.0f};

  void SetUp() override {
    G67Fixture::SetUp();
    // Five entries make index 4 valid; it is the only one given a log name.
    list_.miniGameList.assign(5, frame::MiniGameData{});
    list_.miniGameList[4].gameLogName = "67";
    Build([&] {
      // The registry receives a pointer to list_, not a copy, so the list must outlive the
      // registry.
      Create("Registry").AddComponentWith<frame::MiniGameRegistry>(
          [this](frame::MiniGameRegistry& r) { r.miniGameData = &list_; });
    });
  }

  // The lane, the player and the progress parts; withSave adds the save
  // component (its load runs 1 s later), slappablePlayer the player's slap
  // wiring. The lane's enemy kinds and its wave manager as BuildLane takes them.
  Progress BuildProgress(bool withSave = false, bool slappablePlayer = false,
                         std::vector<G67_EnemyType> enemies = {G67_EnemyType::_67}, bool withManager = false) {
    // Lane and player come before the Build block because the world and the goal below take their
    // checkpoints, lane end and checkpoint manager from them.
    BuildLane(std::move(enemies), withManager);
    player_ = SpawnPlayer(slappablePlayer);
    Progress p;
    Build([&] {
      engine::Canvas& canvas = frame::UiBuild::Canvas("Hud", nullptr, 10);
      // Builds one fly effect: a counter to fly to and three icons under a burst object, inactive
      // from the start. It serves both cash and cups, as the component type is deduced from the
      // pointer passed in. The icon list is optional, and null skips it.
      auto effect = [&](auto& fly, const std::string& name, std::vector<engine::GameObject*>* icons) {
        engine::GameObject& counter = Create(name + "Counter", &canvas.transform());
        engine::GameObject& burst = Create(name + "Burst", &canvas.transform());
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < 3; ++i) {
          engine::GameObject& icon = Create(name + "Icon" + std::to_string(i), &burst.transform());
          icon.SetActive(false);
          made.push_back(&icon);
        }
        if (icons) *icons = made;
        using Effect = std::remove_reference_t<decltype(*fly)>;
        // Effect is the type fly points to, so passing p.cash adds a G67_CashFlyEffect and sets
        // p.cash to it.
        fly = &Create(name + "Effect").AddComponentWith<Effect>([&](Effect& e) {
          e.m_moneyTarget = engine::Ref<engine::GameObject>(&counter);
          for (engine::GameObject* icon : made) e.m_moneyGraphics.emplace_back(icon);
        });
      };
      effect(p.cash, "Cash", &p.cashIcons);
      effect(p.cups, "Cup", nullptr);
      engine::Button& button = frame::UiBuild::Button("DoubleButton", canvas.transform(), frame::UiBuild::kCentre,
                                                      {-300, -300}, {120, 120}, "button_green", "x2 $");
      // This one fill image is given to both the button component and the wallet, so the two work
      // on the same picture.
      p.doubleFill = &frame::UiBuild::Image("DoubleFill", button.transform(), frame::UiBuild::kCentre,
                                            {0, 0}, {120, 120}, "");
      engine::GameObject& mark = Create("DoubleAdsMark", &button.transform());
      p.doubleButton = &button.gameObject().AddComponentWith<G67_DoubleCashButton>([&](G67_DoubleCashButton& b) {
        b._buttonSpeed = engine::Ref<engine::Button>(&button);
        b._imageFill = engine::Ref<engine::Image>(p.doubleFill);
        b._adsImage = engine::Ref<engine::GameObject>(&mark);
      });
      p.offer = &Create("OfferPopup").AddComponent<CountingPopup>();
      // Must follow the effects, the button and the popup: the references are made from the
      // pointers in p, and one taken earlier would hold null.
      p.wallet = &Create("Wallet").AddComponentWith<G67_DollarsManager>([&](G67_DollarsManager& w) {
        w._adsPopup = engine::Ref<frame::BaseUI>(p.offer);
        w._cooldownCash = engine::Ref<G67_DoubleCashButton>(p.doubleButton);
        w._cupUI = engine::Ref<G67_CupFlyEffect>(p.cups);
        w._rewardUI = engine::Ref<G67_CashFlyEffect>(p.cash);
        w._imageFill = engine::Ref<engine::Image>(p.doubleFill);
      });
      engine::GameObject& confetti1 = Create("Confetti1");
      engine::GameObject& confetti2 = Create("Confetti2");
      p.rebirth = &Create("Rebirth").AddComponentWith<G67_Rebirth>([&](G67_Rebirth& r) {
        r._Confetti1 = engine::Ref<engine::GameObject>(&confetti1);
        r._Confetti2 = engine::Ref<engine::GameObject>(&confetti2);
      });
      p.spawn1 = &Create("SpawnPoint1");
      p.spawn1->transform().SetPosition(kLaneStart);
      p.spawn2 = &Create("SpawnPoint2");
      p.spawn2->transform().SetPosition(kMap2Spawn);
      p.map1Button = &frame::UiBuild::Button("Map1Button", canvas.transform(), frame::UiBuild::kCentre, {-100, 0},
                                             {160, 80}, "button_green", "Map 1");
      p.map2Button = &frame::UiBuild::Button("Map2Button", canvas.transform(), frame::UiBuild::kCentre, {100, 0},
                                             {160, 80}, "button_green", "Map 2");
      p.world = &Create("World").AddComponentWith<G67_World>([&](G67_World& w) {
        // List order is map order: the first entry is map 1's spawn point, the second map 2's.
        w._listPosEnemySpawn = {engine::Ref<engine::GameObject>(p.spawn1), engine::Ref<engine::GameObject>(p.spawn2)};
        w._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(player_.checkpoints);
        w._buttonmap1 = engine::Ref<engine::Button>(p.map1Button);
        w._buttonmap2 = engine::Ref<engine::Button>(p.map2Button);
        // Each map is a pair of start and end. The two differ in their first checkpoint and share
        // the lane's despawn object as their end.
        w.map1 = {engine::Ref<engine::GameObject>(lane_.checkpoints[0]), engine::Ref<engine::GameObject>(lane_.despawn)};
        w.map2 = {engine::Ref<engine::GameObject>(lane_.checkpoints[1]), engine::Ref<engine::GameObject>(lane_.despawn)};
      });
      engine::GameObject& goal = Create("Goal");
      // The trigger is 2 deep and centred 4 before the lane's end, so it covers the stretch from 5
      // to 3 before it, across 3 to either side.
      goal.transform().SetPosition(kLaneStart + glm::vec3(0.0f, 0.5f, kLaneLength - 4.0f));
      goal.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetSize({6.0f, 4.0f, 2.0f});
        c.SetTrigger(true);
      });
      p.goal = &goal.AddComponentWith<G67_TeleToSpawnPos>([&](G67_TeleToSpawnPos& g) {
        g._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(player_.checkpoints);
        g.currentSpawnPos = 0;
      });
      for (int i = 0; i < 3; ++i) {
        engine::GameObject& pickup = Create("Pickup" + std::to_string(i));
        // The pickups stand 12, 24 and 36 along the lane and 3 to the side. Their boxes reach from
        // 2.5 to 3.5 sideways, off the centre line.
        pickup.transform().SetPosition(kLaneStart + glm::vec3(3.0f, 0.5f, 12.0f + 12.0f * i));
        pickup.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
          c.SetSize({1.0f, 1.0f, 1.0f});
          c.SetTrigger(true);
        });
        // Added before G67_DollarPickup, so the renderer is already on the object when that
        // component arrives.
        pickup.AddComponent<engine::SpriteRenderer>();
        engine::GameObject& sparkle = Create("Sparkle", &pickup.transform());
        p.pickups.push_back(&pickup.AddComponentWith<G67_DollarPickup>(
            [&](G67_DollarPickup& d) { d.partical = engine::Ref<engine::GameObject>(&sparkle); }));
      }
      // Comes last, when the wallet and the rebirth whose values it loads and saves already exist.
      if (withSave) p.save = &Create("Save").AddComponent<G67_SaveData>();
    });
    // Lets the new components run one frame before the caller uses them. Times counted in a test
    // start after this frame.
    Frames(1);
    progress_ = p;
    return p;
  }

  // A racing bot of the lane (tag "Bot") at a point.
  tmpl::TemplateCharacter SpawnBot(const glm::vec3& position) {
    // Interpolation and visuals are off, since the tests need only the body and its movement; the
    // truss layer is the course's own.
    tmpl::TemplateCharacterOptions options;
    options.name = "Bot1";
    options.player = false;
    options.position = position;
    options.trussLayer = course_.trussLayer;
    options.interpolate = false;
    options.visible = false;
    options.parkour = true;
    tmpl::TemplateCharacter bot = tmpl::SpawnTemplateCharacter(runtime(), options);
    // Put on after the spawn: the options above say only that this is not the player, while the
    // tag is what marks it as a bot.
    bot.object->SetTag(std::string(kBotTag));
    return bot;
  }

  // For handing to a trigger handler directly. The player must have been built, as the result is
  // dereferenced.
  engine::Collider& PlayerCollider() const { return *player_.character.object->GetComponent<engine::Collider>(); }
  glm::vec3 PlayerPosition() const { return player_.character.object->transform().position(); }

  // Busy top lines' texts.
  std::vector<std::string> TopTexts() const {
    std::vector<std::string> out;
    for (engine::Text* t : lane_.top) {
      // Free lines are left out, so a position in the result is not always a slot: with only the
      // second line busy, its text comes first.
      if (t->gameObject().activeSelf()) out.push_back(t->text());
    }
    return out;
  }
  // Takes the slot number, not a position in TopTexts, and also reads a line that is not showing.
  engine::Color TopColor(std::size_t i) const { return lane_.top[i]->color(); }

  Player player_;
  Progress progress_;
};

// Counts the raises of one event while it lives.
class RaiseCount {
 public:
  // The callback holds this object's address, so the count belongs to the object where it was
  // built.
  explicit RaiseCount(engine::Event<>& event) : connection_(event.Connect([this] { ++count_; })) {}
  int operator()() const { return count_; }

 private:
  // Declared before the connection on purpose: it is set to 0 before a raise can arrive, and on
  // destruction the connection is cut first.
  int count_ = 0;
  engine::ScopedConnection connection_;
};

}  // namespace g67::testing
