/*
 * Builds a playable test scene in steps that depend on each other. The player and cameras come
 * first, then one Build makes the controls, wallets and inventory, and a second makes the popups
 * and zones that refer to them. The pet, skin and wing stands start out away from the ground
 * plate, under the objects of their managers. Once the managers have collected them, TestMapSetUp
 * moves the stands to their points and gives them items. Two of the zones also move money: one
 * adds coins, the other adds gems after a purchase.
 */
#include "idle/unlock/idle_test_map_scene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/currency_save_binder.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_view.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "frame/util/routine_host.h"
#include "idle/economy/height_money_controller.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/pets/inventory_list_display_popup.h"
#include "idle/pets/pet_popup_layout.h"
#include "idle/progress/idle_assets.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/unlock/pet_zone_manager.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/unlock/stand_look.h"
#include "idle/unlock/unlock_popup_layout.h"
#include "idle/unlock/wing_zone_manager.h"
#include "idle/zones/egg_zone_manager.h"
#include "idle/zones/event_zone.h"
#include "idle/zones/priced_zone.h"
#include "idle/zones/teleport_zone.h"
#include "template/course/course_camera.h"
#include "template/course/course_controls.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"

namespace idle {
namespace {

using frame::UiBuild;

// Distance between neighbours, both where the rows are built and at the map points. The zone
// triggers are 2 wide, so 4 leaves a gap of 2 between them.
constexpr float kStandSpacing = 4.0f;

// The priced zone of the map: 300 coins buy 25 gems.
class GemPricedZone : public PricedZone {
 public:
  // The wallet that receives the gems, set in BuildScene together with the price in the base
  // class's m_price.
  engine::Ref<frame::MoneyController> m_gems;
  // Runs on a purchase and handles only the gem side. If the gem wallet is gone it returns before
  // the add, and no trace is written.
  void OnBought() override {
    frame::MoneyController* gems = m_gems.Get();
    if (!gems) return;
    gems->Add(kIdleTestMapPricedGems, true);
    // Logs the wallet's total as read after the add, not the 25 gems of this purchase.
    frame::GameTrace::WriteFormat("idle_map", "priced_bought gems={}", gems->m_totalMoney);
  }
};

// The map's set-up, as a map controller makes it: once every manager has
// found its stands.
class TestMapSetUp : public engine::Component {
 public:
  engine::Ref<InventoryListDisplayPopup> inventory;
  engine::Ref<PetZoneManager> pets;
  engine::Ref<SkinZoneManager> skins;
  engine::Ref<WingZoneManager> wings;
  engine::Ref<EggZoneManager> eggs;
  // Raw pointers to the objects made by Points, one per stand in stand order. Start reads them
  // once, so those objects must live at least until then.
  std::vector<engine::Transform*> petPoints;
  std::vector<engine::Transform*> skinPoints;
  std::vector<engine::Transform*> wingPoints;

