#pragma once
// The 67 gear hot-bar and its speed gear. Before the first frame every gear
// of the bar's list is added to the bar unlocked (the first, the slap gear,
// is remembered), and the speed gear too when the speed-gear key is saved.
//
// AddSpeedItem (the offer popup's reward button) asks for a rewarded
// advertisement of "rw_buy_gear"; each one watched counts, the popup shows
// count / requirmentAds, and exactly at the requirement the speed gear joins
// the bar unlocked, the key is saved (so the unlock survives a restart), the
// popup hides, confetti plays and the unlock is logged. Later advertisements
// only count.
//
// While enabled the medium rectangle shows; disabling hides it and asks for
// the "inter_close_popup" interstitial.

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "games/g67/ui/g67_ads_popup.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/gear/gear.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_data.h"

namespace g67 {

class G67_ItemsAds : public engine::Component {
 public:
  static constexpr std::string_view kSpeedGearKey = "g67_speed_gear_unlocked";
  static constexpr const char* kGearLabel = "";

  // Scene data.
  engine::Ref<G67_ADsPopup> _ADsPopup;
  engine::Ref<tmpl::CubraToolBar> m_BlockToolBar;
  std::shared_ptr<tmpl::GearToolData> _speedItemData;
  engine::Ref<tmpl::GearController> m_blockGearController;
  engine::Ref<engine::GameObject> ActionButton;
  int requirmentAds = 2;
  int count = 0;  // advertisements watched in this scene

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddSpeedItem();
  void OnGearAdWatched();

  tmpl::Gear* gearSlap() const { return m_gearSlap.Get(); }
  bool speedGearUnlocked() const;

 private:
  void AddToBar(tmpl::GearToolData& data);

  engine::Ref<tmpl::Gear> m_gearSlap;
};

}  // namespace g67
