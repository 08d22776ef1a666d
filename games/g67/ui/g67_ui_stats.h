#pragma once
// The 67 stats popup (reward multiplier, dollars a goal pays with it,
// rebirths, maximum health, speed level), refreshed before its first
// frame, on every upgrade change and, while shown, on every rebirth; with
// any of its five texts missing it writes an error line and shows nothing.
// The key popup: a plain popup that asks for no interstitial.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"
#include "games/g67/ui/g67_popup_frame.h"

namespace g67 {

class G67_DollarsManager;
class G67_CharacterHeal;
class G67_CharacterSpeed;
class G67_Rebirth;

class G67_UiStats : public G67_ClosingPopup {
 public:
  // Scene data; the managers are taken from their instances before the
  // first frame when not set.
  engine::Ref<G67_DollarsManager> _dollars;
  engine::Ref<G67_CharacterHeal> _heal;
  engine::Ref<G67_CharacterSpeed> _speedComponent;
  engine::Ref<G67_Rebirth> _rebirthManager;
  engine::Ref<engine::Text> _dollarWinning;
  engine::Ref<engine::Text> _rebirth;
  engine::Ref<engine::Text> _doubleRebirth;
  engine::Ref<engine::Text> _maxHealth;
  engine::Ref<engine::Text> _speed;

  // The value format of every stat.
  static std::string Value(double v);

  void Refresh();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDeactivate() override;

 private:
  engine::ScopedConnection upgradeChanged_;
  engine::ScopedConnection rebirthed_;
};

class G67_UIKey : public frame::BasePopup {};

G67_UiStats& BuildG67StatsPopup(engine::Transform& canvas);
G67_UIKey& BuildG67KeyPopup(engine::Transform& canvas);

}  // namespace g67
