// The 67 run's extras: the shop tutorial (its step texts, the steps'
// handlers and the guide line to the shop), the gear bar with the slap gear
// and the speed gear's data, the shield button, the VIP room behind its
// gate, and the level set-up.

#include <memory>
#include <string>

#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slap_hitbox.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_library.h"
#include "engine/render/sprite_renderer.h"
#include "games/g67/g67_entry_vip_zone.h"
#include "games/g67/extras/g67_items_ads.h"
#include "games/g67/g67_level_setup.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_shield.h"
#include "games/g67/g67_tutorial_controller.h"
#include "games/g67/g67_tutorial_state.h"
#include "games/g67/scene/g67_scene_build.h"
#include "games/g67/ui/g67_ads_popup.h"
#include "games/g67/ui/g67_popup_zones.h"
#include "games/g67/ui/g67_shop_dollar_ui.h"
#include "template/gear/gear_kinds.h"

namespace g67::scene {

using engine::Vec3;

namespace {

// Assembles the parts of the run that lean on objects made by other builders: the tutorial with
// its guide line, the gear bar and its gears, the shield button, the VIP room and the level
// set-up. BuildExtras is the way in; the helpers above it return data or components that it then
// joins together. It works from pointers in the shared G67_SceneBuild, so the builders that fill
// the shop, HUD and player must have run before it. The two popup offers may be null, in which
// case their reward buttons are simply not connected.
constexpr engine::Color kVip{0.75f, 0.45f, 1.0f, 1.0f};
constexpr engine::Color kGate{0.95f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kShop{0.2f, 0.75f, 0.95f, 1.0f};

// The template is a function of the object it is given, so each run makes its own collider, hitbox
// and gear, joined to one another, and no state is shared between runs. They are added in that
// order because the hitbox takes a reference to the collider and the gear one to the hitbox.
std::shared_ptr<tmpl::GearToolData> SlapGearData() {
  auto data = std::make_shared<tmpl::GearToolData>();
  data->m_name = "Slap";
  data->m_icon = "gear_slap";
  data->m_gearTemplate = std::make_shared<const engine::Prefab>([](engine::GameObject& go) {
    auto& trigger = go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetSize({1.5f, 2.0f, 1.5f});
      // Size and centre together put the box ahead of the owner: along local z it runs from 0.25
      // to 1.75, and in height from 0 to 2.
      c.SetCenter({0.0f, 1.0f, 1.0f});
      c.SetTrigger(true);
      // Starts off, so carrying the gear touches nothing until the collider is switched on for a
      // slap.
      c.SetEnabled(false);
    });
    auto& hitbox = go.AddComponentWith<brainrot::SlapHitbox>(
        [&](brainrot::SlapHitbox& h) { h.Hitbox = engine::Ref<engine::Collider>(&trigger); });
    go.AddComponentWith<brainrot::SlapGear>(
        [&](brainrot::SlapGear& g) { g.m_hitbox = engine::Ref<brainrot::SlapHitbox>(&hitbox); });
  });
  return data;
}

std::shared_ptr<tmpl::GearToolData> SpeedGearData() {
  auto data = std::make_shared<tmpl::GearToolData>();
  data->m_name = "Speed Coil";
  data->m_icon = "gear_speed";
  data->m_adAmount = 2;
  data->m_gearTemplate = std::make_shared<const engine::Prefab>([](engine::GameObject& go) {
    // BODY is one of the two slot types that BuildPlayer creates under the gear controller, next
    // to HAND_RIGHT.
    go.AddComponentWith<tmpl::SpeedCoilGear>([](tmpl::SpeedCoilGear& g) { g.EquipSlot = tmpl::CubraSlotType::BODY; });
  });
  return data;
}

// The tutorial: the notice manager in every step, the guide line.
void BuildTutorial(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& lineObject = runtime.CreateGameObject("TutorialLine");
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  auto material = runtime.Service<engine::MaterialLibrary>().Get("G67GuideLine");
  material->SetColor(engine::Color{0.3f, 1.0f, 0.4f, 1.0f});
  line.SetSharedMaterial(material);
  line.SetWidth(0.35f, 0.35f);
  // The line is hidden at first. G67_Direction therefore sits on the separate "Tutorial" object,
  // which stays active and can hold the line while it is off.
  lineObject.SetActive(false);
  engine::GameObject& go = runtime.CreateGameObject("Tutorial");
  auto& direction = go.AddComponentWith<G67_Direction>([&](G67_Direction& d) {
    d.line = engine::Ref<engine::LineRenderer>(&line);
    d.player = engine::Ref<engine::GameObject>(build.player.object);
    d._Shop = engine::Ref<engine::GameObject>(build.shop);
    d.speed = 1.5f;
  });
  go.AddComponentWith<G67_TutorialController>([&](G67_TutorialController& c) {
    c.direction = engine::Ref<G67_Direction>(&direction);
    // Step 0 is the walk into the shop; the others are the shop's upgrades.
    c.tutorials.resize(build.level.steps.size());
    // Each step gets two handlers, the notice manager first. With three steps in the level, step 0
    // holds notify and shopZone, steps 1 and 2 hold notify and shopUi; with none, the loop does
    // nothing. A step added to the level data is taken for a shop upgrade unless it is put first.
    for (std::size_t i = 0; i < c.tutorials.size(); ++i) {
      c.tutorials[i].tutors.emplace_back(build.notify);
      if (i == 0) {
        c.tutorials[i].tutors.emplace_back(build.shopZone);
      } else {
        c.tutorials[i].tutors.emplace_back(build.shopUi);
      }
    }
  });
}

// The VIP room beside the lobby: a floor, three walls and the gate on the
// lobby's side, the trigger in front of the gate.
G67_EntryVipZone& BuildVipRoom(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  // The centre of the room at floor height. The pieces are all offsets from it, so the room moves
  // as a whole with the level data.
  const Vec3 c = build.level.vipRoom;
  // Without a collider: the tile is 0.04 thick and a visitor walks on whatever lies under it.
  Box(runtime, "VipFloor", c + Vec3(0.0f, 0.02f, 0.0f), {5.0f, 0.04f, 5.0f}, kVip, false);
  Box(runtime, "VipWallBack", c + Vec3(-2.6f, 1.0f, 0.0f), {0.3f, 2.0f, 5.4f}, kVip);
  Box(runtime, "VipWallNear", c + Vec3(0.0f, 1.0f, -2.6f), {5.4f, 2.0f, 0.3f}, kVip);
  Box(runtime, "VipWallFar", c + Vec3(0.0f, 1.0f, 2.6f), {5.4f, 2.0f, 0.3f}, kVip);
  // The gate is 4.9 long to fit between the near and far walls, whose inner faces lie at 2.6 -
  // 0.15 = 2.45 on either side of the centre.
  engine::GameObject& gate = Box(runtime, "VipGate", c + Vec3(2.6f, 1.0f, 0.0f), {0.3f, 2.0f, 4.9f}, kGate);
  gate.AddComponent<engine::SpriteRenderer>();
  Label(runtime, "VIP", c + Vec3(0.0f, 2.8f, 0.0f), kVip);
  // Spans x from 2.8 to 4.8 off the centre, while the outer face of the gate is at 2.75. The whole
  // trigger thus lies outside and can be entered with the gate still shut.
  engine::GameObject& trigger = Trigger(runtime, "VipEntry", c + Vec3(3.8f, 1.0f, 0.0f), {2.0f, 2.0f, 4.0f});
  return trigger.AddComponentWith<G67_EntryVipZone>([&](G67_EntryVipZone& z) {
    // Looked up on the gate itself, so the gate must go on being built with its collider.
    z.blockCollider = engine::Ref<engine::BoxCollider>(gate.GetComponent<engine::BoxCollider>());
  });
}

}  // namespace

