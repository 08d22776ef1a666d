// The round's scene: the world, the player, the HUD and popups, the brainrot
// system and the round controller, wired in the order their set-ups expect.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brainrot/carry/brainrot_drop_panel.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_assets.h"
#include "brainrot/mutation/mutation_zone.h"
#include "brainrot/slap/shield_button.h"
#include "brainrot/slap/slappable_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "frame/economy/currency_save_binder.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_view.h"
#include "frame/effects/particle_manager.h"
#include "frame/popup/ui_build.h"
#include "frame/popup/ui_controller.h"
#include "frame/util/routine_host.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/indicators/interact_buttons_setup.h"
#include "gameplay/steps/tutorial_progress.h"
#include "gameplay/steps/tutorial_runner.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_notify_manager.h"
#include "gameplay/revive/revive_popup_layout.h"
#include "games/tsunami/receive_brainrot_popup.h"
#include "games/tsunami/tb_death_respawn.h"
#include "games/tsunami/tb_rebirth_popup.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tsunami_base_upgrade.h"
#include "games/tsunami/tsunami_hud.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_player.h"
#include "games/tsunami/tsunami_rivals.h"
#include "games/tsunami/tsunami_scenes.h"
#include "games/tsunami/tsunami_tutorial.h"
#include "games/tsunami/tsunami_screens.h"
#include "games/tsunami/tsunami_vip_area.h"
#include "games/tsunami/tsunami_waves.h"
#include "games/tsunami/tsunami_world.h"
#include "games/tsunami/unlock_vip_popup.h"
#include "template/course/course_camera.h"
#include "template/course/course_controls.h"
#include "template/course/template_character.h"

