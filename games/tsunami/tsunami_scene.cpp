#include <fmt/format.h>
#include <memory>
#include <string>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_drop_panel.h"
#include "brainrot/carry/brainrot_receive_zone.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/mutation/mutation_zone.h"
#include "brainrot/slap/shield_button.h"
#include "brainrot/slap/slappable_registry.h"
#include "brainrot/entity/billboard_registrant.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_assets.h"
#include "brainrot/yard/base_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/currency_save_binder.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_view.h"
#include "frame/effects/particle_manager.h"
#include "frame/popup/ui_build.h"
#include "frame/popup/ui_controller.h"
#include "frame/util/routine_host.h"
#include "frame/util/trigger_relay.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_notify_manager.h"
#include "games/tsunami/tb_music_swap.h"
#include "games/tsunami/tb_rebirth_popup.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tsunami_hud.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_look.h"
#include "games/tsunami/tsunami_scenes.h"
#include "games/tsunami/tsunami_player.h"
#include "games/tsunami/tsunami_tool_bar.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/indicators/button_click_screen_indicator.h"
#include "gameplay/indicators/interact_button_views.h"
#include "gameplay/interact/indicator_controller.h"
#include "gameplay/interact/interact_actor.h"
#include "gameplay/steps/tutorial_guide.h"
#include "gameplay/steps/tutorial_progress.h"
#include "engine/render/line_renderer.h"
#include "gameplay/steps/tutorial_runner.h"
#include "template/course/course_camera.h"
#include "template/course/course_controls.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"