void BuildExtras(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  // Parented to the shop, so the position is local to it; build.shop must be set by now.
  Box(runtime, "ShopSign", {0.0f, 1.8f, 0.0f}, {6.0f, 0.3f, 0.3f}, kShop, false, &build.shop->transform());
  BuildTutorial(build);

  engine::GameObject* actionButton = nullptr;
  // The bar is returned, and the object of its Slap button comes back through actionButton;
  // G67_ItemsAds needs both.
  tmpl::CubraToolBar& bar = BuildGearBar(build, actionButton);
  // The bar starts with the slap gear alone. The speed gear's data goes to G67_ItemsAds instead,
  // whose AddSpeedItem runs from the reward button below.
  bar.m_gearTemplates = {SlapGearData()};
  G67_ItemsAds& items = runtime.CreateGameObject("ItemsAds").AddComponentWith<G67_ItemsAds>([&](G67_ItemsAds& items) {
    items.m_BlockToolBar = engine::Ref<tmpl::CubraToolBar>(&bar);
    items._speedItemData = SpeedGearData();
    items.m_blockGearController = engine::Ref<tmpl::GearController>(build.gears);
    items.ActionButton = engine::Ref<engine::GameObject>(actionButton);
    items._ADsPopup = engine::Ref<G67_ADsPopup>(build.gearOffer);
  });
  if (build.gearOffer) {
    if (frame::ButtonEffectLogic* b = build.gearOffer->buttonReward.Get()) {
      // The handler keeps a handle by value and resolves it on each click, so a click after the
      // component is gone does nothing.
      const engine::Ref<G67_ItemsAds> ref(&items);
      b->onClick().Subscribe([ref] {
        if (G67_ItemsAds* i = ref.Get()) i->AddSpeedItem();
      });
    }
  }
  BuildShieldButton(build);
  G67_EntryVipZone& vip = BuildVipRoom(build);
  vip._ADsPopup = engine::Ref<frame::BaseUI>(build.vipOffer);
  if (build.vipOffer) {
    if (frame::ButtonEffectLogic* b = build.vipOffer->buttonReward.Get()) {
      const engine::Ref<G67_EntryVipZone> ref(&vip);
      b->onClick().Subscribe([ref] {
        if (G67_EntryVipZone* z = ref.Get()) z->RequestUnlock();
      });
    }
  }

  runtime.CreateGameObject("LevelSetup").AddComponentWith<G67_LevelSetup>([&](G67_LevelSetup& s) {
    s.cpManager = engine::Ref<tmpl::Parkour_CheckpointManager>(build.checkpointManager);
    s.joystick = engine::Ref<engine::OnScreenJoystick>(build.controls.joystick);
    s.m_skinList = build.skins;
    s.m_skinsManager = engine::Ref<idle::SkinZoneManager>(build.skinStands);
    // One empty marker object per stand, in the order of the level data, so index i of m_skinPos
    // is stand i.
    for (const Vec3& at : build.level.skinStands) {
      engine::GameObject& point = runtime.CreateGameObject("SkinPoint");
      point.transform().SetPosition(at);
      s.m_skinPos.emplace_back(&point);
    }
  });
}

}  // namespace g67::scene
