/*
 * Turns a wallet's purchase failure into feedback for the player. Awake ties each wallet's event
 * to its own handler, which shows a toast; the coin and gem handlers then go on to OfferFree.
 */
#include "idle/rewards/not_enough_currency_handler.h"

namespace idle {

void NotEnoughCurrencyHandler::Awake() {
  const auto hook = [this](const engine::Ref<frame::MoneyController>& wallet, void (NotEnoughCurrencyHandler::*handler)()) {
    // A wallet that is not set is skipped, and the others still get their handlers.
    if (frame::MoneyController* w = wallet.Get()) {
      connections_.Add(w->OnPurchaseFailure.Connect([this, handler] { (this->*handler)(); }));
    }
  };
  hook(m_coin, &NotEnoughCurrencyHandler::OnCoinsShort);
  hook(m_gem, &NotEnoughCurrencyHandler::OnGemsShort);
  hook(m_cup, &NotEnoughCurrencyHandler::OnCupsShort);
}

void NotEnoughCurrencyHandler::OnCoinsShort() {
  if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotEnoughMoney();
  OfferFree(FreePopup::kCoinOffer);
}

void NotEnoughCurrencyHandler::OnGemsShort() {
  if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotEnoughGem();
  OfferFree(FreePopup::kGemOffer);
}

void NotEnoughCurrencyHandler::OnCupsShort() {
  if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotify(m_notEnoughCupsText);
}

void NotEnoughCurrencyHandler::OfferFree(int id) {
  FreePopup* popup = m_freePopup.Get();
  if (!popup) return;
  // The offer is prepared before the popup is activated and shown, so it appears with its own
  // texts and amount.
  popup->SetupOpen(id);
  popup->gameObject().SetActive(true);
  popup->Show();
}

}  // namespace idle
