/*
 * Builds the climb mini-game's scene in code from the level data and publishes pointers to its
 * main parts in g_last. BuildScene works in stages because later parts take references to earlier
 * ones: layers and map list, progress, the player and its camera, the screens with the climb
 * states and money parts, then maps, stands, cup and bots, and last the map controller. Tower data
 * flows through BuildMap into maps.m_locations, which the controller and the popup then share. A
 * registered scene load and a direct BuildClimbScene call both end in the same BuildScene.
 */
#include "idle/climb/climb_scene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "frame/constants/game_constants.h"
#include "frame/util/routine_host.h"
#include "gameplay/sound/character_move_sounds.h"
#include "idle/climb/auto_climb_button.h"
#include "idle/climb/caj_bot_ai.h"
#include "idle/climb/caj_state_machine_initializer.h"
#include "idle/climb/cam_fov_swapper.h"
#include "idle/climb/climb_cup.h"
#include "idle/climb/climb_fall_effects.h"
#include "idle/climb/climb_map_controller.h"
#include "idle/climb/climb_money_hooks.h"
#include "idle/climb/climb_scene_build.h"
#include "idle/climb/climb_scene_parts.h"
#include "idle/climb/climb_trace.h"
#include "idle/climb/cup_reset_on_landing.h"
#include "idle/climb/map_data.h"
#include "idle/climb/teleport_popup.h"
#include "idle/economy/landing_money_collector.h"
#include "idle/looks/bot_pet_assigner.h"
#include "idle/looks/bot_pet_display.h"
#include "idle/looks/pet_assigner.h"
#include "idle/looks/pet_model.h"
#include "idle/looks/player_pet_followers.h"
#include "idle/progress/idle_assets.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/rewards/not_enough_currency_handler.h"
#include "idle/unlock/pet_zone_manager.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/unlock/stand_look.h"
#include "idle/unlock/wing_zone_manager.h"
#include "idle/zones/egg_zone.h"
#include "idle/zones/egg_zone_manager.h"
#include "idle/zones/event_zone.h"
#include "idle/zones/pet_unlock_zone.h"
#include "idle/zones/skin_unlock_zone.h"
#include "idle/zones/sphere_marker.h"
#include "idle/zones/teleport_zone.h"
#include "idle/zones/wing_unlock_zone.h"
#include "template/course/course_camera.h"
#include "template/course/test_course.h"