namespace tsunami {

namespace {

constexpr std::string_view kLog = "TsunamiBrainrot";
constexpr float kBaseAreaDepth = 44.0f;  // behind the track's start
constexpr float kBaseAreaWidth = 160.0f;

void RegisterMaterials(engine::Runtime& runtime, const TsunamiLayout& layout) {
  auto& library = runtime.Service<engine::MaterialLibrary>();
  for (const auto& [name, colour] : layout.materials) {
    engine::Color color = engine::Color::White();
    try {
      engine::from_json(nlohmann::json(colour), color);
    } catch (const std::exception&) {
      engine::Log::Error(kLog, "{}: materials.{}: \"{}\" is not a colour; white is used", kTsunamiLayoutFile,
                         name, colour);
    }
    auto material = engine::Material::Create(name);
    material->SetColor(color);
    library.Register(material);
  }
}

engine::GameObject& Box(engine::Runtime& runtime, const std::string& name, const engine::Vec3& center,
                        const engine::Vec3& size, const engine::Color& color, bool collider,
                        engine::Transform* parent = nullptr) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  go.transform().SetPosition(center);
  go.transform().SetLocalScale(size);
  if (collider) go.AddComponent<engine::BoxCollider>();
  PaintCube(go, color);
  return go;
}

// A label over the world that turns to the camera.
engine::WorldText& Label(engine::Runtime& runtime, const std::string& text, const engine::Vec3& at,
                         const engine::Color& color, int fontSize) {
  engine::GameObject& go = runtime.CreateGameObject("Label " + text);
  go.transform().SetPosition(at);
  go.AddComponent<brainrot::BillboardRegistrant>();
  engine::GameObject& textObject = runtime.CreateGameObject("Text", &go.transform());
  textObject.transform().SetLocalRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& label = textObject.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(color);
  label.SetFontSize(fontSize);
  label.SetCharacterSize(0.2f);
  return label;
}

// Every zone a layout lists must find a filled rarity bucket in the kind table.
void CheckBuckets(const TsunamiLayout& layout, const brainrot::Brainrot_DataSO& kinds) {
  for (std::size_t i = 0; i < layout.zones.size(); ++i) {
    if (i >= kinds.m_rarityWeights.size()) {
      engine::Log::Error(kLog, "{}: zone {} has no rarity bucket in {}; it stays empty", kTsunamiLayoutFile, i,
                         layout.kinds);
    } else if (kinds.m_rarityWeights[i].RarityWeight.m_ids.empty()) {
      engine::Log::Error(kLog, "{}: zone {} uses rarity bucket {} of {}, which is empty; it stays empty",
                         kTsunamiLayoutFile, i, i, layout.kinds);
    }
  }
}

struct World {
  std::vector<TsunamiSpawnZone> zones;
  brainrot::Brainrot_BaseManager* playerBase = nullptr;
  std::vector<engine::Ref<brainrot::Brainrot_BaseManager>> botBases;
  std::vector<engine::Ref<engine::WorldText>> botNames;
  TB_MusicSwap* music = nullptr;
};

World BuildWorld(engine::Runtime& runtime, const TsunamiLayout& layout, const brainrot::Brainrot_DataSO& kinds) {
  World world;
  const float top = layout.groundY;
  float length = 0.0f;
  for (const TsunamiZoneLayout& zone : layout.zones) length += zone.length;
  Box(runtime, "BaseGround", engine::Vec3(0.0f, top - 0.5f, layout.trackStartZ - kBaseAreaDepth * 0.5f),
      engine::Vec3(kBaseAreaWidth, 1.0f, kBaseAreaDepth), engine::Color{0.45f, 0.5f, 0.45f, 1.0f}, true);
  Box(runtime, "Track", engine::Vec3(0.0f, top - 0.5f, layout.trackStartZ + length * 0.5f),
      engine::Vec3(layout.trackWidth, 1.0f, length), engine::Color{0.75f, 0.7f, 0.55f, 1.0f}, true);
  // Low walls along the track, so that the run stays on it.
  for (float side : {-1.0f, 1.0f}) {
    Box(runtime, side < 0 ? "TrackWallLeft" : "TrackWallRight",
        engine::Vec3(side * (layout.trackWidth * 0.5f + 0.5f), top + 0.75f, layout.trackStartZ + length * 0.5f),
        engine::Vec3(1.0f, 1.5f, length), engine::Color{0.35f, 0.3f, 0.3f, 1.0f}, true);
  }

  float z = layout.trackStartZ;
  for (std::size_t i = 0; i < layout.zones.size(); ++i) {
    const TsunamiZoneLayout& zl = layout.zones[i];
    const brainrot::CollectibleRarity_SO* rarity =
        i < kinds.m_rarityWeights.size() ? kinds.m_rarityWeights[i].RarityWeight.m_rarity : nullptr;
    const engine::Color color = rarity ? rarity->m_rarityColor : engine::Color::White();
    const std::string name = fmt::format("Zone{}", i);
    engine::GameObject& go = runtime.CreateGameObject(name);
    go.transform().SetPosition(engine::Vec3(0.0f, top + 1.5f, z + zl.length * 0.5f));
    auto& box = go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
      c.SetSize(engine::Vec3(layout.trackWidth, 3.0f, zl.length));
      c.SetTrigger(true);
    });
    auto& relay = go.AddComponent<frame::TriggerRelay>();
    // The zone's floor in its rarity colour, a little darker every other zone.
    engine::Color floor = color;
    floor.a = 1.0f;
    const float shade = i % 2 == 0 ? 0.8f : 0.65f;
    floor.r *= shade;
    floor.g *= shade;
    floor.b *= shade;
    Box(runtime, name + "Floor", engine::Vec3(0.0f, top + 0.01f, z + zl.length * 0.5f),
        engine::Vec3(layout.trackWidth, 0.02f, zl.length - 0.2f), floor, false);
    const std::string text = rarity ? rarity->Rarity : name;
    // The zone's name at its start, on both edges of the track.
    for (float side : {-1.0f, 1.0f}) {
      Label(runtime, i + 1 == layout.zones.size() ? text + " (celestial drop)" : text,
            engine::Vec3(side * (layout.trackWidth * 0.5f - 3.0f), top + 3.0f, z + 1.0f), color, 16);
    }
    TsunamiSpawnZone zone;
    zone.m_zone = &box;
    zone.m_spawnLimit = zl.limit;
    zone.m_rarity = rarity;
    zone.m_box = &relay;
    world.zones.push_back(std::move(zone));
    z += zl.length;
  }

  brainrot::BaseBuildOptions player;
  player.name = "PlayerBase";
  player.position = layout.playerBase;
  player.slots = layout.playerSlots;
  player.playerBase = true;
  world.playerBase = &brainrot::BuildBase(runtime, player);
  Label(runtime, "Your Base", layout.playerBase + engine::Vec3(5.0f, 4.5f, -1.0f), {0.4f, 1.0f, 0.5f, 1.0f}, 20);
  for (std::size_t i = 0; i < layout.botBases.size(); ++i) {
    brainrot::BaseBuildOptions bot;
    bot.name = fmt::format("BotBase{}", i);
    bot.position = layout.botBases[i];
    bot.slots = layout.botSlots;
    bot.spin = false;
    bot.floorColor = engine::Color{0.6f, 0.4f, 0.4f, 1.0f};
    brainrot::Brainrot_BaseManager& base = brainrot::BuildBase(runtime, bot);
    engine::WorldText& name = Label(runtime, bot.name, bot.position + engine::Vec3(5.0f, 4.5f, -1.0f),
                                    engine::Color::White(), 18);
    engine::GameObject& multiplier = runtime.CreateGameObject("Multiplier", &name.transform());
    multiplier.transform().SetLocalPosition(engine::Vec3(0.0f, -0.6f, 0.0f));
    auto& multiplierText = multiplier.AddComponent<engine::WorldText>();
    multiplierText.SetColor(engine::Color{1.0f, 0.85f, 0.2f, 1.0f});
    multiplierText.SetFontSize(14);
    multiplierText.SetCharacterSize(0.2f);
    base.m_multiplierText = &multiplierText;
    world.botBases.emplace_back(&base);
    world.botNames.emplace_back(&name);
  }

  engine::GameObject& swap = runtime.CreateGameObject("MusicSwap");
  swap.transform().SetPosition(engine::Vec3(0.0f, top + 2.0f, layout.musicSwapZ));
  swap.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(engine::Vec3(kBaseAreaWidth, 4.0f, 2.0f));
    c.SetTrigger(true);
  });
  world.music = &swap.AddComponentWith<TB_MusicSwap>([](TB_MusicSwap& m) {
    m.m_baseIdleMusic = engine::MakeAudioClip("tsunami_base_idle", 90.0f);
    m.m_runMusic = engine::MakeAudioClip("tsunami_run", 90.0f);
    m.m_adminIdleMusic = engine::MakeAudioClip("tsunami_admin_idle", 90.0f);
  });
  return world;
}

