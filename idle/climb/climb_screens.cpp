/*
 * Builds the climb scene's 2D layer: controls, HUD and wallets first, then the popups, then the
 * hookup of buttons to popups. BuildScreens fills one Screens struct as it goes and later blocks
 * read fields set by earlier ones, so their order matters: the counter texts exist before the
 * wallets that show in them, the wallets before the popups that pay or spend, and the popups
 * before the handlers that open them. BuildRaceBar is a separate step that hangs the height race
 * bar on a HUD built earlier.
 */
#include <fmt/format.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "frame/economy/currency_save_binder.h"
#include "frame/economy/money_view.h"
#include "frame/hub/open_settings_button.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"
#include "gameplay/race/height_progress_bar.h"
#include "gameplay/race/race_icon_panel.h"
#include "idle/climb/auto_climb_button.h"
#include "idle/climb/climb_scene_build.h"
#include "idle/climb/idle_hud_buttons.h"
#include "idle/climb/teleport_popup.h"
#include "idle/economy/height_money_controller.h"
#include "idle/looks/skin_controller_binder.h"
#include "idle/pets/pet_popup_layout.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/rewards/free_popup.h"
#include "idle/rewards/lucky_spin.h"
#include "idle/rewards/not_enough_currency_handler.h"
#include "idle/rewards/reward_item_manager.h"
#include "idle/rewards/reward_popup_layout.h"
#include "idle/shop/scene_initializer.h"
#include "idle/shop/shop_popup_layout.h"
#include "idle/unlock/unlock_popup_layout.h"
#include "template/course/course_controls.h"

namespace idle::climb_build {
namespace {

using frame::UiBuild;
using engine::Color;

// A currency keeps its colour outside its counter too: the potential money uses the coin colour
// and the tower prices use the cup colour.
constexpr Color kCoinColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kGemColour{0.4f, 0.9f, 1.0f, 1.0f};
constexpr Color kCupColour{1.0f, 0.65f, 0.15f, 1.0f};

// A counter at the top: its coloured mark with a letter and the number.
engine::Text& Counter(engine::Transform& hud, const char* name, float x, const Color& colour, const char* letter) {
  engine::RectTransform& box = UiBuild::Rect(name, hud, UiBuild::kTop, {x, -60}, {220, 70});
  box.gameObject().AddComponent<engine::Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.45f});
  UiBuild::Image("Mark", box.transform(), {0.0f, 0.5f}, {35, 0}, {56, 56}, "", colour);
  UiBuild::Label("Letter", box.transform(), {0.0f, 0.5f}, {35, 0}, {56, 56}, letter, 34);
  // The amount is 150 wide in a box of 220 and moved 30 to the right, which leaves the left end to
  // the mark. A wider amount would run into the mark or out of the box.
  engine::Text& text = UiBuild::Label("Amount", box.transform(), UiBuild::kCentre, {30, 0}, {150, 60}, "0", 36);
  text.SetColor(colour);
  return text;
}

// A button drawn as a plain coloured panel with its label.
engine::Button& Plain(engine::Button& button, const Color& colour) {
  // The image is looked up, not assumed, so a button without one passes through unchanged. The
  // same button comes back, which lets a call wrap a UiBuild::Button expression directly.
  if (auto* image = button.gameObject().GetComponent<engine::Image>()) {
    image->SetSprite("");
    image->SetColor(colour);
  }
  return button;
}

// W is the concrete controller type, so the caller keeps it (coins stay a HeightMoneyController)
// while other code takes the wallet as a frame::MoneyController. The view goes onto the same
// object first, because the wallet stores a pointer to it. The name serves both as object name and
// as m_currencyName, so renaming the object here renames the currency as well. Pass null as
// potential for a currency that has no such amount.
template <typename W>
W& Wallet(engine::Runtime& runtime, const char* name, engine::Text& total, engine::Text* potential) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  auto& view = go.AddComponentWith<frame::MoneyView>([&](frame::MoneyView& v) {
    v.m_totalCoinTxt = &total;
    if (potential) v.m_jumpCoinTxt = potential;
  });
  return go.AddComponentWith<W>([&](W& w) {
    w.m_view = &view;
    w.m_currencyName = name;
  });
}