namespace idle {
namespace {

using climb_parts::Pad;
using climb_parts::Paint;
using climb_parts::Shape;
using climb_parts::Sign;
using engine::PrimitiveType;
using engine::Vec3;

// Where the stands wait until a map places them.
constexpr float kStandStoreZ = -200.0f;
constexpr float kHeightMarkEvery = 100.0f;
constexpr int kPetsPerCharacter = 3;
// Measured inwards from the face on which the height marks sit. For a tower at x 0 and 10 wide the
// face is 5.05, so the cup's centre lies at 3.45; its 2.5 wide trigger then spans 2.2 to 4.7 and
// stays within the tower's edge at 5.
constexpr float kCupFromFace = 1.6f;

// Written at the end of BuildScene and cleared at the start of a registered load. Its pointers
// lead into the scene built last, so they are of use only while that scene lives.
ClimbScene g_last;

// The scene's map list, kept for the scene's lifetime (the controller and
// the popup point into it).
class MapDataHolder : public engine::Component {
 public:
  MapData_SO data;
};

// Three pet models on a character, each at its follow point.
std::vector<engine::Ref<PetModel>> PetModels(engine::Runtime& runtime, engine::Transform& owner,
                                             std::vector<engine::Ref<engine::GameObject>>& points) {
  // The models are returned and the points are appended to the caller's list in the same order, so
  // entry i of one belongs to entry i of the other. Pass an empty list, or the indices no longer
  // match.
  std::vector<engine::Ref<PetModel>> models;
  for (int i = 0; i < kPetsPerCharacter; ++i) {
    engine::GameObject& point = runtime.CreateGameObject(fmt::format("PetPoint{}", i), &owner);
    point.transform().SetLocalPosition({-1.2f + 1.2f * static_cast<float>(i), 1.6f, -1.4f});
    points.emplace_back(&point);
    engine::GameObject& pet = runtime.CreateGameObject(fmt::format("Pet{}", i), &point.transform());
    pet.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    auto& filter = pet.AddComponent<engine::MeshFilter>();
    auto& renderer = pet.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::Mesh::Primitive(PrimitiveType::Sphere));
    // The filter and renderer are added first because PetModel is handed references to both.
    models.emplace_back(&pet.AddComponentWith<PetModel>([&](PetModel& m) {
      m.m_renderer = engine::Ref<engine::MeshRenderer>(&renderer);
      m.m_filter = engine::Ref<engine::MeshFilter>(&filter);
    }));
  }
  return models;
}

// An unlock stand with its item on a small box and its name above.
template <typename T>
T& Stand(engine::Runtime& runtime, const std::string& name, engine::Transform& parent, float x,
         const std::shared_ptr<engine::Material>& pedestal, const std::string& prefix) {
  // The pad gets an empty label, as the name sign is made separately once the zone exists and its
  // transform can carry it. The sign starts out showing the bare prefix, such as "Pet: ".
  T& zone = Pad<T>(runtime, name, &parent, {x, 0.0f, kStandStoreZ}, pedestal, "",
                   [&](T& z) { AddStandItem(runtime, z); });
  AddStandName(zone, Sign(runtime, zone.transform(), prefix, {0.0f, 2.4f, 0.0f}, engine::Color::White()), prefix);
  return zone;
}

// Makes a root with count stands under it, 4 apart along x (0, 4, 8 and so on), and returns the
// root so that the caller can put the matching zone manager on it. A count of 0 gives an empty
// row.
template <typename T>
engine::GameObject& StandRow(engine::Runtime& runtime, engine::Transform& parent, const std::string& name,
                             int count, const engine::Color& colour, const std::string& prefix) {
  engine::GameObject& root = runtime.CreateGameObject(name, &parent);
  const auto paint = Paint("Climb" + name, colour);
  for (int i = 0; i < count; ++i) {
    Stand<T>(runtime, fmt::format("{}{}", name, i), root.transform(), 4.0f * static_cast<float>(i), paint, prefix);
  }
  return root;
}

// Turns a list of positions into child transforms in the same order; an empty list gives an empty
// result. The order matters to the layout, where point i is meant for stand i. Positions are set
// in world space, not relative to the parent.
std::vector<engine::Transform*> Points(engine::Runtime& runtime, engine::Transform& parent,
                                       const std::string& name, const std::vector<Vec3>& at) {
  std::vector<engine::Transform*> points;
  for (std::size_t i = 0; i < at.size(); ++i) {
    engine::GameObject& p = runtime.CreateGameObject(fmt::format("{}Point{}", name, i), &parent);
    p.transform().SetPosition(at[i]);
    points.push_back(&p.transform());
  }
  return points;
}

// One tower's map root: ground, truss tower with its height marks and the
// bots' climb trigger, the cup point on top, the teleport and shop pads and
// the layout of the stands. Left inactive; the map controller shows it.
void BuildMap(engine::Runtime& runtime, const ClimbTowerData& tower, int index, TeleportLocation& location,
              const climb_build::Screens& screens) {
  engine::GameObject& root = runtime.CreateGameObject(fmt::format("Map{}", index));
  engine::Transform& r = root.transform();
  // The plate is 0.1 thick and centred at -0.05, so its top lies at y 0, level with the top of the
  // shared ground collider. Material names that carry the map index go with colours that differ
  // from tower to tower.
  Shape(runtime, "Ground", &r, PrimitiveType::Cube, {0.0f, -0.05f, 0.0f}, {90.0f, 0.1f, 90.0f},
        Paint(fmt::format("ClimbGround{}", index), tower.groundColour));

  engine::GameObject& truss = runtime.CreateGameObject("Tower", &r);
  // The cube is placed by its centre, so half the height is added: with the base at 0 and a height
  // of 300 the centre is 150 and the tower spans 0 to 300. The footprint is two-dimensional, and
  // its y is the depth along z. The marks, signs and trigger hang from the map root instead, since
  // this object's scale would stretch its children.
  truss.transform().SetPosition({tower.position.x, tower.position.y + tower.height * 0.5f, tower.position.z});
  truss.transform().SetLocalScale({tower.footprint.x, tower.height, tower.footprint.y});
  truss.SetLayer(kClimbTrussLayer);
  auto& box = truss.AddComponent<engine::BoxCollider>();
  auto& towerLook = truss.AddComponent<engine::MeshRenderer>();
  towerLook.SetMesh(engine::Mesh::Primitive(PrimitiveType::Cube));
  towerLook.SetSharedMaterial(Paint(fmt::format("ClimbTower{}", index), tower.colour));

  // Height marks on the face the player walks into (+x), every 100 m.
  engine::GameObject& marks = runtime.CreateGameObject("HeightMarks", &r);
  const auto markPaint = Paint("ClimbHeightMark", engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  // The extra 0.05 is half a mark's thickness, so the marks rest on the wall with their backs
  // against it. For a tower at x 0 and 10 wide, face is 5.05 and a mark spans 5.0 to 5.1.
  const float face = tower.position.x + tower.footprint.x * 0.5f + 0.05f;
  // The bound is strict, so no mark is drawn at the very top: a 300 m tower gets marks at 100 and
  // 200. A tower of 100 m or less gets none.
  for (float h = kHeightMarkEvery; h < tower.height; h += kHeightMarkEvery) {
    Shape(runtime, "Mark", &marks.transform(), PrimitiveType::Cube, {face, h, tower.position.z},
          {0.1f, 0.3f, tower.footprint.y}, markPaint);
    engine::GameObject& at = runtime.CreateGameObject("MarkLabel", &marks.transform());
    at.transform().SetPosition({face + 0.1f, h + 0.6f, tower.position.z});
    Sign(runtime, at.transform(), fmt::format("{} m", static_cast<int>(h)), Vec3(0.0f),
         engine::Color{1.0f, 1.0f, 0.6f, 1.0f}, 0.2f);
  }
  engine::GameObject& nameSign = runtime.CreateGameObject("TowerName", &r);
  nameSign.transform().SetPosition({face + 0.2f, 5.0f, tower.position.z});
  Sign(runtime, nameSign.transform(), tower.name + " - walk in, push up to climb", Vec3(0.0f),
       engine::Color::White(), 0.25f);

  // The bots' climb trigger around the tower's foot (only bots touch it).
  engine::GameObject& trigger = runtime.CreateGameObject("ClimbTrigger", &r);
  trigger.SetLayer(kClimbTriggerLayer);
  trigger.transform().SetPosition({tower.position.x, tower.position.y + 1.5f, tower.position.z});
  trigger.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
    // The box reaches 1.5 beyond the footprint on each side, so a bot sets it off before it
    // reaches the wall. For a 10 by 10 tower it is 13 by 13, and with its centre 1.5 above the
    // base it covers the lowest 3 m.
    b.SetSize({tower.footprint.x + 3.0f, 3.0f, tower.footprint.y + 3.0f});
    b.SetTrigger(true);
    b.SetTriggerMask(engine::LayerBit(kClimbBotLayer));
  });
  trigger.AddComponentWith<TowerClimbTrigger>(
      [&](TowerClimbTrigger& t) { t.m_tower = engine::Ref<engine::BoxCollider>(&box); });