// The receive zone across the front of the player's base, drawn as a yellow mat.
void BuildReceiveZone(engine::Runtime& runtime, const TsunamiLayout& layout) {
  engine::GameObject& zone = runtime.CreateGameObject("ReceiveZone");
  const engine::Vec3 at = layout.playerBase + engine::Vec3(5.0f, 1.5f, 7.0f);
  const engine::Vec3 size(14.0f, 3.0f, 3.0f);
  zone.transform().SetPosition(at);
  zone.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
    b.SetSize(size);
    b.SetTrigger(true);
  });
  zone.AddComponent<brainrot::BrainrotReceiveZone>();
  Box(runtime, "ReceiveZoneMat", engine::Vec3(at.x, layout.groundY + 0.02f, at.z), engine::Vec3(size.x, 0.03f, size.z),
      engine::Color{0.95f, 0.85f, 0.2f, 1.0f}, false);
  Label(runtime, "Bring brainrots here", engine::Vec3(at.x, layout.groundY + 2.5f, at.z), {0.95f, 0.85f, 0.2f, 1.0f},
        16);
}

// The admin event's mutation zone: a violet volume with its effect, off (and
// its object inactive) until the round runs it.
brainrot::MutationZone& BuildMutationZone(engine::Runtime& runtime, const TsunamiLayout& layout,
                                          brainrot::BrainrotManager& manager) {
  engine::GameObject& go = runtime.CreateGameObject("MutationZone");
  const float size = layout.mutationZoneSize;
  go.transform().SetPosition(layout.mutationPlaces.empty() ? engine::Vec3(0.0f) : layout.mutationPlaces.front());
  auto& collider = go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
    b.SetSize(engine::Vec3(size, 6.0f, size));
    b.SetCenter(engine::Vec3(0.0f, 3.0f, 0.0f));
    b.SetTrigger(true);
  });
  engine::GameObject& look = Box(runtime, "MutationZoneLook", engine::Vec3(0.0f), engine::Vec3(1.0f),
                                 engine::Color{0.6f, 0.3f, 1.0f, 0.35f}, false, &go.transform());
  look.transform().SetLocalPosition(engine::Vec3(0.0f, 3.0f, 0.0f));
  look.transform().SetLocalScale(engine::Vec3(size, 6.0f, size));
  auto& particle = runtime.CreateGameObject("MutationRain", &go.transform()).AddComponent<engine::ParticleSystem>();
  particle.SetPlayOnAwake(false);
  brainrot::MutationZone& zone = go.AddComponentWith<brainrot::MutationZone>([&](brainrot::MutationZone& z) {
    z.Controller = &manager;
    z.m_collider = &collider;
    z.m_renderer = look.GetComponent<engine::MeshRenderer>();
    z.m_particle = &particle;
    z.m_spawnLocations = layout.mutationPlaces;
  });
  go.SetActive(false);  // until the admin event
  return zone;
}