// The effect takes its wallet as the base MoneyController, so one helper serves coins, gems and
// cups.
frame::MoneyFlyEffect& Fly(engine::Runtime& runtime, const char* name, frame::MoneyController& wallet) {
  return runtime.CreateGameObject(name).AddComponentWith<frame::MoneyFlyEffect>(
      [&](frame::MoneyFlyEffect& f) { f.m_controller = engine::Ref<frame::MoneyController>(&wallet); });
}

// One teleport entry: the tower's picture and name, the price with the buy
// mark while locked, the teleport mark once open; the whole entry is the
// button.
void BuildTeleportEntry(engine::GameObject& go) {
  engine::RectTransform::Require(go).SetSizeDelta({560, 130});
  go.AddComponent<engine::Image>().SetColor(Color{0.25f, 0.3f, 0.45f, 1.0f});
  engine::Button& button = go.AddComponent<engine::Button>();
  engine::Image& picture = UiBuild::Image("Picture", go.transform(), {0.0f, 0.5f}, {70, 0}, {110, 110}, "",
                                          Color{0.6f, 0.45f, 0.3f, 1.0f});
  // The picture lies over part of the entry, so it is taken out of raycasts; otherwise it could
  // catch taps meant for the button beneath it.
  picture.SetRaycastTarget(false);
  engine::Text& name = UiBuild::Label("Name", go.transform(), UiBuild::kCentre, {-20, 25}, {300, 50}, "", 34);
  engine::Text& cups = UiBuild::Label("Cups", go.transform(), UiBuild::kCentre, {-20, -28}, {300, 44}, "", 28);
  cups.SetColor(kCupColour);
  // BUY and GO share one rectangle, so just one of them may be active at a time. Neither is hidden
  // here: the entry component receives both objects and has to choose between them.
  engine::GameObject& buy =
      UiBuild::Label("Buy", go.transform(), {1.0f, 0.5f}, {-75, 0}, {130, 80}, "BUY", 36).gameObject();
  engine::GameObject& teleport =
      UiBuild::Label("Teleport", go.transform(), {1.0f, 0.5f}, {-75, 0}, {130, 80}, "GO", 40).gameObject();
  go.AddComponentWith<TeleportLocationButton>([&](TeleportLocationButton& e) {
    e.m_teleportButton = engine::Ref<engine::Button>(&button);
    e.m_cupText = engine::Ref<engine::Text>(&cups);
    e.m_buy = engine::Ref<engine::GameObject>(&buy);
    e.m_teleport = engine::Ref<engine::GameObject>(&teleport);
    e.m_image = engine::Ref<engine::Image>(&picture);
    e.m_locationName = engine::Ref<engine::Text>(&name);
  });
}

