/*
 * Carries one offer from a stand to its unlock. The stand calls SetUp, which stores the view and
 * the tool data, and then Show; the buy button starts RequestRewarded, whose success callback ends
 * in OnRewardedSuccess. That raises the view's unlock action, refreshes the counter and closes the
 * popup once the tool data reads unlocked.
 */
#include "template/gear/unlock_gear_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/gear/gear_bar_services.h"

namespace tmpl {

void UnlockGearPopup::Init() {
  BasePopup::Init();
  if (engine::Button* cancel = m_cancelButton.Get()) {
    cancelClick_ = cancel->onClick().Connect([this] { Hide(); });
  }
  // Switched off directly rather than through Hide, which would also ask for the closing
  // interstitial.
  gameObject().SetActive(false);
  if (engine::Button* buy = m_buyButton.Get()) {
    if (!GearBarServices::RewardButtonsOn()) {
      buy->gameObject().SetActive(false);
    } else {
      buyClick_ = buy->onClick().Connect([this] { RequestRewarded(); });
    }
  }
}

void UnlockGearPopup::RequestRewarded() {
  // The callback may run after the popup is gone, so it holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<UnlockGearPopup> self(this);
  GearBarServices::ShowRewarded(
      [self] {
        if (UnlockGearPopup* popup = self.Get()) popup->OnRewardedSuccess();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); });
}

void UnlockGearPopup::SetUp(frame::IUnlockView& view, GearToolData& data) {
  view_ = &view;
  // A pedestal destroyed while its popup is open is forgotten.
  viewRemoved_ = view.RemovedAction().Connect([this](frame::IUnlockView& gone) {
    if (view_ == &gone) view_ = nullptr;
  });
  m_currentToolData = &data;
  if (engine::Image* preview = m_previewImage.Get()) preview->SetSprite(data.m_icon);
  if (engine::Text* name = m_name.Get()) name->SetText(data.m_name);
  RefreshCounter();
}

void UnlockGearPopup::RefreshCounter() {
  CubraToolBar* bar = m_toolBar.Get();
  if (!bar || !view_) return;
  const frame::UnlockProgress* progress = bar->dataHolder().GetProgress(*view_);
  if (!progress) return;
  try {
    // The format is scene data, checked only at run time: with two arguments, {2} throws and the
    // plain form, such as 1/3, is shown instead.
    counter_ = fmt::format(fmt::runtime(m_adAmountFormat), progress->current, progress->required);
  } catch (const fmt::format_error& error) {
    engine::Log::Warning("UnlockGearPopup", "bad advertisement counter format '{}': {}",
                         m_adAmountFormat, error.what());
    counter_ = fmt::format("{}/{}", progress->current, progress->required);
  }
  if (engine::Text* text = m_adAmount.Get()) text->SetText(counter_);
}

void UnlockGearPopup::OnRewardedSuccess() {
  if (!view_ || !m_currentToolData) return;
  view_->TryUnlockAction().Raise(*view_);  // the registry counts one advertisement
  RefreshCounter();
  // Read after the raise, whose handlers may have just set it; while it is false the popup stays
  // open for the next advertisement.
  if (!m_currentToolData->Unlocked) return;
  std::string name = m_currentToolData->m_name;
  // The name Carpet is logged as rw_buy_gearcarpet. Going through unsigned char matters, since
  // tolower is undefined for most negative values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  frame::AnalyticsLogger::LogEvent(std::string(kUnlockEventPrefix) + name,
                                   {{std::string(frame::GameConstants::MinigameIndexParam),
                                     GearBarServices::MinigameLogName()}});
  Hide();
}

void UnlockGearPopup::Show() {
  BasePopup::Show();
  GearBarServices::ShowMRec();
}

void UnlockGearPopup::Hide() {
  BasePopup::Hide();
  GearBarServices::HideMRec();
  GearBarServices::ShowClosePopupInterstitial();
}

}  // namespace tmpl
