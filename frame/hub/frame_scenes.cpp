/*
 * Builds the boot, home and placeholder scenes in code and registers one builder function for
 * each. Boot sets up settings, the loading screen, ads, audio and the routine host. Home builds
 * the hub's canvases, popups and controllers on its first load and afterwards adds only an empty
 * level object. Throughout, the visible objects are created first and pointers to them are then
 * handed to the controlling components, so creation order matters.
 */
#include "frame/hub/frame_scenes.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "frame/ads/ads_manager.h"
#include "frame/ads/app_open_ad_manager.h"
#include "frame/audio/audio_manager.h"
#include "frame/boot/analytics_service_initializer.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/init_game.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/hub/hub_shops_slot.h"
#include "frame/hub/open_settings_button.h"
#include "frame/hub/popup_layouts.h"
#include "frame/hub/scene_navigator.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/notifications/local_notification_manager.h"
#include "frame/popup/ui_build.h"
#include "frame/rate/rate_manager.h"
#include "frame/rate/rate_popup_builder.h"
#include "frame/settings/game_settings.h"
#include "frame/util/routine_host.h"

namespace frame {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

namespace {

constexpr const char* kClipsAsset = "audio/frame_clips.json";

// ---------------------------------------------------------------------------
// Boot

void BuildAudio(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Audio");
  const engine::AudioClipLibrary clips = engine::AudioClipLibrary::Load(kClipsAsset);
  // Each source gets a child object of its own under the audio root, named after its role.
  auto source = [&](const std::string& name) -> engine::AudioSource& {
    return scene.CreateGameObject(name, &root.transform()).AddComponent<engine::AudioSource>();
  };
  engine::AudioSource& music = source("Music");
  music.SetLoop(true);
  // Three plain and three looping sources are collected as references and passed to the manager as
  // two separate groups.
  std::vector<engine::Ref<engine::AudioSource>> shots, loops;
  for (int i = 0; i < 3; ++i) shots.emplace_back(&source("Sound" + std::to_string(i)));
  for (int i = 0; i < 3; ++i) {
    engine::AudioSource& loop = source("Loop" + std::to_string(i));
    loop.SetLoop(true);
    loops.emplace_back(&loop);
  }
  engine::AudioSource& pitched = source("Pitched");
  auto clip = [&](std::string_view name) {
    // A name absent from the library gives an empty clip reference instead of a lookup that has
    // nothing to find, so the manager is still filled in when the library lacks a sound.
    return clips.Contains(name) ? clips.Get(name) : engine::AudioClipRef{};
  };
  // The callback captures locals of this function by reference, so it must not be kept and run
  // after the function returns.
  root.AddComponentWith<AudioManager>([&](AudioManager& a) {
    a.musicSource = &music;
    a.musicSound = {clip("music_home")};
    a.soundSources = shots;
    a.loopSources = loops;
    a.m_pitchSource = &pitched;
    a.buttonSound = clip("button");
    a.m_footStepSound = clip("footstep");
    a.m_windSound = clip("wind");
    a.m_fallImpactSound = clip("fall_impact");
    a.m_popupSound = clip("popup");
    a.m_coinCollectSound = clip("coin_collect");
    a.m_eggCrackSound = clip("egg_crack");
    a.m_divine = clip("divine");
    a.m_petUnlocked = clip("pet_unlocked");
    a.m_jumpSound = clip("jump");
    a.m_congrats = clip("congrats");
    a.m_luckySpin = clip("lucky_spin");
    a.m_notify = clip("notify");
    a.punchs = {clip("punch_1"), clip("punch_2"), clip("punch_3")};
    a.swing = clip("swing");
    a.treadMillSound = clip("treadmill");
    a.tsunamiSound = clip("tsunami");
    a.fireDamageSound = clip("fire_damage");
    a.floorLavaSound = clip("floor_lava");
    a.deadSound = clip("dead");
    a.m_upgradeSound = clip("upgrade");
    a.m_plateSound = clip("plate");
  });
}

// A full-screen overlay under parent, inactive.
GameObject& Overlay(const char* name, engine::Transform& parent, std::string_view text) {
  engine::RectTransform& rt = UiBuild::Fill(name, parent);
  // Black at 85 percent opacity dims whatever lies behind the overlay while leaving it faintly
  // visible.
  rt.gameObject().AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.85f});
  UiBuild::Label("Label", rt.transform(), UiBuild::kCentre, {0, 80}, {600, 80}, text, 44);
  // Starts hidden; the returned object is what the boot component gets, so that it can be switched
  // on later.
  rt.gameObject().SetActive(false);
  return rt.gameObject();
}

