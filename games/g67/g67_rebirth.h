#pragma once
// The 67 rebirth: trades dollars worth the rebirth price for a higher
// reward multiplier (+0.25) and a higher price (floor(2.34 x price) in
// single precision, saturated at 2,147,483,647: 5000, 11700, 27377 ...),
// resetting the speed level, maximum health, pickup multiplier, per-goal
// reward and upgrade prices. Cups, the current map and a running boost
// stay. The price is also the wallet's cap.
//
// The dollars are the scene's wallet's (G67_DollarWallet::Current()); the
// upgrade values reset are G67_DollarsManager's. DoRebirth with too few
// dollars shows the red refusal notice and changes nothing.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "games/g67/g67_tuning.h"

namespace g67 {

class G67_NotifyManager;
class G67_CharacterHeal;
class G67_CharacterSpeed;
class G67_DollarsManager;

class G67_Rebirth : public engine::SingletonComponent<G67_Rebirth> {
 public:
  static constexpr std::string_view kRefusalText = "Not enough dollars to rebirth!";
  static constexpr std::string_view kRebirthIndexParam = "rebirth_index";

  static inline engine::Event<> Rebirthed;
  static void ResetStatics() { Rebirthed.Clear(); }
  static engine::EventHandle AddRebirthListener(std::function<void()> f) { return Rebirthed.Subscribe(std::move(f)); }
  static void RemoveRebirthListener(engine::EventHandle h) { Rebirthed.Unsubscribe(h); }

  // Scene data; the managers are taken from their instances before the
  // first frame when not set.
  engine::Ref<engine::GameObject> _Confetti1;
  engine::Ref<engine::GameObject> _Confetti2;
  engine::Ref<G67_NotifyManager> _notifyManager;
  engine::Ref<G67_CharacterHeal> _heal;
  engine::Ref<G67_CharacterSpeed> _speed;
  engine::Ref<G67_DollarsManager> _dollars;  // the upgrades and the reward

  int currentRebirths = 0;
  float rewardMultiplier = 1.0f;
  std::int64_t rebirthPrice = 5000;

  // False when the dollars did not reach the price.
  bool DoRebirth();
  bool ConfettiRunning() const { return confetti_.IsRunning(); }

  void Start() override;

 protected:
  void OnSingletonAwake() override;

 private:
  engine::Routine ConfettiRoutine();
  void SetConfetti(bool on);

  G67_RebirthSettings settings_;
  engine::RoutineHandle confetti_;
};

}  // namespace g67
