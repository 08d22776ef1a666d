/*
 * Sells base slots one at a time, for money or for an advertisement. Init connects the buttons and
 * fills the view; both purchase paths first ask AllUnlocked and then meet in Upgrade, which
 * unlocks the slot, closes the popup and recomputes the texts. The slot count is read from
 * BrainrotManager each time, while m_currentMoney caches the price for that count and has to be
 * renewed whenever the count changes. The builder wires the widgets but not the wallet, the player
 * base or the manager, which must be set separately.
 */
#include "games/tsunami/upgrade_slot_ui.h"

#include <cmath>
#include <string>

#include "brainrot/model/brainrot_money.h"
#include "engine/core/log.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_view.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "games/tsunami/tb_rewarded.h"

namespace tsunami {

// The exponent is the number of slots beyond the free ones. A count of 10 gives 1.67^0 and a price
// of 30,000, 11 gives about 50,100 and 12 about 83,667. Below 10 the exponent turns negative and
// the price drops under the base, for example about 17,964 at 9.
std::int64_t UpgradeSlotUI::PriceFor(int slotCount) {
  return brainrot::BrainrotMoney::MoneyFromFloat(std::pow(kPriceRate, static_cast<float>(slotCount - kFreeSlots)) *
                                                 kPriceBase);
}

bool UpgradeSlotUI::AllUnlocked() const {
  // A missing player base also answers full, which makes both purchase paths return early and
  // Refresh show the full view.
  const brainrot::Brainrot_BaseManager* base = m_playerBase.Get();
  // A count above the slot objects (an older save) is full as well: selling
  // a slot that cannot be added would take the money for nothing.
  return !base || brainrot::BrainrotManager::GetPlayerSlotCount() >= base->slotCount();
}

void UpgradeSlotUI::Init() {
  BasePopup::Init();
  // Dropping the earlier connections first lets Init run again without one click buying twice.
  clicks_.Clear();
  if (engine::Button* b = m_purchaseSlot.Get()) clicks_.Connect(b->onClick(), [this] { BuyWithMoney(); });
  if (engine::Button* b = m_adPurchaseSlot.Get()) {
    if (frame::Utils_UIController::on_off_reward_button) {
      clicks_.Connect(b->onClick(), [this] { BuyWithAd(); });
    } else {
      // This removes just the advertisement offer; the money button above stays connected.
      b->gameObject().SetActive(false);
    }
  }
  if (!m_playerBase.Get()) engine::Log::Error(gameObject().name(), "no player base: no slot can be sold");
  Refresh();
  SetPrice();
}

void UpgradeSlotUI::SetPrice() {
  // BuyWithMoney charges this cached value, so the label and the amount taken agree as long as
  // this runs after each change of the count.
  m_currentMoney = PriceFor(brainrot::BrainrotManager::GetPlayerSlotCount());
  if (engine::Text* t = m_moneyText.Get()) frame::MoneyView::FormatMoney(static_cast<double>(m_currentMoney), *t, true);
}

void UpgradeSlotUI::Refresh() {
  const bool full = AllUnlocked();
  if (engine::GameObject* go = m_slotFull.Get()) go->SetActive(full);
  if (engine::GameObject* go = m_info.Get()) go->SetActive(!full);
  // The counts sit on the info panel that was just hidden, so they are left as they are. Otherwise
  // a count of 12 is shown as 12 before and 13 after.
  if (full) return;
  const int count = brainrot::BrainrotManager::GetPlayerSlotCount();
  if (engine::Text* t = m_beforeSlot.Get()) t->SetNumber(count);
  if (engine::Text* t = m_afterSlot.Get()) t->SetNumber(count + 1);
}

void UpgradeSlotUI::BuyWithMoney() {
  if (AllUnlocked()) return;
  frame::MoneyController* wallet = m_moneyController.Get();
  if (!wallet) {
    engine::Log::Error(gameObject().name(), "no wallet: the slot cannot be bought");
    return;
  }
  // The wallet decides: when it refuses the amount, no slot is unlocked and the popup stays open.
  if (wallet->TrySpend(static_cast<double>(m_currentMoney))) Upgrade(false);
}

void UpgradeSlotUI::BuyWithAd() {
  if (AllUnlocked()) return;
  // The slot is granted from the callback, so asking for the advertisement does not change the
  // count by itself.
  ShowTsunamiRewarded(*this, frame::AdPlacement::rw_upgrade_base, [this] { Upgrade(true); });
}

// Shared end of both purchases; isAds selects the analytics event and nothing else.
void UpgradeSlotUI::Upgrade(bool isAds) {
  PlayConfetti();
  if (brainrot::BrainrotManager* manager = m_dataController.Get()) {
    // The unlock has to come before the refresh, the price and the logging, because they all read
    // the count again. Going from 10 to 11 slots, the view becomes 11 and 12, the price about
    // 50,100 and the logged level 11.
    manager->UnlockNextPlayerSlot();
  } else {
    engine::Log::Error(gameObject().name(), "no brainrot manager: the slot cannot be unlocked");
  }
  Hide();
  Refresh();
  SetPrice();
  const int count = brainrot::BrainrotManager::GetPlayerSlotCount();
  const std::string logName = frame::MiniGameRegistry::CurrentLogName();
  frame::AnalyticsLogger::LogEvent(isAds ? frame::GameConstants::GetRewardedUpgradeBaseEvent(logName)
                                         : frame::GameConstants::GetUpgradeBaseWithCoinEvent(logName),
                                   {{std::string(frame::GameConstants::BaseLevelParam), std::to_string(count)}});
  frame::GameTrace::WriteFormat("slot_unlocked", "{}", count);
}

UpgradeSlotUI& BuildUpgradeSlotPopup(engine::Transform& canvas) {
  using frame::UiBuild;
  const g67::G67_PopupFrame f = g67::BuildG67PopupFrame(canvas, "UpgradeSlotUI", "Upgrade Base", {760, 560},
                                                        engine::Color{0.30f, 0.55f, 0.25f, 1.0f});
  engine::RectTransform& info = UiBuild::Rect("Info", *f.body, UiBuild::kCentre, {0, -20}, {700, 400});
  UiBuild::Label("SlotsCaption", info.transform(), UiBuild::kCentre, {0, 140}, {500, 50}, "Base slots", 30);
  engine::Text& before = UiBuild::Label("BeforeSlot", info.transform(), UiBuild::kCentre, {-120, 70}, {160, 70}, "", 48);
  UiBuild::Label("Arrow", info.transform(), UiBuild::kCentre, {0, 70}, {80, 70}, "->", 48);
  engine::Text& after = UiBuild::Label("AfterSlot", info.transform(), UiBuild::kCentre, {120, 70}, {160, 70}, "", 48);
  engine::Button& buy = UiBuild::Button("PurchaseSlot", info.transform(), UiBuild::kCentre, {-160, -80}, {280, 100},
                                        "button_green", "");
  engine::Text& price = UiBuild::Label("Price", buy.transform(), UiBuild::kCentre, {0, 0}, {260, 70}, "", 34);
  engine::Button& ad = UiBuild::Button("AdPurchaseSlot", info.transform(), UiBuild::kCentre, {160, -80}, {280, 100},
                                       "button_settings", "Free (Ad)");
  // Placed through the popup frame and not under Info, so that it can be shown while Refresh hides
  // Info. It starts inactive until Refresh picks a view.
  engine::Text& full = g67::PopupLabel(f, "SlotFull", {0, 0}, "Every slot is unlocked!", 36);
  full.gameObject().SetActive(false);
  return f.root->gameObject().AddComponentWith<UpgradeSlotUI>([&](UpgradeSlotUI& u) {
    f.Wire(u);
    u.m_beforeSlot = engine::Ref<engine::Text>(&before);
    u.m_afterSlot = engine::Ref<engine::Text>(&after);
    u.m_moneyText = engine::Ref<engine::Text>(&price);
    u.m_purchaseSlot = engine::Ref<engine::Button>(&buy);
    u.m_adPurchaseSlot = engine::Ref<engine::Button>(&ad);
    u.m_slotFull = engine::Ref<engine::GameObject>(&full.gameObject());
    u.m_info = engine::Ref<engine::GameObject>(&info.gameObject());
  });
}

}  // namespace tsunami