  // Handles each manager on its own, so a missing one skips only its own row. Stands are moved
  // before they get their items, so no item is assigned at the spot where the row was built.
  void Start() override {
    // BuildInventory leaves the popup's object switched off; Init is called on it here, ahead of
    // the stands' set-up.
    if (InventoryListDisplayPopup* inv = inventory.Get()) inv->Init();
    if (PetZoneManager* m = pets.Get()) {
      m->PlaceZones(petPoints);
      // Ids go to stands by position: stand 0 offers pet 2 and stand 4 pet 19. Five ids match
      // kIdleTestMapStands; with fewer, the remaining stands would hide, and extra ones would be
      // left out.
      m->AssignPets({2, 7, 12, 17, 19});
    }
    if (SkinZoneManager* m = skins.Get()) {
      m->PlaceZones(skinPoints);
      // Needs the skin controller that BuildScene hands to the manager. A skin the player already
      // owns hides its stand, so fewer than five may show.
      m->AssignSkins({1, 2, 3, 4, 5});
    }
    if (WingZoneManager* m = wings.Get()) {
      m->PlaceZones(wingPoints);
      m->AssignWings({1, 2, 3, 4, 5});
    }
    if (EggZoneManager* m = eggs.Get()) m->SetEggsData(LoadEggsData(0));
  }
};

// Makes a new material on each call. A row of stands is given a single one for all its pedestals,
// so changing that material later changes the whole row.
std::shared_ptr<engine::Material> Colour(const std::string& name, const engine::Color& color) {
  auto material = engine::Material::Create(name);
  material->SetColor(color);
  return material;
}

// Adds a mesh but no collider, so a pedestal made this way does not keep the player out of the
// zone's trigger.
void Box(engine::Runtime& runtime, const std::string& name, engine::Transform* parent,
         const engine::Vec3& localPosition, const engine::Vec3& scale,
         const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(localPosition);
  go.transform().SetLocalScale(scale);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
}

// The height is local to the parent and measured from its origin. The label is returned so that
// Stand can pass it to AddStandName, which then keeps its text up to date.
engine::WorldText& Label(engine::Runtime& runtime, engine::Transform& parent, const std::string& text,
                         float height, const engine::Color& color) {
  engine::GameObject& go = runtime.CreateGameObject("Label", &parent);
  go.transform().SetLocalPosition(engine::Vec3(0.0f, height, 0.0f));
  go.transform().SetLocalRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& label = go.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(color);
  label.SetFontSize(14);
  label.SetCharacterSize(0.15f);
  return label;
}

// A walk-in zone T on a 2 x 2 x 2 trigger with a pedestal of the colour.
template <typename T, typename Init>
T& Zone(engine::Runtime& runtime, const std::string& name, engine::Transform* parent,
        const engine::Vec3& at, const std::shared_ptr<engine::Material>& pedestal,
        const std::string& label, Init init) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  go.transform().SetPosition(at);
  // Raising the centre by half the height makes the trigger reach from y 0 to 2 above the zone's
  // origin, so the origin belongs at ground level. It has to be a trigger, or the box would block
  // the player instead of letting them walk in.
  go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize({2.0f, 2.0f, 2.0f});
    b.SetCenter({0.0f, 1.0f, 0.0f});
    b.SetTrigger(true);
  });
  // Centred at 0.1 with a height of 0.2, the pedestal rests on the zone's origin. At 1.8 wide it
  // stays just inside the 2-wide trigger.
  Box(runtime, "Pedestal", &go.transform(), {0.0f, 0.1f, 0.0f}, {1.8f, 0.2f, 1.8f}, pedestal);
  if (!label.empty()) Label(runtime, go.transform(), label, 2.2f, engine::Color::White());
  // The zone component goes on last, when its collider and pedestal already exist. Through init
  // the caller sets the component's references before it awakes.
  return go.AddComponentWith<T>(init);
}

// An unlock stand: its item shows on a small box, its name above.
template <typename T>
T& Stand(engine::Runtime& runtime, const std::string& name, engine::Transform& parent,
         const engine::Vec3& at, const std::shared_ptr<engine::Material>& pedestal,
         const std::string& prefix) {
  // The item is added inside init because AddStandItem fills in the zone's renderer and ring
  // references, which must be there before the zone awakes.
  T& zone = Zone<T>(runtime, name, &parent, at, pedestal, "", [&](T& z) { AddStandItem(runtime, z); });
  // The prefix is only the starting text; the StandLabel added here appends the item's name and
  // follows later changes.
  AddStandName(zone, Label(runtime, zone.transform(), prefix, 2.2f, engine::Color::White()), prefix);
  return zone;
}

// A row of five stands under a manager object, built away from the map's
// points (PlaceZones moves them there).
template <typename T>
engine::GameObject& StandRow(engine::Runtime& runtime, const std::string& name,
                             const std::shared_ptr<engine::Material>& pedestal,
                             const std::string& prefix) {
  engine::GameObject& root = runtime.CreateGameObject(name);
  // The stands become children of the root because the manager added to it later searches its
  // children. They wait at x 0, 4, 8, 12 and 16 on z -40, beyond the ground plate, whose near edge
  // is at z -16.
  for (int i = 0; i < kIdleTestMapStands; ++i) {
    Stand<T>(runtime, fmt::format("{}{}", name, i), root.transform(),
             {static_cast<float>(i) * kStandSpacing, 0.0f, -40.0f}, pedestal, prefix);
  }
  return root;
}

// Returns the points in stand order, since PlaceZones pairs them with the stands by index.
std::vector<engine::Transform*> Points(engine::Runtime& runtime, const std::string& name, float z) {
  std::vector<engine::Transform*> points;
  for (int i = 0; i < kIdleTestMapStands; ++i) {
    engine::GameObject& p = runtime.CreateGameObject(fmt::format("{}Point{}", name, i));
    // Subtracting 2 centres a row of five on x 0, giving -8, -4, 0, 4 and 8. With another
    // kIdleTestMapStands the 2 must change too, to half of the count minus one.
    p.transform().SetPosition({(static_cast<float>(i) - 2.0f) * kStandSpacing, 0.0f, z});
    points.push_back(&p.transform());
  }
  return points;
}

