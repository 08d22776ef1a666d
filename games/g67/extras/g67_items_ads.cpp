/*
 * Fills the gear bar at the start and counts rewarded advertisements towards unlocking the speed
 * gear. AddSpeedItem requests an advertisement, whose reward callback enters OnGearAdWatched; at
 * the requirement that adds the gear and saves the key that Start reads next time. Enabling and
 * disabling drive the other advertisements and do not touch the gears.
 */
#include "games/g67/extras/g67_items_ads.h"

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_analytics_events.h"

namespace g67 {

void G67_ItemsAds::Start() {
  if (engine::GameObject* action = ActionButton.Get()) action->SetActive(false);
  tmpl::CubraToolBar* bar = m_BlockToolBar.Get();
  if (!bar) {
    engine::Log::Warning(gameObject().name(), "no gear bar: the gears are not offered");
    return;
  }
  // A copy: adding a gear may not touch the list, but the bar owns it.
  const auto gears = bar->m_gearTemplates;
  for (const auto& data : gears) {
    if (!data) continue;
    AddToBar(*data);
    // The lookup is repeated for each entry until one is found on the bar, so a first entry that
    // is empty does not leave the slap gear unset.
    if (!m_gearSlap) m_gearSlap = engine::Ref<tmpl::Gear>(bar->FindGear(*data));
  }
  if (_speedItemData && speedGearUnlocked()) AddToBar(*_speedItemData);
}

void G67_ItemsAds::OnEnable() { frame::AdsFacade::Current().ShowMRec(); }

void G67_ItemsAds::OnDisable() {
  frame::AdsFacade& ads = frame::AdsFacade::Current();
  ads.HideMRec(true);
  ads.ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(), frame::AdPlacement::inter_close_popup);
}

bool G67_ItemsAds::speedGearUnlocked() const { return engine::Prefs::HasKey(kSpeedGearKey); }

void G67_ItemsAds::AddToBar(tmpl::GearToolData& data) {
  // Without a bar nothing is added, but the data is still marked unlocked.
  if (tmpl::CubraToolBar* bar = m_BlockToolBar.Get()) bar->AddGear(data, -1, false, -1.0f, kGearLabel);
  data.Unlocked = true;
}

void G67_ItemsAds::AddSpeedItem() {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The advertisement can end after this component is gone, so the callback holds a reference and
  // checks it instead of capturing this.
  const engine::Ref<G67_ItemsAds> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        if (G67_ItemsAds* items = self.Get()) items->OnGearAdWatched();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_buy_gear);
}

void G67_ItemsAds::OnGearAdWatched() {
  ++count;
  if (G67_ADsPopup* popup = _ADsPopup.Get()) popup->SetCount(count, requirmentAds);
  // Testing for equality makes the unlock run once: with a requirement of 2, counts 1 and 3 return
  // here and count 2 goes on.
  if (count != requirmentAds) return;
  if (_speedItemData) AddToBar(*_speedItemData);
  // Written at the unlock, so that the gear is on the bar at the next start.
  engine::Prefs::SetInt(kSpeedGearKey, 1);
  if (G67_ADsPopup* popup = _ADsPopup.Get()) popup->Hide();
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
  frame::AnalyticsLogger::LogEvent(G67_AnalyticsEvents::kSpeedGearUnlocked,
                                   {{std::string("minigame_index"), frame::MiniGameRegistry::CurrentLogName()}});
  frame::GameTrace::Write("gear", "speed unlocked");
}

}  // namespace g67
