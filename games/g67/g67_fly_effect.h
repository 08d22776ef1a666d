#pragma once
// The 67 gain animations, one per counter: icons burst from their common
// origin and fly to the counter, which pulses as each arrives. It is the
// shared gain effect (frame::MoneyFlyEffect) without a wallet of its own, so
// its count-up writes nothing; the HUD writes the numbers.
//
// PlayGain(amount) ignores the amount (zero and negative gains play the
// same) and restarts the animation from the burst; the cup and key variants
// then set both count-up ends to the scene wallet's count (so the count-up
// writes nothing and ends after its first second). The key variants write
// the wallet's key count into their text on the wallet's KeysChanged event
// only, and only while enabled. The wallet is the scene's
// (G67_DollarWallet::Current(): the 67 wallet or a run's); without one the
// icons still fly and the key text stays as it is.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/economy/money_fly_effect.h"

namespace g67 {

class G67_FlyEffect : public frame::MoneyFlyEffect {
 public:
  void PlayGain(double amount);

 protected:
  virtual void AfterPlay() {}
};

// Dollars: the wallet plays it on every gain and on advertisement cash.
class G67_CashFlyEffect : public G67_FlyEffect {};

class G67_CupFlyEffect : public G67_FlyEffect {
 protected:
  void AfterPlay() override;
};

class G67_KeyCounterEffect : public G67_FlyEffect {
 public:
  static constexpr const char* kCountFormat = "{}";

  engine::Ref<engine::Text> _currentKeyText;

  void RefreshKeyText();
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void AfterPlay() override;

 private:
  engine::ScopedConnection keysChanged_;
};

class G67_KeyFlyEffect : public G67_KeyCounterEffect {};      // keys gained
class G67_KeyLeftFlyEffect : public G67_KeyCounterEffect {};  // keys spent

}  // namespace g67