InventoryListDisplayPopup& BuildInventory(engine::Runtime& runtime, engine::Transform& canvas) {
  engine::RectTransform& root = UiBuild::Fill("InventoryPopup", canvas);
  engine::GameObject& content = UiBuild::Fill("Content", root.transform()).gameObject();
  engine::GameObject& info = runtime.CreateGameObject("Info", &root.transform());
  engine::GameObject& redDot = runtime.CreateGameObject("RedDot", &root.transform());
  auto& inventory = root.gameObject().AddComponentWith<InventoryListDisplayPopup>(
      [&](InventoryListDisplayPopup& inv) {
        inv.m_contentTransform = engine::Ref<engine::GameObject>(&content);
        // The template is a function, not an object to copy: it turns the object it is given into
        // a pet button.
        inv.m_buttonTemplate = [](engine::GameObject& b) { b.AddComponent<InventoryPetButton>(); };
        inv.m_infoZone = engine::Ref<engine::GameObject>(&info);
        inv.m_redDot = engine::Ref<engine::GameObject>(&redDot);
      });
  // Hides the whole popup, children included, after its references are set. The reference returned
  // stays usable for the hatching popup and the set-up.
  root.gameObject().SetActive(false);
  return inventory;
}

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const IdleAssets assets = LoadIdleAssets(kClimbAssets);

  engine::GameObject& ground = runtime.CreateGameObject("Ground");
  // With a height of 1 and its centre at -0.5, the plate's top lies at y 0, where the zones have
  // their origins. Along z it runs from -16 to 28, which covers the player's start at -6 and the
  // rows at 2, 8, 14 and 20.
  ground.transform().SetPosition({0.0f, -0.5f, 6.0f});
  ground.transform().SetLocalScale({40.0f, 1.0f, 44.0f});
  ground.AddComponent<engine::BoxCollider>();
  ground.AddComponent<engine::MeshRenderer>().SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  ground.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
      Colour("IdleMapGround", engine::Color{0.4f, 0.6f, 0.4f, 1.0f}));

  // The main camera comes before the character, whose options point to it, and the follow camera
  // comes after, as it needs the character to follow.
  engine::GameObject& mainCamera = tmpl::BuildCourseMainCamera(runtime);
  tmpl::TemplateCharacterOptions options;
  options.position = engine::Vec3(0.0f, 0.1f, -6.0f);
  options.camera = &mainCamera;
  const tmpl::TemplateCharacter player = tmpl::SpawnTemplateCharacter(runtime, options);
  player.object->SetLayer(tmpl::kCharacterLayer);
  player.object->SetTag(std::string(frame::GameConstants::PlayerTag));
  tmpl::BuildCourseFollowCamera(runtime, *player.object);

  // Set inside the Build callbacks through capture by reference and read by the steps after them.
  // Until its callback has run each is null, so the two Builds and the set-up object must keep
  // their order.
  HeightMoneyController* coins = nullptr;
  frame::PlainMoneyController* gems = nullptr;
  engine::Transform* popups = nullptr;
  InventoryListDisplayPopup* inventory = nullptr;
  PetZoneManager* pets = nullptr;
  SkinZoneManager* skins = nullptr;
  WingZoneManager* wings = nullptr;
  EggZoneManager* eggs = nullptr;
  runtime.Build([&] {
    tmpl::BuildCourseControls(runtime, *player.playerBrain);
    // Creates a routine host only if there is none yet, so that building this scene does not add a
    // second one.
    if (!frame::RoutineHost::Instance()) {
      runtime.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
    }
    runtime.CreateGameObject("IdleProgress").AddComponentWith<IdleProgressManager>(
        [&](IdleProgressManager& m) { ApplyIdleAssets(m, assets); });

    engine::Canvas& hud = UiBuild::Canvas("IdleMapHud", nullptr, 4);
    engine::Text& coinText = UiBuild::Label("Coins", hud.transform(), UiBuild::kTop, {-170.0f, -70.0f},
                                            {320.0f, 70.0f}, "0", 44.0f);
    engine::Text& gemText = UiBuild::Label("Gems", hud.transform(), UiBuild::kTop, {170.0f, -70.0f},
                                           {320.0f, 70.0f}, "0", 44.0f);
    gemText.SetColor(engine::Color{0.4f, 0.9f, 1.0f, 1.0f});
    UiBuild::Label("Help", hud.transform(), UiBuild::kTop, {0.0f, -130.0f}, {700.0f, 50.0f},
                   "WASD: walk onto a stand (red zone: +500 coins)", 26.0f);
    engine::GameObject& wallets = runtime.CreateGameObject("Wallets");
    auto& coinView = wallets.AddComponentWith<frame::MoneyView>(
        [&](frame::MoneyView& v) { v.m_totalCoinTxt = &coinText; });
    // The view is created before its wallet because the wallet's init takes the view's address;
    // the gem wallet below follows the same order.
    coins = &wallets.AddComponentWith<HeightMoneyController>([&](HeightMoneyController& w) {
      w.m_view = &coinView;
      w.m_currencyName = "Coin";
    });
    engine::GameObject& gemObject = runtime.CreateGameObject("GemWallet");
    auto& gemView = gemObject.AddComponentWith<frame::MoneyView>(
        [&](frame::MoneyView& v) { v.m_totalCoinTxt = &gemText; });
    gems = &gemObject.AddComponentWith<frame::PlainMoneyController>([&](frame::PlainMoneyController& w) {
      w.m_view = &gemView;
      w.m_currencyName = "Gem";
    });
    // Sits on the coin wallet's object but is added after the gem wallet, since it needs both
    // pointers.
    wallets.AddComponentWith<frame::CurrencySaveBinder>([&](frame::CurrencySaveBinder& b) {
      b.m_coinMoney = coins;
      b.m_gemMoney = gems;
    });
    popups = &UiBuild::Canvas("IdleMapPopups", nullptr, 20).transform();
    inventory = &BuildInventory(runtime, *popups);
  });

  // Needs a Build of its own after the first, because it dereferences the popup canvas, inventory
  // and wallets made there.
  runtime.Build([&] {
    HatchEggPopup& hatch = BuildHatchEggPopup(*popups, *inventory, *coins);
    UnlockPetPopup& petPopup = BuildUnlockPetPopup(*popups);
    // Each unlock popup is tied to one currency here: pets and wings use the gem wallet, skins the
    // coin wallet.
    petPopup.m_gemMoneyController = engine::Ref<frame::MoneyController>(gems);
    petPopup.m_hatchPopup = engine::Ref<HatchEggPopup>(&hatch);
    UnlockSkinPopup& skinPopup = BuildUnlockSkinPopup(*popups);
    skinPopup.m_moneyController = engine::Ref<frame::MoneyController>(coins);
    skinPopup.SetSkinController(&IdleProgressManager::CubraSkinController);
    UnlockWingPopup& wingPopup = BuildUnlockWingPopup(*popups);
    wingPopup.m_gemMoneyController = engine::Ref<frame::MoneyController>(gems);
    StandInPopup& teleportPopup = BuildStandInPopup(
        *popups, "TeleportPopup", "Teleport", "Map travel comes with the climb map.");

    const auto petColour = Colour("IdleMapPetStand", engine::Color{1.0f, 0.6f, 0.2f, 1.0f});
    const auto skinColour = Colour("IdleMapSkinStand", engine::Color{0.7f, 0.4f, 1.0f, 1.0f});
    const auto wingColour = Colour("IdleMapWingStand", engine::Color{0.3f, 0.9f, 1.0f, 1.0f});
    engine::GameObject& petRow = StandRow<PetUnlockZone>(runtime, "PetStands", petColour, "Pet: ");
    pets = &petRow.AddComponentWith<PetZoneManager>(
        [&](PetZoneManager& m) { m.m_petPopup = engine::Ref<UnlockPetPopup>(&petPopup); });
    engine::GameObject& skinRow = StandRow<SkinUnlockZone>(runtime, "SkinStands", skinColour, "Skin: ");
    skins = &skinRow.AddComponentWith<SkinZoneManager>(
        [&](SkinZoneManager& m) { m.m_skinPopup = engine::Ref<UnlockSkinPopup>(&skinPopup); });
    // The same controller as the skin popup's, so stands and popup work on one set of skins. It
    // must be set before TestMapSetUp calls AssignSkins, which copies it to the stands.
    skins->SetSkinController(&IdleProgressManager::CubraSkinController);
    engine::GameObject& wingRow = StandRow<WingUnlockZone>(runtime, "WingStands", wingColour, "Wings: ");
    wings = &wingRow.AddComponentWith<WingZoneManager>(
        [&](WingZoneManager& m) { m.m_wingPopup = engine::Ref<UnlockWingPopup>(&wingPopup); });

    engine::GameObject& eggRow = runtime.CreateGameObject("EggStands");
    EggZone& egg = Zone<EggZone>(runtime, "EggStand0", &eggRow.transform(), {-8.0f, 0.0f, 20.0f},
                                 Colour("IdleMapEggStand", engine::Color{1.0f, 0.9f, 0.2f, 1.0f}),
                                 "Egg", [&](EggZone& z) { z.m_hatchPopup = engine::Ref<HatchEggPopup>(&hatch); });
    (void)egg;  // its price shows in the hatching popup
    const SO_EggLooks* looks = engine::DataAssets::Load<SO_EggLooks>(kEggLooksPath);
    eggs = &eggRow.AddComponentWith<EggZoneManager>([&](EggZoneManager& m) {
      m.m_hatchPopup = engine::Ref<HatchEggPopup>(&hatch);
      // If the looks asset does not load, the manager keeps the list it was created with.
      if (looks) m.m_eggMMList = MeshInfosOf(*looks);
    });

    Zone<EventZone>(runtime, "EventZone", nullptr, {-2.0f, 0.0f, 20.0f},
                    Colour("IdleMapEventZone", engine::Color{0.9f, 0.25f, 0.25f, 1.0f}), "+500 coins",
                    [&](EventZone& z) {
                      // The subscription outlives this init function, so it captures a Ref by
                      // value. If the wallet is gone when the event fires, nothing is paid and no
                      // trace is written.
                      const engine::Ref<frame::MoneyController> wallet(coins);
                      z.m_event.Subscribe([wallet] {
                        if (frame::MoneyController* w = wallet.Get()) {
                          w->Add(kIdleTestMapEventCoins, true);
                          frame::GameTrace::WriteFormat("idle_map", "event_paid={}", w->m_totalMoney);
                        }
                      });
                    });
    // The label's amounts are plain text, not built from kIdleTestMapPricedCoins and
    // kIdleTestMapPricedGems, so change them together. The same goes for the event zone's label
    // and the help line.
    Zone<GemPricedZone>(runtime, "PricedZone", nullptr, {4.0f, 0.0f, 20.0f},
                        Colour("IdleMapPricedZone", engine::Color{0.3f, 0.8f, 0.3f, 1.0f}),
                        "300 coins: 25 gems", [&](GemPricedZone& z) {
                          z.m_price = kIdleTestMapPricedCoins;
                          z.m_gems = engine::Ref<frame::MoneyController>(gems);
                        });
    Zone<TeleportZone>(runtime, "TeleportZone", nullptr, {10.0f, 0.0f, 20.0f},
                       Colour("IdleMapTeleportZone", engine::Color{0.25f, 0.4f, 1.0f, 1.0f}), "Teleport",
                       [&](TeleportZone& z) {
                         z.m_teleportPopup = engine::Ref<frame::BasePopup>(&teleportPopup);
                       });
  });

  // Created after both Builds, so the managers have collected their stands before its Start places
  // and fills them.
  runtime.CreateGameObject("MapSetUp").AddComponentWith<TestMapSetUp>([&](TestMapSetUp& s) {
    s.inventory = engine::Ref<InventoryListDisplayPopup>(inventory);
    s.pets = engine::Ref<PetZoneManager>(pets);
    s.skins = engine::Ref<SkinZoneManager>(skins);
    s.wings = engine::Ref<WingZoneManager>(wings);
    s.eggs = engine::Ref<EggZoneManager>(eggs);
    // The rows lie 6 apart along z, at 2, 8 and 14, and the fixed zones continue the pattern at
    // 20.
    s.petPoints = Points(runtime, "Pet", 2.0f);
    s.skinPoints = Points(runtime, "Skin", 8.0f);
    s.wingPoints = Points(runtime, "Wing", 14.0f);
  });
}

}  // namespace

// Hands over BuildScene as the scene's builder and creates no objects itself.
void RegisterIdleTestMapScene() {
  engine::SceneRegistry::Register(std::string(kIdleTestMapSceneName), kIdleTestMapBuildIndex,
                                  BuildScene);
}

}  // namespace idle