  // The cup stands on the top, near the face the player climbs, so that
  // stepping off the climb walks into it.
  engine::GameObject& cupPoint = runtime.CreateGameObject("CupPoint", &r);
  // The point is 1 above the tower's top, which is half the cup trigger's height of 2, so a cup
  // centred here has its box standing on the top surface.
  cupPoint.transform().SetPosition({face - kCupFromFace, tower.position.y + tower.height + 1.0f, tower.position.z});

  engine::GameObject& layoutObject = runtime.CreateGameObject("Layout", &r);
  auto& layout = layoutObject.AddComponent<MapLayout>();
  engine::Transform& l = layoutObject.transform();
  // The controller matches points to stands by index. Two egg stands and level.stands of the pet,
  // wing and skin stands are built, so these lists need at least that many entries for each tower;
  // otherwise the controller logs an error and leaves the remaining stands unplaced.
  layout.m_eggPos = Points(runtime, l, "Egg", tower.eggPos);
  layout.m_petPos = Points(runtime, l, "Pet", tower.petPos);
  layout.m_wingPos = Points(runtime, l, "Wing", tower.wingPos);
  layout.m_skinPos = Points(runtime, l, "Skin", tower.skinPos);
  layout.m_shopPos = Points(runtime, l, "Shop", tower.shopPos);
  // Points takes a list, so the single portal position is wrapped in one; front() is therefore
  // valid here.
  layout.m_portalPos = Points(runtime, l, "Portal", {tower.portalPos}).front();
  layout.m_petIds = tower.petIds;
  layout.m_wingsIds = tower.wingIds;
  layout.m_skinIds = tower.skinIds;

