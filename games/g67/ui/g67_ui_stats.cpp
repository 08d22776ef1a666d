/*
 * Fills five labels from four managers and lays out the stats and key popups. The builder makes
 * the labels and hands them to the component; OnFirstFrame then finds the managers the scene left
 * unset, and Refresh copies their current values into the labels. Two signals lead to Refresh as
 * well: upgrades, connected from creation on, and rebirths, connected in OnEnable and dropped in
 * OnDeactivate.
 */
#include "games/g67/ui/g67_ui_stats.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/game_utils/game_utils.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_rebirth.h"

namespace g67 {

std::string G67_UiStats::Value(double v) { return frame::GameUtils::FormatNumber(v, false); }

void G67_UiStats::OnCreate() {
  G67_ClosingPopup::OnCreate();
  // Upgrades refresh the stats whether the popup is shown or not.
  upgradeChanged_ = G67_DollarsManager::UpgradeChanged.Connect([this] { Refresh(); });
}

void G67_UiStats::OnFirstFrame() {
  // These lookups must precede Refresh, which writes nothing while any manager is absent.
  if (!_dollars) _dollars = engine::Ref<G67_DollarsManager>(G67_DollarsManager::Instance());
  if (!_heal) _heal = engine::Ref<G67_CharacterHeal>(G67_CharacterHeal::Instance());
  if (!_speedComponent) _speedComponent = engine::Ref<G67_CharacterSpeed>(G67_CharacterSpeed::Instance());
  if (!_rebirthManager) _rebirthManager = engine::Ref<G67_Rebirth>(G67_Rebirth::Instance());
  Refresh();
}

void G67_UiStats::OnEnable() { rebirthed_ = G67_Rebirth::Rebirthed.Connect([this] { Refresh(); }); }

void G67_UiStats::OnDeactivate() { rebirthed_.Disconnect(); }

void G67_UiStats::Refresh() {
  engine::Text* winning = _dollarWinning.Get();
  engine::Text* rebirths = _rebirth.Get();
  engine::Text* multiplier = _doubleRebirth.Get();
  engine::Text* health = _maxHealth.Get();
  engine::Text* speedText = _speed.Get();
  // All five are checked before the first write, so an incomplete popup never shows a mix of new
  // and old values.
  if (!winning || !rebirths || !multiplier || !health || !speedText) {
    engine::Log::Error(gameObject().name(), "stats popup is missing one of its five texts");
    return;
  }
  const G67_DollarsManager* dollars = _dollars.Get();
  const G67_CharacterHeal* heal = _heal.Get();
  const G67_CharacterSpeed* speed = _speedComponent.Get();
  const G67_Rebirth* rebirth = _rebirthManager.Get();
  // An upgrade can arrive before OnFirstFrame has found the managers; that is no error, so this
  // returns without a log line and the first-frame refresh fills the labels.
  if (!dollars || !heal || !speed || !rebirth) return;
  multiplier->SetText(Value(rebirth->rewardMultiplier));
  // A multiplier of 2 and a base reward of 400 give 800 here; the line above writes the multiplier
  // alone.
  winning->SetText(Value(rebirth->rewardMultiplier * static_cast<float>(dollars->DollarReward())));
  rebirths->SetText(Value(rebirth->currentRebirths));
  health->SetText(Value(heal->maxHealth));
  speedText->SetText(Value(speed->GetSpeedLevel()));
}

G67_UiStats& BuildG67StatsPopup(engine::Transform& canvas) {
  const G67_PopupFrame f = BuildG67PopupFrame(canvas, "G67_UiStats", "Stats", {600, 700},
                                              engine::Color{0.20f, 0.20f, 0.35f, 0.95f});
  // Adds a caption and an empty value label at the same height and returns the value label. The
  // caption's object gets the suffix "Name", so "Speed" and "SpeedName" stay distinct.
  auto stat = [&](const std::string& name, std::string_view label, float y) {
    PopupLabel(f, name + "Name", {-110, y}, label, 30);
    return &PopupLabel(f, name, {150, y}, "", 30);
  };
  engine::Text* multiplier = stat("Multiplier", "Multiplier", 170);
  engine::Text* winning = stat("PerGoal", "Per goal", 90);
  engine::Text* rebirths = stat("Rebirths", "Rebirths", 10);
  engine::Text* health = stat("MaxHealth", "Max health", -70);
  engine::Text* speed = stat("Speed", "Speed", -150);
  return f.root->gameObject().AddComponentWith<G67_UiStats>([&](G67_UiStats& p) {
    f.Wire(p);
    p._doubleRebirth = engine::Ref<engine::Text>(multiplier);
    p._dollarWinning = engine::Ref<engine::Text>(winning);
    p._rebirth = engine::Ref<engine::Text>(rebirths);
    p._maxHealth = engine::Ref<engine::Text>(health);
    p._speed = engine::Ref<engine::Text>(speed);
  });
}

G67_UIKey& BuildG67KeyPopup(engine::Transform& canvas) {
  const G67_PopupFrame f = BuildG67PopupFrame(canvas, "G67_UIKey", "Keys", {560, 420},
                                              engine::Color{0.40f, 0.35f, 0.10f, 0.95f});
  PopupLabel(f, "Info", {0, 0}, "Collect keys to open chests!");
  return f.root->gameObject().AddComponentWith<G67_UIKey>([&](G67_UIKey& p) { f.Wire(p); });
}

}  // namespace g67