void BuildBoot(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Boot");
  // Carries the minigame catalogue that BuildHubRoot later reads through GameSettings::Instance,
  // so that both use the same data.
  root.AddComponentWith<GameSettings>(
      [](GameSettings& s) { s.m_minigames = SO_MiniGameData::LoadDefault(); });
  root.AddComponent<AnalyticsServiceInitializer>();
  root.AddComponent<ConsentGate>();

  // 100 is above the numbers given to the hub's canvases, which run from 10 to 95, and to the
  // placeholder's, 20.
  engine::Canvas& canvas = UiBuild::Canvas("BootCanvas", &root.transform(), 100);
  engine::Transform& ct = canvas.transform();
  engine::RectTransform& loading = UiBuild::Fill("LoadingCanvas", ct);
  UiBuild::Sprite(loading.gameObject().AddComponent<engine::Image>(), "loading_background");
  UiBuild::Label("Title", loading.transform(), UiBuild::kCentre, {0, 200}, {640, 120},
                 "Minigame Hub", 64);
  UiBuild::Label("Label", loading.transform(), UiBuild::kBottom, {0, 260}, {600, 60}, "Loading...",
                 36);
  engine::Image& bar = UiBuild::Image("Bar", loading.transform(), UiBuild::kBottom, {0, 180},
                                      {600, 40}, "loading_bar");
  // The fill amount, not the width, shows progress: the bar keeps its 600 units and starts empty
  // at 0.
  bar.SetType(engine::Image::Type::Filled);
  bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
  bar.SetFillAmount(0.0f);
  loading.gameObject().SetActive(false);

  GameObject& adBreak = Overlay("AdBreak", ct, "Ad break");
  // Centred 40 below the middle and 30 high, the bar spans -55 to -25, clear of the overlay's
  // label, which spans 40 to 120.
  engine::Image& adBreakFill = UiBuild::Image("Fill", adBreak.transform(), UiBuild::kCentre,
                                              {0, -40}, {400, 30}, "loading_bar");
  adBreakFill.SetType(engine::Image::Type::Filled);
  adBreakFill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  GameObject& appOpen = Overlay("AppOpenOverlay", ct, "Loading...");

  // Comes after the loading screen and both overlays because it takes their addresses; a new
  // element that InitGame drives has to be created above this point.
  root.AddComponentWith<InitGame>([&](InitGame& boot) {
    boot.loadingCanvas = &loading.gameObject();
    boot.adBreak = &adBreak;
    boot.loadingAoa = &appOpen;
    boot.fillAdBreakImage = &adBreakFill;
    boot.process = &bar;
  });
  root.AddComponent<LocalNotificationManager>();

  // The ads facade, after the boot object so that it reads this launch's count.
  GameObject& ads = scene.CreateGameObject("AdsManager");
  ads.AddComponent<AppOpenAdManager>();
  ads.AddComponent<AdsManager>();

  // Audio and the routine host get objects of their own rather than becoming children of the boot
  // object.
  BuildAudio(scene);
  scene.CreateGameObject("RoutineHost").AddComponent<RoutineHost>();
}

// ---------------------------------------------------------------------------
// Hub