TeleportPopup& BuildTeleportPopup(engine::Transform& canvas, MapData_SO& maps, frame::MoneyController& cups,
                                  engine::Image* towerImage) {
  const frame::PopupFrame f = frame::BuildPopupFrame(
      canvas, "TeleportPopup",
      {.size = {640, 760}, .plate = {0.14f, 0.2f, 0.36f, 0.95f}, .title = "Towers", .titleFontSize = 46, .titleMargin = 120});
  engine::RectTransform& root = *f.root;
  engine::Transform& b = *f.body;
  UiBuild::Label("Hint", b, UiBuild::kTop, {0, -105}, {560, 40}, "Buy towers with cups, tap GO to teleport", 24);
  engine::RectTransform& content = UiBuild::Rect("Content", b, UiBuild::kTop, {0, -420}, {580, 560});
  auto& list = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // At their own height of 130 with 14 between them, three entries take 3 * 130 + 2 * 14 = 418 of
  // the 560 high content, while four need 562. Check the content and popup heights when the level
  // gets more towers.
  list.SetSpacing(14.0f);
  return root.gameObject().AddComponentWith<TeleportPopup>([&](TeleportPopup& p) {
    // The frame was built before the popup component existed, so the two are joined here.
    f.Wire(p);
    p.m_mapData = &maps;
    // The template is a function, not an object to copy: it builds the entry onto whatever game
    // object it is given. It is passed as a plain function without captures, so data that differs
    // per tower has to reach the entry through the component's fields.
    p.m_teleportButtonTemplate = &BuildTeleportEntry;
    p.m_contentTransform = engine::Ref<engine::GameObject>(&content.gameObject());
    p.m_cupMoney = engine::Ref<frame::MoneyController>(&cups);
    // This image belongs to the HUD, not to the popup, so it stays on screen while the popup is
    // closed.
    p.m_towerImage = engine::Ref<engine::Image>(towerImage);
  });
}

AutoClimbButton& BuildAutoClimbButton(engine::Transform& hud) {
  engine::RectTransform& holder = UiBuild::Rect("AutoClimb", hud, UiBuild::kBottom, {0, 280}, {220, 110});
  engine::Button& button = UiBuild::Button("AutoClimbButton", holder.transform(), UiBuild::kCentre, {0, 0},
                                           {220, 110}, "button_green", "Auto climb");
  engine::GameObject& off =
      UiBuild::Label("Off", button.transform(), UiBuild::kBottom, {0, 14}, {200, 30}, "off", 24).gameObject();
  engine::GameObject& on =
      UiBuild::Label("On", button.transform(), UiBuild::kBottom, {0, 14}, {200, 30}, "ON", 24).gameObject();
  // Both state labels occupy the same rectangle. Hiding ON here makes the button come up as off
  // and keeps the two texts from overlapping.
  on.SetActive(false);
  engine::Image& ad = UiBuild::Image("AdIcon", button.transform(), UiBuild::kTopRight, {-16, -16}, {44, 30}, "",
                                     Color{0.95f, 0.3f, 0.3f, 1.0f});
  UiBuild::Label("AdText", ad.transform(), UiBuild::kCentre, {0, 0}, {44, 30}, "AD", 20);
  // The component sits on the holder, one level above the button, so switching the button object
  // off would not switch the component off with it.
  return holder.gameObject().AddComponentWith<AutoClimbButton>([&](AutoClimbButton& a) {
    a.m_autoClimbButton = engine::Ref<engine::Button>(&button);
    a.m_hasNotClimbed = engine::Ref<engine::GameObject>(&off);
    a.m_climbed = engine::Ref<engine::GameObject>(&on);
    // AdText is a child of the badge, so hiding this one object hides the red plate and its text
    // together.
    a.m_adIcon = engine::Ref<engine::GameObject>(&ad.gameObject());
  });
}

void BuildRaceIcon(engine::GameObject& go) {
  engine::RectTransform& rt = engine::RectTransform::Require(go);
  // With both kinds of icon anchored to the foot of the strip, the same anchored y stands for the
  // same height for a bot and for the player.
  rt.SetAnchors(UiBuild::kBottom, UiBuild::kBottom);  // as the player's icon
  rt.SetSizeDelta({44, 44});
  go.AddComponent<engine::Image>().SetColor(Color{0.1f, 0.1f, 0.1f, 1.0f});
  // A face of 36 centred on the plate of 44 leaves a dark rim of 4 on each side.
  UiBuild::Image("Face", go.transform(), UiBuild::kCentre, {0, 0}, {36, 36}, "", Color{0.3f, 0.5f, 1.0f, 1.0f});
}

}  // namespace

