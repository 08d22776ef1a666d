/*
 * Keeps the counters, the health bar and the rebirth highlight in step with the game by listening
 * to static events of the wallet and the character. The counter reads both amounts afresh on a
 * change, the health bar takes a target from the event and eases to it in Update, and the
 * highlight swings from the dollar cap until dollars are spent. The connections last as long as
 * the widget is enabled.
 */
#include "games/g67/ui/g67_hud_widgets.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "frame/game_utils/game_utils.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_dollar_wallet.h"

namespace g67 {

// Repeats the refresh of OnEnable for the case that no wallet was there yet at that point.
void G67_DollarUI::Start() { Refresh(); }

void G67_DollarUI::OnEnable() {
  walletChanged_ = G67_DollarWallet::WalletChanged.Connect([this] { Refresh(); });
  Refresh();
}

void G67_DollarUI::OnDisable() { walletChanged_.Disconnect(); }

void G67_DollarUI::Refresh() {
  const G67_DollarWallet* wallet = G67_DollarWallet::Current();
  if (!wallet) return;
  if (engine::Text* t = _dollarsText.Get()) {
    const std::string text = frame::GameUtils::FormatLongShort(wallet->GetDollars());
    // The view points into the local string, which therefore has to live until SetText has been
    // called.
    t->SetText(text.empty() ? kFallbackText : std::string_view(text));
  }
  if (engine::Text* t = _cupText.Get()) t->SetText(fmt::format(fmt::runtime(kCupFormat), wallet->GetCups()));
}

void G67_HealBarUI::Start() {
  if (engine::Image* bar = _healbarUi.Get()) bar->SetFillAmount(1.0f);
}

void G67_HealBarUI::OnEnable() {
  healthChanged_ = G67_CharacterHeal::HealthChanged.Connect([this](int current, int max) { OnHealthChanged(current, max); });
}

void G67_HealBarUI::OnDisable() { healthChanged_.Disconnect(); }

void G67_HealBarUI::OnHealthChanged(int current, int max) {
  // The casts avoid integer division: 30 of 120 gives 0.25 and not 0. A maximum of zero or less
  // gives an empty bar instead of a division by zero.
  target_ = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
  // Every change opens a new easing window, so a second hit during the first simply redirects the
  // bar. The text does not ease and shows the new numbers at once.
  easing_ = kEaseSeconds;
  if (engine::Text* t = _Text.Get()) {
    t->SetText(frame::TB_NumberFormat::FormatShort(current) + std::string(kSeparator) +
               frame::TB_NumberFormat::FormatShort(max));
  }
}

void G67_HealBarUI::Update() {
  if (easing_ <= 0.0f) return;
  const float dt = engine::Time::deltaTime();
  easing_ -= dt;
  if (engine::Image* bar = _healbarUi.Get()) {
    const float fill = bar->fillAmount();
    // Covers a share of the remaining distance per frame. With a share of 0.2, a full bar heading
    // for 0.25 goes to 0.85 and then to 0.73. The clamp keeps a long frame from overshooting the
    // target.
    bar->SetFillAmount(fill + (target_ - fill) * std::clamp(dt * kEaseRate, 0.0f, 1.0f));
  }
}

// Hides the image and not the object, which must stay active to hear MaxReached.
void G67_ButtonWiggle::Awake() {
  image_ = gameObject().GetComponent<engine::Image>();
  if (engine::Image* image = image_.Get()) image->SetEnabled(false);
}

void G67_ButtonWiggle::OnEnable() {
  maxReached_ = G67_DollarWallet::MaxReached.Connect([this] { StartWiggle(); });
  spent_ = G67_DollarWallet::DollarsSpent.Connect([this] { StopWiggle(); });
}

void G67_ButtonWiggle::OnDisable() {
  maxReached_.Disconnect();
  spent_.Disconnect();
}

void G67_ButtonWiggle::StartWiggle() {
  // A swing can still be running from an earlier start, so it is ended and the rotation levelled
  // before a new one begins.
  if (swing_.IsActive()) {
    swing_.Kill();
    transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, 0.0f));
  }
  if (engine::Image* image = image_.Get()) image->SetEnabled(true);
  // The tween runs from the current rotation, so this sets the side from which it swings over to
  // -kAngle.
  transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, kAngle));
  swing_ = engine::tween::LocalRotate(transform(), {0.0f, 0.0f, -kAngle}, kSwingSeconds)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Restart);
}

// Hides the image and leaves the endless swing running unseen; the next StartWiggle ends it.
void G67_ButtonWiggle::StopWiggle() {
  if (engine::Image* image = image_.Get()) image->SetEnabled(false);
}

}  // namespace g67