// One tile of the home screen, 220 x 200, in bands from the top that never
// overlap: badges or the coming-soon mark (8 to 36), the online count (38 to
// 58), the icon (62 to 138), the name on up to two lines (142 to 196).
void BuildTile(GameObject& tile) {
  engine::RectTransform& rt = engine::RectTransform::Require(tile);
  // Must equal the cell size set on the grid in BuildHubRoot; the bands below are worked out for
  // this size.
  rt.SetSizeDelta({220, 200});
  UiBuild::Sprite(tile.AddComponent<engine::Image>(), "tile");
  engine::Button& button = tile.AddComponent<engine::Button>();
  engine::Transform& t = tile.transform();
  // Centred and 76 high in a 200 high tile, which leaves 62 above and 62 below.
  engine::Image& icon = UiBuild::Image("Icon", t, UiBuild::kCentre, {0, 0}, {76, 76}, "");
  // Lets a press on the icon pass through to the tile's own image, which belongs to the button.
  icon.SetRaycastTarget(false);
  // A child of the icon with the same size, so the letters cover exactly the icon's area and move
  // with it.
  engine::Text& initials =
      UiBuild::Label("Initials", icon.transform(), UiBuild::kCentre, {0, 0}, {76, 76}, "", 36);
  // The centre lies 31 above the bottom edge and the height is 54, so the name covers 4 to 58 from
  // the bottom, which is 142 to 196 from the top.
  engine::Text& name = UiBuild::Label("Name", t, UiBuild::kBottom, {0, 31}, {210, 54}, "", 22);
  // Badges and the online count sit inside a frame; a locked tile switches
  // the frame off.
  engine::RectTransform& frame = UiBuild::Rect("Badges", t, UiBuild::kTop, {0, -22}, {200, 28});
  engine::RectTransform& row = UiBuild::Fill("Row", frame.transform());
  // Hangs from the lower edge of the frame, at 36: the centre is 12 further down, at 48, and the
  // height of 20 gives 38 to 58.
  engine::Text& online =
      UiBuild::Label("Online", frame.transform(), UiBuild::kBottom, {0, -12}, {200, 20}, "", 18);
  // The two badges split the 200 wide row: this one covers 0 to 100 from the left and "New" covers
  // 100 to 200, so both can show at once.
  GameObject& most =
      UiBuild::Label("MostPlayed", row.transform(), {0.0f, 0.5f}, {50, 0}, {100, 28}, "Hot", 20)
          .gameObject();
  most.SetActive(false);
  GameObject& fresh =
      UiBuild::Label("New", row.transform(), {1.0f, 0.5f}, {-50, 0}, {100, 28}, "New", 20)
          .gameObject();
  fresh.SetActive(false);
  // Shares the badges' band but is a child of the tile, not of the frame, so it stays visible when
  // the frame is switched off.
  GameObject& soon =
      UiBuild::Label("ComingSoon", t, UiBuild::kTop, {0, -22}, {210, 28}, "Coming soon", 22)
          .gameObject();
  soon.SetActive(false);
  // Receives the finished parts as pointers; a part added to the tile has to be built before this
  // and assigned here to be reachable the same way.
  tile.AddComponentWith<MiniGameButton>([&](MiniGameButton& b) {
    b.buttonMiniGame = &button;
    b.mostPlayer = &most;
    b.newGame = &fresh;
    b.comingSoon = &soon;
    b.gameNameText = &name;
    b.countOnlineText = &online;
    b.gameIconImage = &icon;
    b.gameInitialsText = &initials;
  });
}