  Pad<TeleportZone>(runtime, "TeleportZone", &r, tower.portalPos,
                    Paint("ClimbTeleportPad", engine::Color{0.25f, 0.45f, 1.0f, 1.0f}), "Teleport",
                    [&](TeleportZone& z) {
                      z.m_teleportPopup = engine::Ref<frame::BasePopup>(
                          screens.teleport);
                    });
  const auto shopPaint = Paint("ClimbShopPad", engine::Color{0.95f, 0.5f, 0.8f, 1.0f});
  for (std::size_t i = 0; i < layout.m_shopPos.size(); ++i) {
    // The Ref is captured by value because this local ends with the loop pass while the
    // subscription stays on the zone. It is resolved again at each event, and an empty one does
    // nothing.
    const engine::Ref<frame::BasePopup> shop(screens.skinShop);
    Pad<EventZone>(runtime, fmt::format("ShopZone{}", i), &r, layout.m_shopPos[i]->position(), shopPaint,
                   "Skin shop", [&](EventZone& z) {
                     z.m_event.Subscribe([shop] {
                       if (frame::BasePopup* p = shop.Get()) p->Show();
                     });
                   });
  }

  location.m_locationName = tower.name;
  location.m_name = tower.name;
  location.m_cupsRequired = tower.cupsRequired;
  // The location is a view onto this map: root, cup point and layout are objects under the root
  // created above, so the location can be used only while that root exists.
  location.root = engine::Ref<engine::GameObject>(&root);
  location.m_isUnlocked = tower.unlocked;
  location.m_climbMultiplier = tower.climbMultiplier;
  location.m_moneyMultiplier = tower.moneyMultiplier;
  location.m_cupMultiplier = tower.cupMultiplier;
  location.m_eggsData = LoadEggsData(tower.eggs);
  location.m_cupPos = &cupPoint.transform();
  location.m_posHolder = engine::Ref<MapLayout>(&layout);
  location.m_towerSprite = tower.towerSprite;
  location.m_teleportSprite = tower.teleportSprite;
  root.SetActive(false);
}

