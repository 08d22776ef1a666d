#pragma once
// The 67 free-reward loop. A 15-minute countdown (G67_Free999UI) makes the
// reward ready; while it is ready the free-reward zone on the map reports
// the player walking in and out; the free-reward bar (G67_ProgressBarUI)
// fills over 3 s while the player stays inside, empties when the player
// leaves, and when full releases the troll enemy and raises Completed,
// which restarts the countdown. So a ready reward needs 3 uninterrupted
// seconds inside the zone.

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/zone/player_trigger_zone.h"

namespace g67 {

class G67_EnemyManager;

class G67_FreeRewardZone : public frame::PlayerTriggerZone {
 public:
  // True when the player walks in, false when the player leaves, both only
  // while the reward is available.
  static inline engine::Event<bool> PlayerInZone;
  static void ResetStatics() { PlayerInZone.Clear(); }
  static engine::EventHandle AddZoneListener(std::function<void(bool)> f) { return PlayerInZone.Subscribe(std::move(f)); }
  static void RemoveZoneListener(engine::EventHandle h) { PlayerInZone.Unsubscribe(h); }

  bool rewardAvailable = false;
  void SetAvailable(bool available) { rewardAvailable = available; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerEnter() override;
  void OnPlayerExit(engine::CharacterMotor& motor) override;

 private:
  engine::ScopedConnection ready_;
};

class G67_Free999UI : public engine::Component {
 public:
  static constexpr std::string_view kCountdownFormat = "{:02}:{:02}";
  static constexpr std::string_view kReadyText = "FREE!";

  // True when the reward becomes ready, false when the countdown restarts.
  static inline engine::Event<bool> Ready;
  static void ResetStatics() { Ready.Clear(); }
  static engine::EventHandle AddReadyListener(std::function<void(bool)> f) { return Ready.Subscribe(std::move(f)); }
  static void RemoveReadyListener(engine::EventHandle h) { Ready.Unsubscribe(h); }

  engine::Ref<engine::Text> countdownText;
  int countdownMinutes = 15;

  void ResetCountdown();
  bool IsReady() const { return ready_; }
  float secondsLeft() const { return secondsLeft_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float secondsLeft_ = 0.0f;
  bool ready_ = false;
  engine::ScopedConnection completed_;
};

class G67_ProgressBarUI : public engine::Component {
 public:
  static constexpr float kFillSeconds = 3.0f;

  static inline engine::Event<> Completed;
  static void ResetStatics() { Completed.Clear(); }
  static engine::EventHandle AddCompletedListener(std::function<void()> f) { return Completed.Subscribe(std::move(f)); }
  static void RemoveCompletedListener(engine::EventHandle h) { Completed.Unsubscribe(h); }

  engine::Ref<engine::Image> _processBar;       // the fill
  engine::Ref<engine::Image> _processBarEmpty;  // its background
  engine::Ref<engine::Text> _text;

  void OnZoneChanged(bool inside);
  bool filling() const { return filling_; }
  // Bar, background and text are all set.
  bool HasBar() const { return _processBar && _processBarEmpty && _text; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Reset();
  void ShowBar(bool shown);

  engine::Ref<G67_EnemyManager> enemies_;
  engine::ScopedConnection zone_;
  bool filling_ = false;
};

}  // namespace g67