// The line from the player to the mutation zone.
void BuildGuide(engine::Runtime& runtime) {
  engine::GameObject& lineObject = runtime.CreateGameObject("GuideLine");
  auto material = engine::Material::Create("TsunamiGuideLine");
  material->SetColor({1.0f, 0.92f, 0.02f, 0.9f});
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  line.SetWidth(0.2f, 0.2f);
  line.SetSharedMaterial(material);
  gameplay::GuideLine& guideLine =
      lineObject.AddComponentWith<gameplay::GuideLine>([&](gameplay::GuideLine& l) { l.m_line = &line; });
  lineObject.SetActive(false);
  runtime.CreateGameObject("TutorialGuide").AddComponentWith<gameplay::TutorialGuide>(
      [&](gameplay::TutorialGuide& g) { g.m_line = &guideLine; });
}

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const TsunamiLayout* loaded = engine::DataAssets::Load<TsunamiLayout>(kTsunamiLayoutFile);
  const TsunamiLayout fallback;
  const TsunamiLayout& layout = loaded ? *loaded : fallback;
  RegisterMaterials(runtime, layout);
  const std::shared_ptr<const brainrot::BrainrotAssets> assets =
      brainrot::LoadBrainrotAssets(layout.kinds, layout.mutationPool);
  CheckBuckets(layout, assets->kinds);

  World world = BuildWorld(runtime, layout, assets->kinds);
  runtime.Build([&] { runtime.CreateGameObject("Slappables").AddComponent<brainrot::SlappableRegistry>(); });
  engine::GameObject& mainCamera = tmpl::BuildCourseMainCamera(runtime);
  const tmpl::TemplateCharacter player = SpawnTsunamiCharacter(runtime, layout, mainCamera);
  tmpl::BuildCourseFollowCamera(runtime, *player.object);

  runtime.Build([&] {
    tmpl::BuildCourseControls(runtime, *player.playerBrain);
    if (!frame::RoutineHost::Instance()) {
      runtime.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
    }
    runtime.CreateGameObject("Billboards").AddComponent<gameplay::BillboardRegistry>();
    engine::GameObject& effects = runtime.CreateGameObject("Effects");
    auto& confetti = runtime.CreateGameObject("Confetti", &effects.transform()).AddComponent<engine::ParticleSystem>();
    confetti.SetPlayOnAwake(false);
    effects.AddComponentWith<frame::ParticleManager>([&](frame::ParticleManager& p) { p.m_confetti = &confetti; });

    TsunamiHud hud = BuildTsunamiHud(runtime);
    const TsunamiPlayer wired = WireTsunamiPlayer(runtime, player, layout, *hud.canvas, *world.playerBase);
    g67::G67_CharacterSpeed& speed = *wired.speed;
    runtime.CreateGameObject("BrainrotUsers").AddComponentWith<brainrot::BrainrotUsers>(
        [&](brainrot::BrainrotUsers& u) { u.InitUsers.emplace_back(wired.carrier); });
    BuildReceiveZone(runtime, layout);
    BuildGuide(runtime);
    engine::Button& drop = frame::UiBuild::Button("DropButton", hud.canvas->transform(), frame::UiBuild::kBottom,
                                                  {0.0f, 150.0f}, {240.0f, 80.0f}, "button_close", "Drop");
    auto& dropPanel = runtime.CreateGameObject("DropPanel").AddComponentWith<brainrot::BrainrotDropPanel>(
        [&](brainrot::BrainrotDropPanel& p) {
          p.m_button = &drop;
          p.m_toolbar = &wired.gears.bar->gameObject();
          p.m_player = wired.carrier;
        });
    engine::Button& shield = frame::UiBuild::Button("ShieldButton", hud.canvas->transform(), frame::UiBuild::kTopRight,
                                                    {-90.0f, -320.0f}, {150.0f, 90.0f}, "button_switch", "Shield");
    engine::Image& filler = frame::UiBuild::Image("ShieldFill", shield.transform(), frame::UiBuild::kBottom,
                                                  {0.0f, -10.0f}, {150.0f, 14.0f}, "slider_fill");
    filler.SetType(engine::Image::Type::Filled);
    filler.SetFillAmount(0.0f);
    engine::Text& adMark = frame::UiBuild::Label("AdMark", shield.transform(), frame::UiBuild::kTopRight,
                                                 {-20.0f, -10.0f}, {50.0f, 34.0f}, "AD", 22.0f);
    shield.gameObject().AddComponentWith<brainrot::ShieldButton>([&](brainrot::ShieldButton& sb) {
      sb.shieldButton = &shield;
      sb.shieldFiller = &filler;
      sb.shieldAdIcon = &adMark.gameObject();
    });
    // The interact buttons over brainrots and slots.
    engine::GameObject& marker = runtime.CreateGameObject("InteractIndicator");
    auto& buttons = marker.AddComponentWith<gameplay::ButtonClickScreenIndicator>(
        [&](gameplay::ButtonClickScreenIndicator& i) {
          i.canvas = hud.canvas;
          i.onScreenTemplate = gameplay::ButtonClusterTemplate(2);
          i.offScreenTemplate = gameplay::ButtonClusterTemplate(2);
          i.settings().onScreen.offset = {0.0f, 60.0f};
          i.settings().offScreen.rotateWithAngle = false;
          i.settings().edgeMargin = 150.0f;
          i.settings().hide = true;
        });
    runtime.CreateGameObject("IndicatorController")
        .AddComponentWith<gameplay::IndicatorController>(
            [&](gameplay::IndicatorController& c) { c.clickButtonIndicator = &buttons; });
    player.object->AddComponent<gameplay::InteractActor>();
    engine::GameObject& walletObject = runtime.CreateGameObject("Wallet");
    auto& view = walletObject.AddComponentWith<frame::MoneyView>(
        [&](frame::MoneyView& v) { v.m_totalCoinTxt = hud.coins; });
    auto& wallet = walletObject.AddComponentWith<frame::PlainMoneyController>([&](frame::PlainMoneyController& w) {
      w.m_view = &view;
      w.m_currencyName = "Coin";
    });
    walletObject.AddComponentWith<frame::CurrencySaveBinder>(
        [&](frame::CurrencySaveBinder& b) { b.m_coinMoney = &wallet; });

    auto& notices = runtime.CreateGameObject("Notices").AddComponentWith<g67::G67_NotifyManager>(
        [&](g67::G67_NotifyManager& n) {
          for (engine::Text* t : hud.noticesTop) n._notifiesTop.emplace_back(t);
          for (engine::Text* t : hud.noticesCentre) n._notifiesCenter.emplace_back(t);
          n._tutorText = hud.hint;
        });

    engine::Canvas& popups = frame::UiBuild::Canvas("TsunamiPopups", nullptr, 20);
    const TB_RebirthPopupParts rebirth = BuildTB_RebirthPopup(popups.transform(), &speed, world.playerBase);
    popups.gameObject().AddComponentWith<frame::UIController>(
        [&](frame::UIController& c) {
          c.uis = {engine::Ref<frame::BaseUI>(rebirth.popup), engine::Ref<frame::BaseUI>(&dropPanel)};
        });
    const engine::Ref<brainrot::RebirthScript> popupRef(rebirth.popup);
    hud.rebirth->onClick().Subscribe([popupRef] {
      if (brainrot::RebirthScript* p = popupRef.Get(); p && !p->isShow) p->Show();
    });

    auto particle = [&](const char* name) {
      auto& p = runtime.CreateGameObject(name).AddComponent<engine::ParticleSystem>();
      p.SetPlayOnAwake(false);
      return &p;
    };
    engine::ParticleSystem* plate = particle("PlateParticle");
    engine::ParticleSystem* upgrade = particle("UpgradeParticle");
    runtime.CreateGameObject("BrainrotPool").AddComponent<brainrot::Brainrot_Pool>();
    brainrot::BrainrotManager& manager = runtime.CreateGameObject("BrainrotManager")
        .AddComponentWith<brainrot::BrainrotManager>([&](brainrot::BrainrotManager& m) {
          m.UseAssets(assets);
          m.m_baseMaterialList = layout.baseMaterials;
          m.m_playerBase = world.playerBase;
          m.m_allBases = world.botBases;
          m.m_cashMoney = &wallet;
          m.m_plateParticle = plate;
          m.m_upgradeParticle = upgrade;
          m.m_botBases = world.botNames;
        });

    brainrot::MutationZone& rain = BuildMutationZone(runtime, layout, manager);
    engine::GameObject& tutorialObject = runtime.CreateGameObject("Tutorial");
    tutorialObject.AddComponent<gameplay::TutorialProgress>();
    auto& tutorial = tutorialObject.AddComponentWith<gameplay::TutorialRunner>(
        [](gameplay::TutorialRunner& r) { r.RunOnStart = false; });

    TB_RoundController& round = runtime.CreateGameObject("RoundController").AddComponentWith<TB_RoundController>([&](TB_RoundController& r) {
      r.Controller = &manager;
      r.m_spawnZones = std::move(world.zones);
      r.m_celestialCountdown = hud.celestial;
      r.m_adminAbuseCountdown = hud.admin;
      r.m_adminAbuseText = hud.adminLabel;
      r.NotifyManager = &notices;
      r.m_musicSwap = world.music;
      r.m_skipCelestialButton = hud.skipCelestial;
      r.m_skipAdminButton = hud.skipAdmin;
      r.m_rebirthScript = rebirth.popup;
      r.m_tutorial = &tutorial;
      r.m_currentZoneText = hud.zoneLabel;
      r.m_toolBar = wired.gears.bar;
      r.m_rain = &rain;
    });
    wired.deathLink->m_round = &round;
  });
}

}  // namespace

void RegisterScenes() {
  engine::SceneRegistry::Register(std::string(kTsunamiBrainrotSceneName), kTsunamiBrainrotBuildIndex, BuildScene);
}

}  // namespace tsunami
