/*
 * Sells the three upgrades and guides the player through them in the tutorial. Clicks go to the
 * dollars manager, whose UpgradeChanged event brings the popup back to Refresh, so the click
 * handlers update no text themselves. During a tutorial step, OnStepBegin puts up the hint, the
 * overlay and the hand and gives the step's button a canvas of its own, which SortAboveOverlay
 * raises one frame later. OnStepEnd undoes this and has to run before the next step can raise
 * another button.
 */
#include "games/g67/ui/g67_shop_dollar_ui.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "frame/game_utils/game_utils.h"
#include "frame/popup/ui_build.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_tutorial_controller.h"
#include "games/g67/g67_tutorial_state.h"

namespace g67 {
namespace {

// An unset reference is skipped, so a popup wired with only some of its widgets still refreshes
// the rest.
void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void G67_ShopDollarUI::OnFirstFrame() {
  if (!_dollars) _dollars = engine::Ref<G67_DollarsManager>(G67_DollarsManager::Instance());
  if (!_heal) _heal = engine::Ref<G67_CharacterHeal>(G67_CharacterHeal::Instance());
  if (!_speed) _speed = engine::Ref<G67_CharacterSpeed>(G67_CharacterSpeed::Instance());
  if (engine::Button* b = _upgradeDollarButton.Get()) dollarClick_ = b->onClick().Connect([this] { OnUpgradeDollarClicked(); });
  if (engine::Button* b = _upgradeSpeedButton.Get()) speedClick_ = b->onClick().Connect([this] { OnUpgradeSpeedClicked(); });
  if (engine::Button* b = _upgradeHealthButton.Get()) healthClick_ = b->onClick().Connect([this] { OnUpgradeHealthClicked(); });
  // The three references above must be settled first, because Refresh returns early when one is
  // missing.
  Refresh();
}

void G67_ShopDollarUI::OnEnable() {
  upgradeChanged_ = G67_DollarsManager::UpgradeChanged.Connect([this] { Refresh(); });
  // Upgrades made while the popup was inactive were not heard, so the texts are brought up to date
  // on each enable.
  Refresh();
}

void G67_ShopDollarUI::OnDeactivate() { upgradeChanged_.Disconnect(); }

std::string G67_ShopDollarUI::PriceText(std::int64_t price) const {
  return std::string(kPricePrefix) + std::string(kPriceSuffix) + frame::TB_NumberFormat::FormatShort(price);
}

// Needs the dollars, heal and speed objects together; with one missing, no text is touched. The
// "after" values are worked out here from fixed steps, so they must stay in line with what the
// upgrades really add.
void G67_ShopDollarUI::Refresh() {
  const G67_DollarsManager* dollars = _dollars.Get();
  const G67_CharacterHeal* heal = _heal.Get();
  const G67_CharacterSpeed* speed = _speed.Get();
  if (!dollars || !heal || !speed) return;
  using frame::TB_NumberFormat;
  const float level = speed->GetSpeedLevel();
  SetText(_Before_speedText, fmt::format(fmt::runtime(kSpeedFormat), level));
  // One upgrade is one speed level: at level 3 the row shows 3 before and 4 after, both through
  // kSpeedFormat.
  SetText(_After_speedText, fmt::format(fmt::runtime(kSpeedFormat), level + 1.0f));
  SetText(_Before_dollarText, TB_NumberFormat::FormatShort(dollars->DollarReward()));
  SetText(_After_dollarText, TB_NumberFormat::FormatShort(dollars->DollarReward() + kRewardStep));
  SetText(_Before_healthText, TB_NumberFormat::FormatShort(heal->maxHealth) + std::string(kHealthSuffix));
  // The cast makes the addition 64-bit, so a very large maxHealth doesn't overflow when the step
  // is added.
  SetText(_After_healthText, TB_NumberFormat::FormatShort(static_cast<std::int64_t>(heal->maxHealth) + kHealthStep));
  using Upgrade = G67_DollarsManager::Upgrade;
  SetText(_requirmentDollarText, PriceText(dollars->Price(Upgrade::DollarReward)));
  SetText(_requirmentHealthText, PriceText(dollars->Price(Upgrade::Health)));
  SetText(_requirmentSpeedText, PriceText(dollars->Price(Upgrade::Speed)));
}

// The tutorial is told of the click before the purchase and without regard to its result. The two
// handlers below keep the same order.
void G67_ShopDollarUI::OnUpgradeDollarClicked() {
  if (tutorial_) G67_TutorialController::AdvanceOnStep(G67_TutorialState::UpgradeDollarReward);
  if (G67_DollarsManager* dollars = _dollars.Get()) dollars->UpgradeDollarReward();
}

void G67_ShopDollarUI::OnUpgradeSpeedClicked() {
  if (tutorial_) G67_TutorialController::AdvanceOnStep(G67_TutorialState::UpgradeSpeed);
  if (G67_DollarsManager* dollars = _dollars.Get()) dollars->UpgradeSpeed();
}

void G67_ShopDollarUI::OnUpgradeHealthClicked() {
  if (tutorial_) G67_TutorialController::AdvanceOnStep(G67_TutorialState::UpgradeHeal);
  if (G67_DollarsManager* dollars = _dollars.Get()) dollars->UpgradeHealth();
}

void G67_ShopDollarUI::OnStepBegin() {
  // A shop that is already open, for instance because the player stands in its zone, is not shown
  // a second time.
  if (!gameObject().activeInHierarchy()) {
    gameObject().SetActive(true);
    Show();
  }
  tutorial_ = true;
  if (G67_NotifyManager* notify = G67_NotifyManager::Instance()) {
    notify->ShowTutorText(StepHint(), G67_NotifyManager::kWhite, kHintSeconds);
  }
  SetActive(_bgTutor, true);
  SetActive(_handTutor, true);
  engine::RectTransform* rect = StepRect();
  // The hand points at the step's row.
  if (engine::GameObject* hand = _handTutor.Get(); hand && rect && rect->transform().parent()) {
    if (auto* row = rect->transform().parent()->gameObject().GetComponent<engine::RectTransform>()) {
      engine::RectTransform& handRect = engine::RectTransform::Require(*hand);
      handRect.SetAnchoredPosition({handRect.anchoredPosition().x, row->anchoredPosition().y + kHandBelowRow});
    }
  }
  // While a tutorial canvas exists no second one is added, so a repeated begin leaves the first in
  // place. The new canvas lifts the button out of the popup's own sorting, so that it can stand
  // above the dark overlay.
  if (rect && !tutorialCanvas_) {
    tutorialCanvas_ = engine::Ref<engine::Canvas>(&rect->gameObject().AddComponent<engine::Canvas>());
    StartRoutine(SortAboveOverlay());
  }
}

// Picks what the current step highlights. Steps other than the health and reward upgrades use
// _speedRect, which is also the fallback when the step's button is not wired.
engine::RectTransform* G67_ShopDollarUI::StepRect() const {
  const engine::Button* button = nullptr;
  switch (G67_TutorialState::CurrentStep()) {
    case G67_TutorialState::UpgradeHeal:
      button = _upgradeHealthButton.Get();
      break;
    case G67_TutorialState::UpgradeDollarReward:
      button = _upgradeDollarButton.Get();
      break;
    default:
      return _speedRect.Get();
  }
  return button ? button->gameObject().GetComponent<engine::RectTransform>() : _speedRect.Get();
}

// The returned view points into the tutorial state's own string unless it is kHint, so use it at
// once and don't store it.
std::string_view G67_ShopDollarUI::StepHint() const {
  const G67_TutorialState* state = G67_TutorialState::Instance();
  const int step = G67_TutorialState::CurrentStep();
  // With 5 entries, steps 0 to 4 are looked up, while -1 or 5 falls back to kHint. The sign is
  // tested before the cast to an unsigned index below.
  if (!state || step < 0 || step >= static_cast<int>(state->stepTutorData.size())) return kHint;
  const std::string& content = state->stepTutorData[static_cast<std::size_t>(step)].content;
  return content.empty() ? kHint : std::string_view(content);
}

engine::Routine G67_ShopDollarUI::SortAboveOverlay() {
  co_await engine::NextFrame{};
  // The step may have ended during the frame waited for, and RemoveTutorialCanvas then cleared the
  // reference, so it is read only now.
  if (engine::Canvas* canvas = tutorialCanvas_.Get()) {
    // Above the overlay of the popup's own canvas, whatever that canvas's order.
    const engine::Transform* parent = canvas->transform().parent();
    // The search starts at the parent because starting at the canvas's own object could find the
    // tutorial canvas itself. A root canvas of order 100 gives 100 + kTutorialSortingOrder; with
    // no canvas above, the base is 0.
    const engine::Canvas* below = parent ? parent->gameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    const int base = below ? below->rootCanvas().sortingOrder() : 0;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(base + kTutorialSortingOrder);
  }
}

// Ends the guidance but leaves the popup open. Clearing tutorial_ makes later clicks plain
// purchases.
void G67_ShopDollarUI::OnStepEnd() {
  tutorial_ = false;
  if (G67_NotifyManager* notify = G67_NotifyManager::Instance()) notify->HideTutorText();
  SetActive(_bgTutor, false);
  SetActive(_handTutor, false);
  SetActive(_tableGoal, true);
  RemoveTutorialCanvas();
}

void G67_ShopDollarUI::RemoveTutorialCanvas() {
  // Only the canvas component is destroyed; the button it sat on stays. Resetting the reference at
  // once lets the next OnStepBegin add a canvas to its own button.
  if (engine::Canvas* canvas = tutorialCanvas_.Get()) gameObject().runtime().Destroy(*canvas);
  tutorialCanvas_.Reset();
}

G67_ShopDollarUI& BuildG67ShopPopup(engine::Transform& canvas) {
  using frame::UiBuild;
  const G67_PopupFrame f = BuildG67PopupFrame(canvas, "G67_ShopDollarUI", "Upgrades", {660, 820},
                                              engine::Color{0.15f, 0.30f, 0.45f, 0.95f});
  // Carries a row's widgets from the row builder to the wiring below. The pointers own nothing;
  // the objects belong to the popup's hierarchy.
  struct Row {
    engine::Text* before;
    engine::Text* after;
    engine::Text* price;
    engine::Button* button;
  };
  auto row = [&](const std::string& name, std::string_view label, float y) {
    engine::RectTransform& r = UiBuild::Rect(name + "Row", *f.body, UiBuild::kCentre, {0, y}, {620, 180});
    r.gameObject().AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    UiBuild::Label("Name", r.transform(), {0.0f, 0.5f}, {90, 40}, {160, 40}, label, 30);
    Row out{};
    out.before = &UiBuild::Label("Before", r.transform(), {0.0f, 0.5f}, {90, -20}, {160, 40}, "", 28);
    UiBuild::Label("Arrow", r.transform(), UiBuild::kCentre, {-90, -20}, {40, 40}, ">", 28);
    out.after = &UiBuild::Label("After", r.transform(), UiBuild::kCentre, {-20, -20}, {120, 40}, "", 28);
    // The button must stay a direct child of the row: OnStepBegin finds the row as the parent of
    // the button's rect in order to place the hand.
    out.button = &UiBuild::Button(name + "Button", r.transform(), {1.0f, 0.5f}, {-120, 0}, {200, 110},
                                  "button_green", "Upgrade");
    out.price = &UiBuild::Label("Price", out.button->transform(), UiBuild::kBottom, {0, 20}, {200, 30}, "", 22);
    return out;
  };
  // Rows are 180 high with centres 200 apart, which leaves a gap of 20 between them. The outermost
  // edges lie at 290 and -290, inside the plate's 410 either way.
  const Row speed = row("Speed", "Speed", 200);
  const Row health = row("Health", "Health", 0);
  const Row dollar = row("Dollar", "Reward", -200);
  engine::GameObject& overlay = UiBuild::Fill("TutorialOverlay", *f.body).gameObject();
  overlay.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.7f});
  // The overlay and the hand start switched off; OnStepBegin and OnStepEnd toggle them through
  // _bgTutor and _handTutor.
  overlay.SetActive(false);
  engine::GameObject& hand =
      UiBuild::Label("TutorialHand", *f.body, UiBuild::kCentre, {280, 140}, {80, 80}, "<-", 48).gameObject();
  hand.SetActive(false);
  // _tableGoal is not wired here, so OnStepEnd skips it unless it is set elsewhere. The dollars,
  // heal and speed objects are likewise left to OnFirstFrame.
  return f.root->gameObject().AddComponentWith<G67_ShopDollarUI>([&](G67_ShopDollarUI& p) {
    f.Wire(p);
    p._Before_speedText = engine::Ref<engine::Text>(speed.before);
    p._After_speedText = engine::Ref<engine::Text>(speed.after);
    p._requirmentSpeedText = engine::Ref<engine::Text>(speed.price);
    p._upgradeSpeedButton = engine::Ref<engine::Button>(speed.button);
    // The speed step highlights the button's own rect, not the row's, as the other two steps do,
    // so the walk up to the row works alike for all three.
    p._speedRect = engine::Ref<engine::RectTransform>(&engine::RectTransform::Require(speed.button->gameObject()));
    p._Before_healthText = engine::Ref<engine::Text>(health.before);
    p._After_healthText = engine::Ref<engine::Text>(health.after);
    p._requirmentHealthText = engine::Ref<engine::Text>(health.price);
    p._upgradeHealthButton = engine::Ref<engine::Button>(health.button);
    p._Before_dollarText = engine::Ref<engine::Text>(dollar.before);
    p._After_dollarText = engine::Ref<engine::Text>(dollar.after);
    p._requirmentDollarText = engine::Ref<engine::Text>(dollar.price);
    p._upgradeDollarButton = engine::Ref<engine::Button>(dollar.button);
    p._bgTutor = engine::Ref<engine::GameObject>(&overlay);
    p._handTutor = engine::Ref<engine::GameObject>(&hand);
  });
}

}  // namespace g67