void BuildHubRoot(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Hub");

  engine::Canvas& hubCanvas = UiBuild::Canvas("HubCanvas", &root.transform(), 10);
  // The three columns of tiles fill the reference width: on phones
  // narrower than the reference the home screen scales by width, so that
  // the outer columns stay on the screen (the panel grows taller instead).
  hubCanvas.gameObject().GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.0f);
  engine::RectTransform& panel = UiBuild::Fill("HomePanel", hubCanvas.transform());
  UiBuild::Sprite(panel.gameObject().AddComponent<engine::Image>(), "home_background");
  UiBuild::Label("Title", panel.transform(), UiBuild::kTop, {0, -90}, {600, 100}, "Mini Games", 56);
  engine::Button& settings =
      UiBuild::Button("SettingsButton", panel.transform(), UiBuild::kTopRight, {-90, -90},
                      {160, 80}, "button_settings", "Settings");
  // Three columns of 220 with two gaps of 10 take 680 of the 700 width, and five rows of 200 with
  // four gaps take exactly the 1040 height. Further rows extend past this rectangle.
  engine::RectTransform& tiles =
      UiBuild::Rect("Tiles", panel.transform(), UiBuild::kCentre, {0, -60}, {700, 1040});
  auto& grid = tiles.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.SetCellSize({220, 200});
  grid.SetSpacing({10, 10});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // Fixes the row length at three, so additional tiles lengthen the grid downward instead of
  // widening it.
  grid.SetConstraintCount(3);
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  panel.gameObject().SetActive(false);  // the navigator switches it on
  UIHome& home = panel.gameObject().AddComponentWith<UIHome>([&](UIHome& h) {
    h.buttonSetting = &settings;
    // A function rather than an object: no tile exists yet, and the home screen can apply this
    // builder to each tile object it needs.
    h.miniGameButton = &BuildTile;
    h.miniGameParent = &tiles.gameObject();
  });

  // The hub's canvases carry rising numbers: home 10, popups 50, rating 60, loading 80, system 90,
  // toasts 95. A new canvas needs a place in that sequence.
  engine::Canvas& popupCanvas = UiBuild::Canvas("PopupCanvas", &root.transform(), 50);
  SettingPopup& settingPopup = PopupLayouts::Settings(popupCanvas.transform());

  engine::Canvas& rateCanvas = UiBuild::Canvas("RateCanvas", &root.transform(), 60);
  engine::Canvas& loadingCanvas = UiBuild::Canvas("LoadingCanvas", &root.transform(), 80);
  UILoading& loading = PopupLayouts::Loading(loadingCanvas.transform());
  engine::Canvas& systemCanvas = UiBuild::Canvas("SystemCanvas", &root.transform(), 90);
  ForceUpdatePopup& forceUpdate = PopupLayouts::ForceUpdate(systemCanvas.transform());
  NoInternetPopup& noInternet = PopupLayouts::NoInternet(systemCanvas.transform());
  engine::Canvas& toastCanvas = UiBuild::Canvas("ToastCanvas", &root.transform(), 95);
  UINotify& toasts = PopupLayouts::Toasts(toastCanvas.transform(), 3);

  // BuildHome takes the existence of this component as the sign that the hub is already built.
  // Without it, every return home would build a second hub.
  root.AddComponentWith<SceneNavigator>([&](SceneNavigator& n) { n._home = &panel.gameObject(); });
  root.AddComponentWith<MiniGameRegistry>([](MiniGameRegistry& r) {
    // Null when no settings object exists, for instance if the home scene is opened without boot.
    // The check then falls through to loading the default catalogue, so the registry is not left
    // without data by a missing profile.
    GameSettings* profile = GameSettings::Instance();
    r.miniGameData =
        profile && profile->m_minigames ? profile->m_minigames : SO_MiniGameData::LoadDefault();
  });
  // Kept in a reference because the shops hook below takes this controller as an argument, so the
  // controller has to be created first.
  HomeUIController& hubUi = root.AddComponentWith<HomeUIController>([&](HomeUIController& h) {
    h.uiHome = &home;
    h.uiLoading = &loading;
    h.uiNotify = &toasts;
    h.settingPopup = &settingPopup;
  });
  // An optional hook: when no builder is set, the hub simply has no shops. The builder gets the
  // popup canvas, the home panel and the controller to attach its parts to.
  if (HubShopsSlot::Build) HubShopsSlot::Build(popupCanvas.transform(), panel.transform(), hubUi);
  root.AddComponentWith<RateManager>([&](RateManager& r) {
    // Also a builder function, so the rating popup is not created here; the manager is given the
    // canvas object meant to hold it.
    r.ratePopupTemplate = &BuildRatePopup;
    r.canvasTrans = &rateCanvas.gameObject();
  });
  // Both popups live on the system canvas, whose number is above those of the ordinary popups and
  // the loading screen.
  root.AddComponentWith<Utils_UIController>([&](Utils_UIController& u) {
    u.noInternetPopup = &noInternet;
    u.forceUpdatePopup = &forceUpdate;
  });
}

void BuildHome(Scene& scene) {
  // The hub is made once and kept across loads; coming home again only
  // loads this scene's own (empty) level.
  if (!SceneNavigator::Instance()) BuildHubRoot(scene);
  // Created on every load, unlike the hub, so the scene has an object of its own even when nothing
  // else is built.
  scene.CreateGameObject("HomeLevel");
}

void BuildPlaceholder(Scene& scene) {
  scene.CreateGameObject("PlaceholderLevel");
  // Has no parent, so it is separate from the hub's objects. Its number, 20, lies between the home
  // canvas and the popup canvas.
  engine::Canvas& canvas = UiBuild::Canvas("PlaceholderCanvas", nullptr, 20);
  UiBuild::Label("Title", canvas.transform(), UiBuild::kTop, {0, -120}, {600, 100},
                 "Placeholder game", 48);
  engine::Button& settings =
      UiBuild::Button("SettingsButton", canvas.transform(), UiBuild::kTopRight, {-70, -90},
                      {100, 100}, "button_settings", "Settings");
  // The component sits on the button's own object and is given no references here, unlike the
  // hub's settings button, which is handed to the home screen.
  settings.gameObject().AddComponent<OpenSettingsButton>();
}

}  // namespace

// Passes on function pointers only, so no scene object is created here. The names are copied into
// strings, and each scene needs a build index of its own: boot has 0, home has 1 and the
// placeholder has its named constant.
void FrameScenes::Register() {
  engine::SceneRegistry::Register(std::string(kBootScene), 0, &BuildBoot);
  engine::SceneRegistry::Register(std::string(kHomeScene), 1, &BuildHome);
  engine::SceneRegistry::Register(std::string(kPlaceholderScene), kPlaceholderBuildIndex,
                                  &BuildPlaceholder);
}

}  // namespace frame