// The player has to exist already, and its playerBrain must be set, because it is dereferenced at
// once to bind the controls. The returned struct holds plain pointers to scene objects and owns
// none of them. The level data is not read here.
Screens BuildScreens(engine::Runtime& runtime, const ClimbLevelData& level, MapData_SO& maps,
                     const tmpl::TemplateCharacter& player) {
  (void)level;
  Screens s;
  const tmpl::CourseControls controls = tmpl::BuildCourseControls(runtime, *player.playerBrain);
  // The climb has no jetpack.
  if (controls.jetpack) controls.jetpack->gameObject().SetActive(false);

  engine::Canvas& hud = UiBuild::Canvas("ClimbHud", nullptr, 4);
  engine::Transform& h = hud.transform();
  s.hud = &h;
  // The counters are 220 wide and stand 235 apart, which leaves a gap of 15 between neighbours.
  engine::Text& coinText = Counter(h, "Coins", -235.0f, kCoinColour, "$");
  engine::Text& gemText = Counter(h, "Gems", 0.0f, kGemColour, "G");
  engine::Text& cupText = Counter(h, "Cups", 235.0f, kCupColour, "C");
  engine::Text& potential = UiBuild::Label("Potential", h, UiBuild::kTop, {0, -150}, {500, 60}, "", 44);
  potential.SetColor(kCoinColour);
  UiBuild::Label("Help", h, UiBuild::kBottom, {0, 40}, {700, 60},
                 "Stick/WASD: walk. Walk into the tower, push up to climb.\nSpace: jump off. Drag: look around.",
                 22);
  // Made before the popups because the teleport popup takes a reference to it.
  engine::Image& towerImage = UiBuild::Image("TowerImage", h, {0.0f, 1.0f}, {55, -250}, {70, 70}, "",
                                             Color{0.6f, 0.45f, 0.3f, 1.0f});
  engine::Button& settings = Plain(
      UiBuild::Button("SettingsButton", h, {0.0f, 1.0f}, {65, -150}, {110, 70}, "", "Menu"),
      Color{0.45f, 0.45f, 0.5f, 1.0f});
  // Unlike the side buttons, this one is handed no popup here; opening the settings is left to the
  // component on the button's own object.
  settings.gameObject().AddComponent<frame::OpenSettingsButton>();

  // Coins alone have a potential amount, so this wallet gets the second text and a controller type
  // of its own. Gems and cups use the plain controller.
  s.coins = &Wallet<HeightMoneyController>(runtime, "Coin", coinText, &potential);
  s.gems = &Wallet<frame::PlainMoneyController>(runtime, "Gem", gemText, nullptr);
  s.cups = &Wallet<frame::PlainMoneyController>(runtime, "Cup", cupText, nullptr);
  // One binder serves all three wallets, so it is created after the last of them.
  runtime.CreateGameObject("WalletSaves").AddComponentWith<frame::CurrencySaveBinder>([&](frame::CurrencySaveBinder& b) {
    b.m_coinMoney = s.coins;
    b.m_gemMoney = s.gems;
    b.m_cupMoney = s.cups;
  });
  s.coinFly = &Fly(runtime, "CoinFly", *s.coins);
  // Kept as a local because the reward board below is its one user here; the coin and cup effects
  // are also returned to the caller.
  frame::MoneyFlyEffect& gemFly = Fly(runtime, "GemFly", *s.gems);
  s.cupFly = &Fly(runtime, "CupFly", *s.cups);
  s.autoClimb = &BuildAutoClimbButton(h);

  // The popup buttons down the right side.
  const auto sideButton = [&](const char* name, float y, const char* label) -> engine::Button& {
    return Plain(UiBuild::Button(name, h, {1.0f, 1.0f}, {-90, y}, {150, 80}, "", label),
                 Color{0.2f, 0.4f, 0.85f, 1.0f});
  };
  // Buttons are 80 high and step down by 90, which leaves 10 between neighbours. Five of them run
  // from -180 to -540, so a sixth in the same column would go at -630.
  engine::Button& skinsButton = sideButton("SkinsButton", -180, "Skins");
  engine::Button& petsButton = sideButton("PetsButton", -270, "Pets");
  engine::Button& rewardsButton = sideButton("RewardsButton", -360, "Rewards");
  engine::Button& spinButton = sideButton("SpinButton", -450, "Spin");
  engine::Button& towersButton = sideButton("TowersButton", -540, "Towers");

  engine::Canvas& popupCanvas = UiBuild::Canvas("Popups", nullptr, 20);
  engine::Transform& p = popupCanvas.transform();
  s.popups = &p;
  // The order follows the references: hatching takes the inventory, and the pet unlock popup and
  // the reward board take hatching.
  s.inventory = &BuildInventoryPopup(p);
  // The coin wallet acts as the setter for the pets' multiplier; the gem and cup wallets are not
  // connected to the inventory.
  s.inventory->m_petMultiplySetter = s.coins;
  s.hatch = &BuildHatchEggPopup(p, *s.inventory, *s.coins);
  s.petPopup = &BuildUnlockPetPopup(p);
  s.petPopup->m_gemMoneyController = engine::Ref<frame::MoneyController>(s.gems);
  s.petPopup->m_hatchPopup = engine::Ref<HatchEggPopup>(s.hatch);
  s.skinPopup = &BuildUnlockSkinPopup(p);
  // Skins draw on the coin wallet, while the pet and wing unlock popups get the gem wallet.
  s.skinPopup->m_moneyController = engine::Ref<frame::MoneyController>(s.coins);
  s.skinPopup->SetSkinController(&IdleProgressManager::CubraSkinController);
  s.wingPopup = &BuildUnlockWingPopup(p);
  s.wingPopup->m_gemMoneyController = engine::Ref<frame::MoneyController>(s.gems);
  s.skinShop = &BuildSkinShopPopup(p);
  // Built before the lucky spin and the free popup, since both are given a pointer to this board.
  // Each of the three loads a reward list of its own.
  RewardItemManager& board = BuildRewardBoardPopup(p, LoadRewardItemData(kPlaytimeBoardPath));
  board.m_coin = engine::Ref<frame::MoneyController>(s.coins);
  board.m_gem = engine::Ref<frame::MoneyController>(s.gems);
  board.m_cup = engine::Ref<frame::MoneyController>(s.cups);
  // Fly effects are set here for coins and gems; cups get their wallet but no effect.
  board.m_coinAnim = engine::Ref<frame::MoneyFlyEffect>(s.coinFly);
  board.m_gemAnim = engine::Ref<frame::MoneyFlyEffect>(&gemFly);
  board.m_petPopup = engine::Ref<HatchEggPopup>(s.hatch);
  LuckySpin& spin = BuildLuckySpinPopup(p, LoadRewardItemData(kLuckySpinPath), &board);
  spin.m_gemController = s.gems;
  FreePopup& free = BuildFreePopup(p, LoadRewardItemData(kFreeOffersPath), &board);
  free.m_coinController = s.coins;
  free.m_animator = engine::Ref<frame::MoneyFlyEffect>(s.coinFly);
  s.teleport = &BuildTeleportPopup(p, maps, *s.cups, &towerImage);

  // Comes after the free popup because it holds a reference to it, next to all three wallets.
  popupCanvas.gameObject().AddComponentWith<NotEnoughCurrencyHandler>([&](NotEnoughCurrencyHandler& n) {
    n.m_coin = engine::Ref<frame::MoneyController>(s.coins);
    n.m_gem = engine::Ref<frame::MoneyController>(s.gems);
    n.m_cup = engine::Ref<frame::MoneyController>(s.cups);
    n.m_freePopup = engine::Ref<FreePopup>(&free);
  });
  // This component covers three of the five side buttons. Spin and Towers are subscribed by hand
  // below, so a new side button needs one of the two routes or it does nothing.
  hud.gameObject().AddComponentWith<IdleHudButtons>([&](IdleHudButtons& b) {
    b.m_skin = engine::Ref<engine::Button>(&skinsButton);
    b.m_skinPopup = engine::Ref<frame::BasePopup>(s.skinShop);
    b.m_inventory = engine::Ref<engine::Button>(&petsButton);
    b.m_inventoryPopup = engine::Ref<frame::BasePopup>(s.inventory);
    b.m_rewards = engine::Ref<engine::Button>(&rewardsButton);
    b.m_rewardsPopup = engine::Ref<frame::BasePopup>(&board);
  });
  // The handler runs long after this function has returned, so it captures a Ref by value instead
  // of the local variables. Get is checked at each click, and a popup that is gone by then makes
  // the click do nothing.
  const engine::Ref<frame::BasePopup> spinPopup(&spin);
  spinButton.onClick().Subscribe([spinPopup] {
    if (frame::BasePopup* popup = spinPopup.Get()) popup->Show();
  });
  // The Ref takes the value s.teleport has at this moment, so the teleport popup must be built
  // before this line; a Ref made from the initial null would leave the button without effect.
  const engine::Ref<frame::BasePopup> towers(s.teleport);
  towersButton.onClick().Subscribe([towers] {
    if (frame::BasePopup* popup = towers.Get()) popup->Show();
  });
  // The shops and the popups work on the idle game's skin controller; the
  // initializer sets up every popup before the first frame (the teleport
  // popup loads the saved tower).
  popupCanvas.gameObject().AddComponent<IdleSkinControllerBinder>();
  // Added last, when the popups and the skin controller binder are already on the canvas.
  popupCanvas.gameObject().AddComponent<SceneInitializer>();
  return s;
}