namespace tsunami {

namespace {

// Builds either round scene; the two differ in the layout file passed in. The character and the
// bots are made between Builds, since their functions open their own, and the HUD, popups and
// controllers follow in one large Build. Inside it, objects are made before the ones that point at
// them; where two need each other, the later one is written into the earlier one's field once it
// exists.
void BuildRound(engine::Scene& scene, std::string_view file) {
  engine::Runtime& runtime = scene.runtime();
  const TsunamiLayout* loaded = engine::DataAssets::Load<TsunamiLayout>(file);
  const TsunamiLayout fallback;
  // When the file gives no layout, the round is built from the defaults. The fallback is a local,
  // so this reference must not be kept by anything that outlives the function.
  const TsunamiLayout& layout = loaded ? *loaded : fallback;
  RegisterMaterials(runtime, layout);
  // Shared, because the manager is given the same set further down; the bucket check, the world
  // and the manager thus work from the same kinds.
  const std::shared_ptr<const brainrot::BrainrotAssets> assets =
      brainrot::LoadBrainrotAssets(layout.kinds, layout.mutationPool);
  CheckBuckets(layout, assets->kinds);

  // Not const, since the round controller later moves the zones out of it.
  World world = BuildWorld(runtime, layout, assets->kinds);
  // A small Build of its own puts the registry in the scene before the player and the bots are
  // made.
  runtime.Build(
      [&] { runtime.CreateGameObject("Slappables").AddComponent<brainrot::SlappableRegistry>(); });
  // The character's options take a pointer to this camera, so it comes first; the follow camera
  // needs the finished character, so it comes after.
  engine::GameObject& mainCamera = tmpl::BuildCourseMainCamera(runtime);
  const tmpl::TemplateCharacter player = SpawnTsunamiCharacter(runtime, layout, mainCamera);
  tmpl::BuildCourseFollowCamera(runtime, *player.object);
  // Has to run while world.zones is still filled, because each bot is given the zones' colliders
  // to fetch from.
  const std::vector<TsunamiBot> bots = BuildRivalBots(runtime, layout, world);

  runtime.Build([&] {
    tmpl::BuildCourseControls(runtime, *player.playerBrain);
    // A host may already be there; a second one is not made.
    if (!frame::RoutineHost::Instance()) {
      runtime.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
    }
    runtime.CreateGameObject("Billboards").AddComponent<gameplay::BillboardRegistry>();
    engine::GameObject& effects = runtime.CreateGameObject("Effects");
    auto& confetti = runtime.CreateGameObject("Confetti", &effects.transform())
                         .AddComponent<engine::ParticleSystem>();
    // Otherwise the confetti would burst as the scene opens.
    confetti.SetPlayOnAwake(false);
    effects.AddComponentWith<frame::ParticleManager>(
        [&](frame::ParticleManager& p) { p.m_confetti = &confetti; });

    // Made before the player is wired, because the gears are built on the HUD's canvas.
    TsunamiHud hud = BuildTsunamiHud(runtime);
    // The player's base is dereferenced here and again for the slot popup, so the world must have
    // one by now.
    const TsunamiPlayer wired =
        WireTsunamiPlayer(runtime, player, layout, *hud.canvas, *world.playerBase);
    g67::G67_CharacterSpeed& speed = *wired.speed;
    runtime.CreateGameObject("BrainrotUsers")
        .AddComponentWith<brainrot::BrainrotUsers>(
            [&](brainrot::BrainrotUsers& u) {
              // The player's carrier goes in first and the bots' follow in the order they were
              // built; the respawn component's list keeps the same order.
              u.InitUsers.emplace_back(wired.carrier);
              for (const TsunamiBot& b : bots) u.InitUsers.emplace_back(b.carrier);
            });
    BuildReceiveZone(runtime, layout);
    BuildGuide(runtime);
    engine::Button& drop =
        frame::UiBuild::Button("DropButton", hud.canvas->transform(), frame::UiBuild::kBottom,
                               {0.0f, 150.0f}, {240.0f, 80.0f}, "button_close", "Drop");
    auto& dropPanel =
        runtime.CreateGameObject("DropPanel")
            .AddComponentWith<brainrot::BrainrotDropPanel>([&](brainrot::BrainrotDropPanel& p) {
              p.m_button = &drop;
              p.m_toolbar = &wired.gears.bar->gameObject();
              p.m_player = wired.carrier;
            });
    engine::Button& shield =
        frame::UiBuild::Button("ShieldButton", hud.canvas->transform(), frame::UiBuild::kTopRight,
                               {-90.0f, -320.0f}, {150.0f, 90.0f}, "button_switch", "Shield");
    engine::Image& filler =
        frame::UiBuild::Image("ShieldFill", shield.transform(), frame::UiBuild::kBottom,
                              {0.0f, -10.0f}, {150.0f, 14.0f}, "slider_fill");
    // The fill amount takes effect with the Filled type; zero starts the bar empty.
    filler.SetType(engine::Image::Type::Filled);
    filler.SetFillAmount(0.0f);
    engine::Text& adMark =
        frame::UiBuild::Label("AdMark", shield.transform(), frame::UiBuild::kTopRight,
                              {-20.0f, -10.0f}, {50.0f, 34.0f}, "AD", 22.0f);
    // Sits on the button's own object, where the respawn set-up finds it again through
    // GetComponent.
    shield.gameObject().AddComponentWith<brainrot::ShieldButton>([&](brainrot::ShieldButton& sb) {
      sb.shieldButton = &shield;
      sb.shieldFiller = &filler;
      sb.shieldAdIcon = &adMark.gameObject();
    });
    // The interact buttons over brainrots and slots.
    gameplay::AddInteractButtons(runtime, hud.canvas, *player.object);
    engine::GameObject& walletObject = runtime.CreateGameObject("Wallet");
    // The chain is built from its end: the view shows the coins, the wallet points at the view,
    // and the save binder points at the wallet.
    auto& view = walletObject.AddComponentWith<frame::MoneyView>(
        [&](frame::MoneyView& v) { v.m_totalCoinTxt = hud.coins; });
    auto& wallet = walletObject.AddComponentWith<frame::PlainMoneyController>(
        [&](frame::PlainMoneyController& w) {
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
    // Comes before the speed screens, so its speed part cannot be given the shop yet; that link is
    // filled in below.
    const TB_RebirthPopupParts rebirth =
        BuildTB_RebirthPopup(popups.transform(), &speed, world.playerBase);
    gameplay::Pelmo_RevivePopup& revive = gameplay::BuildRevivePopup(popups.transform());
    const TsunamiScreens screens =
        BuildTsunamiSpeedScreens(runtime, layout, hud.canvas->transform(), popups.transform(), speed, wallet);
    // The speed part is optional, so it is checked before it gets the shop.
    if (rebirth.speed) rebirth.speed->m_shop = screens.shop;
    // The gift of a brainrot: its opener is a later tutorial step, so it waits closed.
    ReceiveBrainrotPopup& gift = BuildReceiveBrainrotPopup(popups.transform());
    // Half of the gift's wiring: its controller is set further down, once the brainrot manager
    // exists.
    gift.m_user = wired.carrier;
    UpgradeSlotUI& slotPopup =
        BuildBaseUpgrade(hud.canvas->transform(), popups.transform(), wallet, *world.playerBase);
    UnlockVIPPopup& vip = BuildUnlockVIPPopup(popups.transform());
    BuildVipArea(runtime, layout, vip);
    popups.gameObject().AddComponentWith<frame::UIController>([&](frame::UIController& c) {
      // The panels handed to the controller, with the drop panel among them although it is not on
      // the popup canvas. A new popup has to be added here as well as built.
      c.uis = {engine::Ref<frame::BaseUI>(rebirth.popup), engine::Ref<frame::BaseUI>(&dropPanel),
               engine::Ref<frame::BaseUI>(&revive),       engine::Ref<frame::BaseUI>(screens.shop),
               engine::Ref<frame::BaseUI>(&gift),         engine::Ref<frame::BaseUI>(&slotPopup),
               engine::Ref<frame::BaseUI>(&vip)};
    });
    // Deaths of the player (revive popup) and of the bots (back at their base).
    auto& respawn = runtime.CreateGameObject("DeathRespawn")
                        .AddComponentWith<TB_DeathRespawn>([&](TB_DeathRespawn& r) {
                          // The player is named by its checkpoint participant as well as by its
                          // carrier in the users list, which is what sets it apart from the bots
                          // there.
                          r.m_player = player.participant;
                          r.m_interactUsers.emplace_back(wired.carrier);
                          for (const TsunamiBot& b : bots) r.m_interactUsers.emplace_back(b.carrier);
                          r.m_shield = shield.gameObject().GetComponent<brainrot::ShieldButton>();
                          r.m_revivePopup = &revive;
                        });
    // The link was made with the player, before this component existed. The reference must be in
    // place by the link's Start, which connects to the died and respawned events and does not try
    // again.
    wired.deathLink->m_respawn = &respawn;
    BuildTsunamiWaves(runtime, layout, file);
    // The click handler outlives this function, so it holds its own copy of a reference and not
    // the local rebirth parts. Each click looks the popup up again, does nothing if it is gone,
    // and leaves one that is already showing alone.
    const engine::Ref<brainrot::RebirthScript> popupRef(rebirth.popup);
    hud.rebirth->onClick().Subscribe([popupRef] {
      if (brainrot::RebirthScript* p = popupRef.Get(); p && !p->isShow) p->Show();
    });

    // Returns the address of the component, which the scene's object owns, so the pointer stays
    // good after the helper returns.
    auto particle = [&](const char* name) {
      auto& p = runtime.CreateGameObject(name).AddComponent<engine::ParticleSystem>();
      p.SetPlayOnAwake(false);
      return &p;
    };
    engine::ParticleSystem* plate = particle("PlateParticle");
    engine::ParticleSystem* upgrade = particle("UpgradeParticle");
    runtime.CreateGameObject("BrainrotPool").AddComponent<brainrot::Brainrot_Pool>();
    brainrot::BrainrotManager& manager =
        runtime.CreateGameObject("BrainrotManager")
            .AddComponentWith<brainrot::BrainrotManager>([&](brainrot::BrainrotManager& m) {
              // The same assets the world was built from, so a kind means the same thing to both.
              m.UseAssets(assets);
              m.m_baseMaterialList = layout.baseMaterials;
              // The player's base is passed on its own; the list on the next line holds the bots'
              // bases.
              m.m_playerBase = world.playerBase;
              m.m_allBases = world.botBases;
              m.m_cashMoney = &wallet;
              m.m_plateParticle = plate;
              m.m_upgradeParticle = upgrade;
              // Takes the names of the bots' bases, not the bases, which went into m_allBases
              // above.
              m.m_botBases = world.botNames;
            });

    // The gift and the slot popup were built before the manager, so they receive it now.
    gift.m_controller = &manager;
    slotPopup.m_dataController = &manager;
    brainrot::MutationZone& rain = BuildMutationZone(runtime, layout, manager);
    engine::GameObject& tutorialObject = runtime.CreateGameObject("Tutorial");
    tutorialObject.AddComponent<gameplay::TutorialProgress>();
    // The tutorial does not start by itself; the runner is handed to the round and to the
    // tutorial's set-up, which need it idle at first.
    auto& tutorial = tutorialObject.AddComponentWith<gameplay::TutorialRunner>(
        [](gameplay::TutorialRunner& r) { r.RunOnStart = false; });

    TB_RoundController& round =
        runtime.CreateGameObject("RoundController")
            .AddComponentWith<TB_RoundController>([&](TB_RoundController& r) {
              r.Controller = &manager;
              // Empties world.zones, so code that reads the zones has to stay above this point.
              // The bots took their collider pointers earlier and are not affected.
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
              // Comes from the layout, so the data file and not the scene's name decides this
              // setting.
              r.m_GameEscapeLogs = layout.escapeLogs;
            });
    // The second late link: the round did not exist when the player was wired. Left empty, the
    // link would skip the round without a word, and deaths would no longer reach its music.
    wired.deathLink->m_round = &round;
    // Comes last because its parts are gathered from nearly everything above: the runner, the
    // carrier, the round, the base, the wallet, the shop and the gift.
    BuildTsunamiTutorial(runtime, LoadTsunamiTutorial(file),
                         TsunamiTutorialParts{.runner = &tutorial, .player = wired.carrier, .round = &round,
                                              .base = world.playerBase, .wallet = &wallet, .speed = &speed,
                                              .shop = screens.shop, .shopZone = screens.shopZone,
                                              .gift = &gift, .hud = &hud.canvas->transform()});
  });
}

}  // namespace

// Each lambda captures nothing and fixes one layout file, which gives BuildRound the one-argument
// shape the registry takes. A further round of this kind needs a name, a build index and a layout
// file, with no builder of its own.
void RegisterScenes() {
  engine::SceneRegistry::Register(std::string(kTsunamiBrainrotSceneName), kTsunamiBrainrotBuildIndex,
                                  [](engine::Scene& scene) { BuildRound(scene, kTsunamiLayoutFile); });
  engine::SceneRegistry::Register(std::string(kEscapeTheLogsSceneName), kEscapeTheLogsBuildIndex,
                                  [](engine::Scene& scene) { BuildRound(scene, kEscapeLogsLayoutFile); });
}

}  // namespace tsunami
