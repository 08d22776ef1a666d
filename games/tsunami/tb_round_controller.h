#pragma once
// The tsunami round's game manager. It starts the brainrot system, keeps the
// rarity zones of the track filled with timed brainrots (zones 0 to 7 refill
// themselves; the last, the celestial zone, gets only the celestial drop),
// counts every world brainrot down once a second with one shared wait,
// shows the rarity of the zone the player is in, and runs the two timed
// world events: the celestial drop and the admin event (the mutation zone's
// rounds). It also keeps the number of speed levels bought.
//
// The start step runs, in order: idle music; the manager's mutations and
// bases; the rebirth popup's Initialize; the tool bar's set-up from the saved
// unlocks; each zone's triggers; every pooled brainrot's pause request (also
// of those the pool makes later); the zones filled; the lifetime routine; the
// two countdowns (remote values "time_event_celestial_tsunami", 300 s, and
// "time_event_admin_tsunami", 420 s); the tutorial runner.
//
// Counting: each zone's m_currentAmount equals its brainrots in the world.
// Expiry and taking (the brainrot paused into a stack) lower it and refill
// with 60 s lifetimes; a drop (unpaused) raises it without a limit check, so
// a dropped brainrot lies where it fell and expires like the others. A zone
// whose rarity bucket is empty spawns nothing (logged).
//
// Trace: "game round_start slots=<n> filled=<slot>:<kind>,... hotbar=<kind>,...
// rebirths=<n> multiplier=<x>" once the saved base, hot-bar and rebirths are
// back ("-" for none), "game brainrot_expired zone=<i>", "game zone_enter zone=<i>",
// "game celestial_event", "game admin_event_start", "game admin_event_end".

#include <string_view>
#include <vector>

#include "brainrot/entity/brainrot.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_types.h"
#include "brainrot/mutation/mutation_zone.h"
#include "brainrot/rebirth/rebirth_script.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/ad_requests/ad_placement.h"
#include "frame/effects/countdown_timer.h"
#include "gameplay/steps/tutorial_runner.h"
#include "games/g67/g67_notify_manager.h"
#include "games/tsunami/tb_music_swap.h"
#include "games/tsunami/tsunami_spawn_zone.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/parkour/parkour_death_state.h"

namespace tsunami {

class TB_RoundController : public engine::Component {
 public:
  static constexpr int kRefillLifetime = 60;
  static constexpr int kCelestialLifetime = 180;
  static constexpr int kFirstLifetimeMin = 10;  // drawn among 10 to 59
  static constexpr int kFirstLifetimeMax = 59;
  static constexpr float kZoneMargin = 2.0f;  // kept free inside each side of a zone box
  static constexpr float kRayAbove = 10.0f;   // escape the logs: the ray starts this far above a zone top
  static constexpr float kRayLength = 100.0f;
  static constexpr float kGroundY = -0.7f;    // where a spawned brainrot stands
  static constexpr int kSkipSeconds = 90;
  static constexpr float kCelestialHoldSeconds = 5.0f;
  static constexpr engine::Color kCelestialColor{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr std::string_view kCelestialText =
      "Celestial brainrots have fallen on the track!";
  static constexpr std::string_view kSkipEvent = "rw_tsunami_celestial_reduce_time_event";
  static constexpr std::string_view kSkipAdminEvent = "rw_tsunami_admin_reduce_time_event";

  // Scene data.
  engine::Ref<brainrot::BrainrotManager> Controller;
  std::vector<TsunamiSpawnZone> m_spawnZones;  // in track order; not resized once started
  const brainrot::Brainrot_DataSO* m_brainrotData = nullptr;
  // The world brainrots: the manager's list itself.
  std::vector<engine::Ref<brainrot::Brainrot>>* m_activeBrainrots = nullptr;
  engine::Ref<frame::CountdownTimer> m_celestialCountdown;
  engine::Ref<frame::CountdownTimer> m_adminAbuseCountdown;
  engine::Ref<engine::Text> m_adminAbuseText;
  engine::Ref<g67::G67_NotifyManager> NotifyManager;
  engine::Ref<TB_MusicSwap> m_musicSwap;
  engine::Ref<tmpl::ParkourDeathState> m_playerDeath;
  engine::Ref<engine::Button> m_skipCelestialButton;
  engine::Ref<engine::Button> m_skipAdminButton;
  engine::Ref<brainrot::RebirthScript> m_rebirthScript;
  engine::Ref<gameplay::TutorialRunner> m_tutorial;
  engine::Ref<tmpl::CubraToolBar> m_toolBar;
  int m_playerZone = -1;  // none
  engine::Ref<engine::Text> m_currentZoneText;
  engine::Ref<brainrot::MutationZone> m_rain;  // the admin event's rounds
  // Escape the logs: brainrots lie on the zone boxes' tops (a ray straight
  // down from 10 above the top onto the box; the top itself when it misses).
  bool m_GameEscapeLogs = false;

  static inline int SpeedLevelCount = 0;
  static void ResetStatics() { SpeedLevelCount = 0; }
  static void SetSpeedLevelCount(int n);
  static int GetSpeedLevelCount() { return SpeedLevelCount; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void FillZones();
  void SpawnInZone(int zoneIndex, int rarityOrder, int lifetime);
  // One lifetime tick: every world brainrot counts down, the expired leave.
  void TickLifetimes();
  void OnBrainrotPause(brainrot::Brainrot& brainrot, bool paused);
  void OnPlayerEnterZone(TsunamiSpawnZone& zone);
  void OnPlayerExitZone(TsunamiSpawnZone& zone);
  void OnCelestialEvent();
  void OnAdminEvent();
  void SkipCelestial();
  void SkipAdmin();
  void OnPlayerDeathChanged(bool dead);

  int ZoneIndex(const TsunamiSpawnZone& zone) const;
  int CelestialZone() const { return static_cast<int>(m_spawnZones.size()) - 1; }
  bool AdminEventRunning() const { return admin_.IsRunning(); }

 private:
  // The "round_start" line: what the start step gave back of the save.
  void TraceRestored() const;
  engine::Routine LifetimeRoutine();
  engine::Routine AdminRoutine();
  void WatchPool();
  void Watch(brainrot::BrainrotMeshView& view);
  void ReduceOrRefill(int zoneIndex);
  void Skip(engine::Ref<frame::CountdownTimer> timer, frame::AdPlacement placement,
            std::string_view event);
  std::vector<engine::Ref<brainrot::Brainrot>>& Active();

  std::vector<engine::Ref<brainrot::Brainrot>> ownList_;  // when no manager gives one
  engine::ConnectionSet pauses_;
  std::vector<std::uint64_t> watched_;
  engine::ScopedConnection death_;
  engine::ScopedConnection celestialDone_;
  engine::ScopedConnection adminDone_;
  engine::ScopedConnection skipCelestial_;
  engine::ScopedConnection skipAdmin_;
  engine::RoutineHandle admin_;
};

}  // namespace tsunami