void BuildRaceBar(engine::Runtime& runtime, engine::Transform& hud, float towerHeight) {
  (void)runtime;
  engine::RectTransform& bar = UiBuild::Rect("RaceBar", hud, {0.0f, 0.5f}, {30, -40}, {16, 560});
  bar.gameObject().AddComponent<engine::Image>().SetColor(Color{0.0f, 0.0f, 0.0f, 0.5f});
  // The icons stand at x 127 from the bar's centre line, from its foot up.
  engine::RectTransform& icons = UiBuild::Fill("Icons", bar.transform());
  // The player's icon is 50 with a face of 40, so its rim is 5, and it is slightly larger than the
  // bots' icons of 44.
  engine::Image& playerIcon = UiBuild::Image("PlayerIcon", icons.transform(), UiBuild::kBottom, {0, 0}, {50, 50}, "",
                                             Color{1.0f, 0.9f, 0.2f, 1.0f});
  UiBuild::Image("Face", playerIcon.transform(), UiBuild::kCentre, {0, 0}, {40, 40}, "", Color{1.0f, 0.8f, 0.1f, 1.0f});
  // The label is a child of the HUD, not of the bar, so moving the bar does not carry it along.
  engine::Text& height = UiBuild::Label("Height", hud, {0.0f, 0.5f}, {90, 330}, {180, 40}, "0 m", 28);
  bar.gameObject().AddComponentWith<gameplay::RaceIconPanel>([&](gameplay::RaceIconPanel& r) {
    r.m_iconTemplate = &BuildRaceIcon;
    // Panel and progress bar are given the same parent, so they work on one set of icons.
    // Replacing the strip means changing both references.
    r.m_iconParent = engine::Ref<engine::RectTransform>(&icons);
    r.m_playerIcon = engine::Ref<engine::Image>(&playerIcon);
  });
  bar.gameObject().AddComponentWith<gameplay::HeightProgressBar>([&](gameplay::HeightProgressBar& b) {
    b.m_iconParent = engine::Ref<engine::RectTransform>(&icons);
    b.m_playerHeight = engine::Ref<engine::Text>(&height);
    // Both heights start out as the tower's: a tower of 100 gives 100 in each, a ratio of 1
    // between them.
    b.m_trussHeight = towerHeight;
    b.m_fakeHeight = towerHeight;
  });
}

}  // namespace idle::climb_build