void SetUpLayers(engine::Runtime& runtime) {
  engine::PhysicsLayers& layers = engine::PhysicsWorld::Of(runtime).layers();
  layers.SetName(kClimbBotLayer, "ClimbBot");
  layers.SetName(kClimbTriggerLayer, "ClimbTrigger");
  // A bot's collider meets the climb triggers and nothing else.
  for (int layer = 0; layer < engine::kLayerCount; ++layer) {
    // Both outcomes are written for the whole row of the matrix, so earlier settings for the bot
    // layer are replaced. Bots do not collide with one another either, and pass through each other
    // as well as the player.
    layers.SetCollision(kClimbBotLayer, layer, layer == kClimbTriggerLayer);
  }
}

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const ClimbLevelData& level = LoadClimbLevel();
  const IdleAssets assets = LoadIdleAssets(kClimbAssets);
  ClimbScene out;
  SetUpLayers(runtime);

  engine::GameObject& holder = runtime.CreateGameObject("ClimbMaps");
  MapData_SO& maps = holder.AddComponent<MapDataHolder>().data;
  // Sized once, before any entry is filled or pointed at. BuildMap fills the entries by reference
  // and the controller keeps a pointer to the current one, so growing the list later could move
  // the entries and leave that pointer dangling.
  maps.m_locations.resize(level.towers.size());
  out.mapData = &maps;

  engine::GameObject& ground = runtime.CreateGameObject("GroundCollider");
  // One collider serves the whole scene and lies outside the map roots, so the player keeps a
  // floor while maps are hidden and shown. It is 1 high and centred at -0.5, which puts its top at
  // y 0.
  ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground.transform().SetLocalScale({600.0f, 1.0f, 600.0f});
  ground.AddComponent<engine::BoxCollider>();

  runtime.Build([&] {
    // An existing host is reused, so a repeated load does not add a second one.
    if (!frame::RoutineHost::Instance()) {
      runtime.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
    }
    runtime.CreateGameObject("IdleProgress").AddComponentWith<IdleProgressManager>(
        [&](IdleProgressManager& m) { ApplyIdleAssets(m, assets); });
  });

  engine::GameObject& mainCamera = tmpl::BuildCourseMainCamera(runtime);
  tmpl::TemplateCharacterOptions options;
  options.position = level.playerStart;
  options.camera = &mainCamera;
  // With the template's own wiring off, the CAJ_StateMachineInitializer below is given the state
  // controller and the states to connect.
  options.standardWiring = false;
  // This option takes a bit mask, whereas SetLayer on the tower takes the plain layer index; the
  // two must name the same layer for the tower to count as a truss.
  options.trussLayer = engine::LayerBit(kClimbTrussLayer);
  const tmpl::TemplateCharacter player = tmpl::SpawnTemplateCharacter(runtime, options);
  player.object->SetLayer(tmpl::kCharacterLayer);
  player.object->SetTag(std::string(frame::GameConstants::PlayerTag));
  engine::VirtualCamera& follow = tmpl::BuildCourseFollowCamera(runtime, *player.object);
  out.player = player.motor;

  climb_build::Screens screens;
  runtime.Build([&] {
    // The screens come first in this block because the components below take references to the
    // button, the wallet, the coin effect and the inventory.
    screens = climb_build::BuildScreens(runtime, level, maps, player);
    engine::GameObject& p = *player.object;
    StaminaClimbState& climb = p.AddComponentWith<StaminaClimbState>([&](StaminaClimbState& s) {
      // Base and current speed start out equal. The map's climb multiplier arrives later, when the
      // map controller loads a map and resets the player.
      s.m_baseClimbSpeed = level.climbSpeed;
      s.m_climbSpeed = level.climbSpeed;
      s.m_maxStamina = level.maxStamina;
    });
    ClimbJumpState& jump = p.AddComponent<ClimbJumpState>();
    ClimbFallState& fall = p.AddComponent<ClimbFallState>();
    // The climb, jump and fall states are created before this component because it stores
    // references to them; CupResetOnLanding later reaches the fall state through it too.
    CAJ_StateMachineInitializer& initer =
        p.AddComponentWith<CAJ_StateMachineInitializer>([&](CAJ_StateMachineInitializer& i) {
          i.StateController = engine::Ref<tmpl::CharacterStateController>(player.controller);
          i.m_normalMovement = engine::Ref<tmpl::CharacterState>(player.normal);
          i.m_trussClimbing = engine::Ref<StaminaClimbState>(&climb);
          i.m_climbFall = engine::Ref<ClimbFallState>(&fall);
          i.m_climbJump = engine::Ref<ClimbJumpState>(&jump);
        });
    (void)jump;
    out.climb = &climb;
    out.initer = &initer;
    p.AddComponentWith<AutoClimbButtonLink>([&](AutoClimbButtonLink& l) {
      l.m_button = engine::Ref<AutoClimbButton>(screens.autoClimb);
      l.m_autoState = engine::Ref<StaminaClimbState>(&climb);
    });
    p.AddComponentWith<ClimbFallSounds>(
        [&](ClimbFallSounds& s) { s.m_fallState = engine::Ref<ClimbFallState>(&fall); });
    p.AddComponentWith<gameplay::CharacterMoveSounds>([&](gameplay::CharacterMoveSounds& s) {
      s.m_motor = engine::Ref<engine::CharacterMotor>(player.motor);
      s.m_movement = engine::Ref<tmpl::NormalMovementState>(player.normal);
    });
    p.AddComponentWith<CamFOVSwapper>([&](CamFOVSwapper& c) {
      c.m_climbState = engine::Ref<StaminaClimbState>(&climb);
      c.m_cam = engine::Ref<engine::VirtualCamera>(&follow);
      c.m_newFOV = 14.0f;
    });
    // The trace reads the potential before the landing hook banks it.
    engine::GameObject& wallet = screens.coins->gameObject();
    wallet.AddComponentWith<ClimbTraceLines>([&](ClimbTraceLines& t) {
      t.m_climbState = engine::Ref<StaminaClimbState>(&climb);
      t.m_stateIniter = engine::Ref<CAJ_StateMachineInitializer>(&initer);
      t.m_wallet = engine::Ref<HeightMoneyController>(screens.coins);
    });
    // This must sit on the wallet's own object: its Awake looks for the HeightMoneyController
    // there and, without one, logs an error and connects nothing.
    wallet.AddComponentWith<CAJ_HeightMoneyClimbAddon>(
        [&](CAJ_HeightMoneyClimbAddon& a) { a.m_climbState = engine::Ref<StaminaClimbState>(&climb); });
    engine::GameObject& landing = runtime.CreateGameObject("LandingMoney", &p.transform());
    // The collector goes on before the landing hook, whose Awake looks for it on the same object
    // and connects nothing when it is absent.
    landing.AddComponentWith<LandingMoneyCollector>([&](LandingMoneyCollector& c) {
      c.m_animator = engine::Ref<frame::MoneyFlyEffect>(screens.coinFly);
    });
    landing.AddComponentWith<CAJ_LandingMoneyHook>(
        [&](CAJ_LandingMoneyHook& h) { h.m_stateIniter = engine::Ref<CAJ_StateMachineInitializer>(&initer); });

    // The player's pets follow it.
    std::vector<engine::Ref<engine::GameObject>> points;
    std::vector<engine::Ref<PetModel>> models = PetModels(runtime, p.transform(), points);
    p.AddComponentWith<PetAssigner>([&](PetAssigner& a) { a.m_renderer = models; });
    screens.inventory->m_petAssigner = engine::Ref<PetAssigner>(p.GetComponent<PetAssigner>());
    p.AddComponentWith<PlayerPetFollowers>([&](PlayerPetFollowers& f) {
      for (const auto& m : models) f.m_currentPets.emplace_back(&m->gameObject());
      // The idle and the rotate points are the same three objects, so both lists give a pet the
      // same place.
      f.m_idlePoints = points;
      f.m_rotatePoints = points;
      f.m_motor = engine::Ref<engine::CharacterMotor>(player.motor);
    });
  });
  out.coins = screens.coins;
  out.inventory = screens.inventory;
  out.hatch = screens.hatch;
  out.teleport = screens.teleport;
  out.autoClimb = screens.autoClimb;

  // These stay outside the block because this stage creates the objects and the next one hands
  // them to the map controller.
  EggZoneManager* eggs = nullptr;
  PetZoneManager* pets = nullptr;
  WingZoneManager* wings = nullptr;
  SkinZoneManager* skins = nullptr;
  SphereMarker* spawn = nullptr;
  BotPetAssigner* botPets = nullptr;
  runtime.Build([&] {
    for (std::size_t i = 0; i < level.towers.size(); ++i) {
      // A tower's place in the level list is also its map index: tower 0 becomes "Map0" and
      // m_locations[0], so reordering the towers renumbers the maps in the controller's trace.
      BuildMap(runtime, level.towers[i], static_cast<int>(i), maps.m_locations[i], screens);
    }
    // This is the common parent of the four stand rows. The map controller collects the
    // IResettable components under the wing manager's parent, which is this object, so a row
    // created elsewhere would miss ResetInit on a map load.
    engine::GameObject& zones = runtime.CreateGameObject("Zones");
    engine::Transform& z = zones.transform();
    engine::GameObject& eggRow = runtime.CreateGameObject("EggStands", &z);
    const auto eggPaint = Paint("ClimbEggStand", engine::Color{1.0f, 0.9f, 0.2f, 1.0f});
    for (int i = 0; i < 2; ++i) {
      // Object names count from 0 and the visible labels from 1, so "EggStand0" reads "Egg 1 -
      // hatch pets". The pads wait at z -210, ten behind the other stands.
      Pad<EggZone>(runtime, fmt::format("EggStand{}", i), &eggRow.transform(),
                   {4.0f * static_cast<float>(i), 0.0f, kStandStoreZ - 10.0f}, eggPaint,
                   fmt::format("Egg {} - hatch pets", i + 1),
                   [&](EggZone& e) { e.m_hatchPopup = engine::Ref<HatchEggPopup>(screens.hatch); });
    }
    const SO_EggLooks* eggLooks = engine::DataAssets::Load<SO_EggLooks>(kEggLooksPath);
    eggs = &eggRow.AddComponentWith<EggZoneManager>([&](EggZoneManager& m) {
      m.m_hatchPopup = engine::Ref<HatchEggPopup>(screens.hatch);
      // When the looks asset cannot be loaded, the manager simply keeps its default list.
      if (eggLooks) m.m_eggMMList = MeshInfosOf(*eggLooks);
    });
    engine::GameObject& petRow =
        StandRow<PetUnlockZone>(runtime, z, "PetStands", level.stands, engine::Color{1.0f, 0.6f, 0.2f, 1.0f}, "Pet: ");
    pets = &petRow.AddComponentWith<PetZoneManager>(
        [&](PetZoneManager& m) { m.m_petPopup = engine::Ref<UnlockPetPopup>(screens.petPopup); });
    engine::GameObject& skinRow = StandRow<SkinUnlockZone>(runtime, z, "SkinStands", level.stands,
                                                           engine::Color{0.7f, 0.4f, 1.0f, 1.0f}, "Skin: ");
    skins = &skinRow.AddComponentWith<SkinZoneManager>(
        [&](SkinZoneManager& m) { m.m_skinPopup = engine::Ref<UnlockSkinPopup>(screens.skinPopup); });
    skins->SetSkinController(&IdleProgressManager::CubraSkinController);
    engine::GameObject& wingRow = StandRow<WingUnlockZone>(runtime, z, "WingStands", level.stands,
                                                           engine::Color{0.3f, 0.9f, 1.0f, 1.0f}, "Wings: ");
    wings = &wingRow.AddComponentWith<WingZoneManager>(
        [&](WingZoneManager& m) { m.m_wingPopup = engine::Ref<UnlockWingPopup>(screens.wingPopup); });

    // The cup: a gold trigger that the maps move to their tower's top.
    engine::GameObject& cupObject = runtime.CreateGameObject("Cup");
    cupObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.SetSize({2.5f, 2.0f, 2.5f});
      b.SetTrigger(true);
    });
    auto& cupLook = cupObject.AddComponent<engine::MeshRenderer>();
    cupLook.SetMesh(engine::Mesh::Primitive(PrimitiveType::Cylinder));
    cupLook.SetSharedMaterial(Paint("ClimbCup", engine::Color{1.0f, 0.8f, 0.1f, 1.0f}));
    engine::GameObject& glow = runtime.CreateGameObject("CupLabel", &cupObject.transform());
    Sign(runtime, glow.transform(), "CUP", {0.0f, 1.6f, 0.0f}, engine::Color{1.0f, 0.9f, 0.2f, 1.0f}, 0.25f);
    out.cup = &cupObject.AddComponentWith<ClimbCup>(
        [&](ClimbCup& c) { c.m_cupAnimator = engine::Ref<frame::MoneyFlyEffect>(screens.cupFly); });
    // The fall state was a local of an earlier block, so it is fetched through the initializer
    // that was given it.
    cupObject.AddComponentWith<CupResetOnLanding>(
        [&](CupResetOnLanding& r) { r.m_fallState = engine::Ref<ClimbFallState>(out.initer->m_climbFall); });

    // The bots, in two wander zones around the tower's foot.
    engine::GameObject& spawnObject = runtime.CreateGameObject("BotSpawn");
    spawnObject.transform().SetPosition(level.botSpawn);
    spawn = &spawnObject.AddComponentWith<SphereMarker>([&](SphereMarker& s) { s.Radius = level.botSpawnRadius; });
    std::vector<SphereMarker*> wanderZones;
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& zone = runtime.CreateGameObject(fmt::format("BotWanderZone{}", i));
      // The centres lie 5 to either side of the spawn point along z, 10 apart, so the two zones
      // overlap once the wander radius exceeds 5.
      zone.transform().SetPosition(level.botSpawn + Vec3(0.0f, 0.0f, i == 0 ? -5.0f : 5.0f));
      wanderZones.push_back(&zone.AddComponentWith<SphereMarker>([&](SphereMarker& s) { s.Radius = level.botWanderRadius; }));
    }
    engine::GameObject& botRoot = runtime.CreateGameObject("Bots");
    const auto botPaint = Paint("ClimbBot", engine::Color{0.3f, 0.5f, 1.0f, 1.0f});
    for (int i = 0; i < level.bots; ++i) {
      engine::GameObject& bot = runtime.CreateGameObject(fmt::format("Bot{}", i + 1), &botRoot.transform());
      bot.SetLayer(kClimbBotLayer);
      const Vec3 r = engine::Random::InsideUnitSphere();
      // Dropping the sphere's y keeps the bot at the spawn height and still within the radius:
      // with r (0.5, 0.8, 0.1) and a radius of 10 it starts 5 along x and 1 along z from the
      // centre.
      bot.transform().SetPosition(level.botSpawn + Vec3(r.x, 0.0f, r.z) * level.botSpawnRadius);
      Shape(runtime, "Body", &bot.transform(), PrimitiveType::Capsule, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, botPaint);
      Sign(runtime, bot.transform(), bot.name(), {0.0f, 2.6f, 0.0f}, engine::Color{0.8f, 0.9f, 1.0f, 1.0f});
      bot.AddComponentWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
        c.SetRadius(0.5f);
        c.SetHeight(2.0f);
        // The capsule is 2 high and its centre is raised by 1, so it spans 0 to 2 and the bot's
        // transform marks its feet, as it does for the visible body.
        c.SetCenter({0.0f, 1.0f, 0.0f});
      });
      // Kinematic, so gravity does not pull the bot down; its layer does not meet the ground,
      // which therefore could not hold it up.
      bot.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
      std::vector<engine::Ref<engine::GameObject>> points;
      std::vector<engine::Ref<PetModel>> models = PetModels(runtime, bot.transform(), points);
      auto& display = bot.AddComponentWith<BotPetDisplay>([&](BotPetDisplay& d) {
        d.m_ren = models;
        d.m_idlePos = points;
        d.m_rotPos = points;
      });
      out.bots.push_back(&bot.AddComponentWith<CAJ_BotAI>([&](CAJ_BotAI& b) {
        b.m_moveSpeed = level.botMoveSpeed;
        b.m_baseClimbSpeed = level.botClimbSpeed;
        b.m_climbSpeed = level.botClimbSpeed;
        // The bots take the two zones in turn: bot indices 0 and 2 share the first zone, 1 and 3
        // the second.
        b.m_wanderSphere = engine::Ref<SphereMarker>(wanderZones[static_cast<std::size_t>(i) % wanderZones.size()]);
        b.m_petDisplay = engine::Ref<BotPetDisplay>(&display);
      }));
    }
    botPets = &botRoot.AddComponent<BotPetAssigner>();
  });

  // The map controller finds the bots and the resettable components when it is created, so this
  // stage must follow the one that makes them. A bot added later would not be in its m_ais list.
  runtime.Build([&] {
    // The race bar is built with the first tower's height; front() requires that the level lists
    // at least one tower.
    climb_build::BuildRaceBar(runtime, *screens.hud, level.towers.front().height);
    out.maps = &runtime.CreateGameObject("ClimbMapController").AddComponentWith<ClimbMapController>(
        [&](ClimbMapController& c) {
          c.m_player = engine::Ref<engine::CharacterMotor>(player.motor);
          c.m_sphereVis = engine::Ref<SphereMarker>(spawn);
          // A separate object holds the start position, so it stays put while the player moves and
          // ResetPlayer can return to it.
          engine::GameObject& start = runtime.CreateGameObject("PlayerStart");
          start.transform().SetPosition(level.playerStart);
          c.m_playerResetPos = &start.transform();
          c.m_mapData = &maps;
          c.m_eggManager = engine::Ref<EggZoneManager>(eggs);
          c.m_wingsManager = engine::Ref<WingZoneManager>(wings);
          c.m_petManager = engine::Ref<PetZoneManager>(pets);
          c.m_skinManager = engine::Ref<SkinZoneManager>(skins);
          c.m_cup = engine::Ref<ClimbCup>(out.cup);
          c.m_moneyController = engine::Ref<HeightMoneyController>(screens.coins);
          c.m_petSetter = engine::Ref<BotPetAssigner>(botPets);
          c.m_cam = engine::Ref<engine::VirtualCamera>(&follow);
        });
    // The popup was built two stages earlier, before the controller existed, so this link is
    // closed here. The popup's Init starts the controller and needs it in place by then.
    screens.teleport->m_mapController = engine::Ref<ClimbMapController>(out.maps);
  });
  g_last = out;
}

}  // namespace

// Builds into the scene that is active at the call and returns a copy of the handles. Unlike the
// registered load, it does not clear g_last first, so until the build ends LastClimbScene still
// reports the previous scene.
ClimbScene BuildClimbScene(engine::Runtime& runtime) {
  BuildScene(runtime.sceneManager().activeScene());
  return g_last;
}

// The reference is to the shared record, so a later build changes what a caller who kept it sees.
// Before the first build it holds a default ClimbScene.
const ClimbScene& LastClimbScene() { return g_last; }

void RegisterClimbScene() {
  engine::SceneRegistry::Register(std::string(kClimbSceneName), kClimbBuildIndex, [](engine::Scene& scene) {
    // Cleared before building, so that code running during the load does not pick up pointers into
    // the scene being replaced.
    g_last = ClimbScene{};
    BuildScene(scene);
  });
}

}  // namespace idle
