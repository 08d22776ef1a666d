/*
 * Shows progress towards the next rebirth and runs it on a click. OnEnable and OnDeactivate
 * bracket the wallet and rebirth subscriptions, and both events lead to Refresh, which recomputes
 * all the texts and the bar from the current values. BuildG67RebirthPopup makes the widgets and
 * hands them to the component.
 */
#include "games/g67/ui/g67_rebirth_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "frame/popup/ui_build.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_rebirth.h"

namespace g67 {

void G67_RebirthUI::OnFirstFrame() {
  if (!_rebirth) _rebirth = engine::Ref<G67_Rebirth>(G67_Rebirth::Instance());
  if (engine::Button* b = _rebirthButton.Get()) click_ = b->onClick().Connect([this] { OnRebirthClicked(); });
  // If OnEnable ran while _rebirth was still unset, its Refresh returned early; this one fills the
  // popup now that the reference is settled.
  Refresh();
}

void G67_RebirthUI::OnEnable() {
  walletChanged_ = G67_DollarWallet::WalletChanged.Connect([this] { Refresh(); });
  rebirthed_ = G67_Rebirth::Rebirthed.Connect([this] { Refresh(); });
  // Changes made while the popup was inactive went unheard, so it catches up here.
  Refresh();
}

void G67_RebirthUI::OnDeactivate() {
  walletChanged_.Disconnect();
  rebirthed_.Disconnect();
}

// Writes nothing unless both the rebirth and the wallet are there, so the old texts stay. Each
// widget is optional by itself.
void G67_RebirthUI::Refresh() {
  const G67_Rebirth* rebirth = _rebirth.Get();
  const G67_DollarWallet* dollars = G67_DollarWallet::Current();
  if (!rebirth || !dollars) return;
  const float price = static_cast<float>(rebirth->rebirthPrice);
  // A price of 0 or less counts as no progress, which avoids a division by zero. With 59 dollars
  // and a price of 80, part is 0.7375, shown as 73%.
  const float part = price > 0.0f ? static_cast<float>(dollars->GetDollars()) / price : 0.0f;
  if (engine::Text* t = _requirmentText.Get()) t->SetText(fmt::format(fmt::runtime(kPriceFormat), rebirth->rebirthPrice));
  if (engine::Text* t = _percent.Get()) {
    t->SetText(fmt::format(fmt::runtime(kPercentFormat), static_cast<long long>(std::floor(part * 100.0f))));
  }
  if (engine::Image* f = _fillBar.Get()) f->SetFillAmount(part);
  if (engine::Text* t = _multyAfterRebirth.Get()) {
    // A current multiplier of 1.5 is shown as 1.75. The step is written out here, so it must
    // change together with the one the rebirth applies.
    t->SetText(fmt::format(fmt::runtime(kMultiplierFormat), rebirth->rewardMultiplier + 0.25f));
  }
}

void G67_RebirthUI::OnRebirthClicked() {
  if (G67_Rebirth* rebirth = _rebirth.Get()) rebirth->DoRebirth();
  // This is the Hide of G67_ClosingPopup, so the click also asks for the interstitial, after the
  // rebirth has been tried.
  Hide();
}

G67_RebirthUI& BuildG67RebirthPopup(engine::Transform& canvas) {
  using frame::UiBuild;
  const G67_PopupFrame f = BuildG67PopupFrame(canvas, "G67_RebirthUI", "Rebirth", {600, 640},
                                              engine::Color{0.25f, 0.15f, 0.45f, 0.95f});
  engine::Text& next = PopupLabel(f, "Multiplier", {0, 170}, "", 40);
  engine::Text& price = PopupLabel(f, "Requirement", {0, 90}, "");
  engine::Image& back = UiBuild::Image("BarBack", *f.body, UiBuild::kCentre, {0, 10}, {460, 50}, "",
                                       engine::Color{0.1f, 0.1f, 0.1f, 1.0f});
  engine::Image& fill = UiBuild::Image("BarFill", back.transform(), UiBuild::kCentre, {0, 0}, {460, 50}, "",
                                       engine::Color{1.0f, 0.8f, 0.1f, 1.0f});
  // The bar is drawn as a horizontal fill so that Refresh can set its progress through the fill
  // amount alone, without resizing it.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill.SetRaycastTarget(false);
  engine::Text& percent = UiBuild::Label("Percent", back.transform(), UiBuild::kCentre, {0, 0}, {460, 50}, "0%", 30);
  engine::Button& button = PopupButton(f, "RebirthButton", {0, -160}, "Rebirth!");
  // _rebirth is left unset here, so OnFirstFrame takes the scene's instance.
  return f.root->gameObject().AddComponentWith<G67_RebirthUI>([&](G67_RebirthUI& p) {
    f.Wire(p);
    p._requirmentText = engine::Ref<engine::Text>(&price);
    p._fillBar = engine::Ref<engine::Image>(&fill);
    p._percent = engine::Ref<engine::Text>(&percent);
    p._rebirthButton = engine::Ref<engine::Button>(&button);
    p._multyAfterRebirth = engine::Ref<engine::Text>(&next);
  });
}

}  // namespace g67
