/*
 * Runs a tsunami round: it keeps the spawn zones stocked with pooled brainrots, ages them once a
 * second, and starts the celestial and admin events from countdowns. Awake loads and subscribes,
 * then Start restores saved state, watches the pool and fills the zones. A brainrot leaves the
 * active list by expiring or by being paused, and both paths go through ReduceOrRefill, which
 * lowers the zone's count and spawns a replacement. A kind's rarity order doubles as its zone
 * index throughout, so the zones must stand in rarity order.
 */
#include "games/tsunami/tb_round_controller.h"

#include "engine/math/geometry.h"
#include "engine/physics/physics_types.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>

#include "brainrot/base/brainrot_base_slot.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_statics.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/save/save_store.h"
#include "frame/trace/game_trace.h"
#include "frame/util/wait_cache.h"

namespace tsunami {

namespace {
// This object exists for its constructor, which hands ResetStatics to the engine at static
// initialisation.
const engine::RunStaticsReset kRunReset{"TB_RoundController", &TB_RoundController::ResetStatics};
}

// Changes the field and the save together, so that the load in Awake brings back the same level.
void TB_RoundController::SetSpeedLevelCount(int n) {
  SpeedLevelCount = n;
  frame::SaveStore::SetTsunamiSpeedLevel(n);
}

// The list is normally the manager's own, so changes made here are seen there too. Without a
// manager the pointer settles on ownList_ at first use, and callers never have to test for null.
std::vector<engine::Ref<brainrot::Brainrot>>& TB_RoundController::Active() {
  if (!m_activeBrainrots) m_activeBrainrots = &ownList_;
  return *m_activeBrainrots;
}

void TB_RoundController::Awake() {
  if (brainrot::BrainrotManager* manager = Controller.Get()) {
    if (!m_brainrotData) m_brainrotData = manager->BrainrotDataSO;
    if (!m_activeBrainrots) m_activeBrainrots = &manager->m_activeBrainrots;
  } else {
    engine::Log::Warning(gameObject().name(), "no brainrot manager: the round keeps its own list");
  }
  SpeedLevelCount = frame::SaveStore::GetTsunamiSpeedLevel();
  if (tmpl::ParkourDeathState* death = m_playerDeath.Get()) {
    death_ = death->OnDeadChanged.Connect([this](bool dead) { OnPlayerDeathChanged(dead); });
  }
  // The same flag decides here and at the end of AdminRoutine. When it is off, the buttons are
  // hidden and get no handler.
  const bool rewards = frame::Utils_UIController::on_off_reward_button;
  if (engine::Button* b = m_skipCelestialButton.Get()) {
    if (rewards) {
      skipCelestial_ = b->onClick().Connect([this] { SkipCelestial(); });
    } else {
      b->gameObject().SetActive(false);
    }
  }
  if (engine::Button* b = m_skipAdminButton.Get()) {
    if (rewards) {
      skipAdmin_ = b->onClick().Connect([this] { SkipAdmin(); });
    } else {
      b->gameObject().SetActive(false);
    }
  }
}

// The order matters. Mutations, bases, rebirths and the tool bar are restored first, so that
// TraceRestored records the loaded state. Zone callbacks and the pool watch are in place before
// FillZones takes the first brainrots, and the lifetime routine starts on filled zones.
void TB_RoundController::Start() {
  if (TB_MusicSwap* music = m_musicSwap.Get()) music->SetIdling(true);
  brainrot::BrainrotManager* manager = Controller.Get();
  if (manager) {
    // A second chance to get the kind table, for a manager that had none to give during Awake.
    if (!m_brainrotData) m_brainrotData = manager->BrainrotDataSO;
    manager->InitMutations();
    manager->InitBases();
  }
  if (brainrot::RebirthScript* rebirth = m_rebirthScript.Get()) rebirth->Initialize();
  if (tmpl::CubraToolBar* bar = m_toolBar.Get()) bar->LoadFromRegistry();
  TraceRestored();
  for (TsunamiSpawnZone& zone : m_spawnZones) {
    // The callback passes the zone by reference, and ZoneIndex later finds it by address, so
    // m_spawnZones must not be resized or reordered after this loop.
    zone.PlayerEnterZone = [this](TsunamiSpawnZone& z) { OnPlayerEnterZone(z); };
    zone.PlayerExitZone = [this](TsunamiSpawnZone& z) { OnPlayerExitZone(z); };
    zone.HookTriggers();
  }
  WatchPool();
  FillZones();
  StartRoutine(LifetimeRoutine());
  if (frame::CountdownTimer* timer = m_celestialCountdown.Get()) {
    celestialDone_ = timer->OnCountdownComplete.Connect([this] { OnCelestialEvent(); });
    timer->StartCountdown(frame::SaveStore::GetCelestialEventTimeTsunami());
  }
  if (frame::CountdownTimer* timer = m_adminAbuseCountdown.Get()) {
    adminDone_ = timer->OnCountdownComplete.Connect([this] { OnAdminEvent(); });
    timer->StartCountdown(frame::SaveStore::GetAdminEventTimeTsunami());
  }
  if (gameplay::TutorialRunner* tutorial = m_tutorial.Get()) tutorial->Run();
}

// Writes one trace line and changes nothing. Filled slots are listed as index:id, so kinds 7 and 3
// in slots 0 and 2 give "0:7,2:3". A hot bar position without a brainrot is written as -1 to keep
// the positions aligned, and an empty list as "-".
void TB_RoundController::TraceRestored() const {
  if (!frame::GameTrace::IsOpen()) return;
  const brainrot::BrainrotManager* manager = Controller.Get();
  const brainrot::Brainrot_BaseManager* base = manager ? manager->m_playerBase.Get() : nullptr;
  std::string filled;
  if (base) {
    // Both limits are needed: the current slot count may differ from the number of slots the base
    // really has.
    for (int i = 0; i < base->m_currentSlots && i < base->slotCount(); ++i) {
      const brainrot::Brainrot_BaseSlot* slot = base->Slot(i);
      if (!slot || slot->isEmpty) continue;
      filled += fmt::format("{}{}:{}", filled.empty() ? "" : ",", i, slot->GetBrainrotId());
    }
  }
  std::string hotBar;
  if (const brainrot::BrainrotCarrier* player = brainrot::BrainrotUsers::Player()) {
    for (const engine::Ref<brainrot::BrainrotGear>& gear : player->m_currentHoldingBrainrots) {
      const brainrot::Brainrot* b = gear ? gear->brainrot() : nullptr;
      hotBar += fmt::format("{}{}", hotBar.empty() ? "" : ",", b ? b->BrainrotId : -1);
    }
  }
  const brainrot::RebirthScript* rebirth = m_rebirthScript.Get();
  frame::GameTrace::WriteFormat(
      "round_start", "slots={} filled={} hotbar={} rebirths={} multiplier={}", base ? base->m_currentSlots : 0,
      filled.empty() ? "-" : filled, hotBar.empty() ? "-" : hotBar, rebirth ? rebirth->m_rebirthCount : 0,
      base ? base->ProfitMultiplier : 1.0f);
}

void TB_RoundController::OnDestroy() {
  brainrot::Brainrot_Pool* pool = brainrot::Brainrot_Pool::Instance();
  if (pool && !watched_.empty()) pool->Pool.OnSpawned = nullptr;
}

// Subscribes to the pause signal of each brainrot in the pool: first the children, inactive ones
// included, then those in use, and finally, through OnSpawned, the ones the pool hands over later.
// The first two passes may meet the same brainrot, which Watch sorts out.
void TB_RoundController::WatchPool() {
  brainrot::Brainrot_Pool* pool = brainrot::Brainrot_Pool::Instance();
  if (!pool) {
    engine::Log::Warning(gameObject().name(), "no brainrot pool: no brainrot is tracked");
    return;
  }
  // Waiting ones sit under the pool; those in use may stand elsewhere (slots).
  for (brainrot::BrainrotMeshView* view :
       pool->gameObject().GetComponentsInChildren<brainrot::BrainrotMeshView>(true)) {
    Watch(*view);
  }
  for (const engine::Ref<brainrot::BrainrotMeshView>& view : pool->Pool.actives()) {
    if (view) Watch(*view.Get());
  }
  pool->Pool.OnSpawned = [this](brainrot::BrainrotMeshView& view) { Watch(view); };
}

void TB_RoundController::Watch(brainrot::BrainrotMeshView& view) {
  brainrot::Brainrot* b = view.brainrot();
  if (!b) return;
  // A second subscription would run OnBrainrotPause twice for one pause and lower the zone's count
  // twice, so each instance id is accepted once.
  if (std::find(watched_.begin(), watched_.end(), b->InstanceId()) != watched_.end()) return;
  watched_.push_back(b->InstanceId());
  pauses_.Add(b->RequestPause.Connect(
      [this](brainrot::Brainrot& brainrot, bool paused) { OnBrainrotPause(brainrot, paused); }));
}

// Each zone draws from the rarity bucket with its own index. With five zones the loop fills 0 to 3
// and leaves zone 4 empty; with none or one it does nothing.
void TB_RoundController::FillZones() {
  for (int i = 0; i + 1 < static_cast<int>(m_spawnZones.size()); ++i) SpawnInZone(i, i, 0);
}

// Tops a zone up to its spawn limit with random kinds from one rarity bucket. A lifetime above 0
// is given to every brainrot spawned, while 0 draws a separate one for each. Missing data is
// logged and ends the call, so a zone can stay short, but m_currentAmount counts only brainrots
// that were really placed.
void TB_RoundController::SpawnInZone(int zoneIndex, int rarityOrder, int lifetime) {
  if (zoneIndex < 0 || zoneIndex >= static_cast<int>(m_spawnZones.size())) {
    engine::Log::Error(gameObject().name(), "no spawn zone {}", zoneIndex);
    return;
  }
  TsunamiSpawnZone& zone = m_spawnZones[static_cast<std::size_t>(zoneIndex)];
  if (zone.IsFull()) return;
  const brainrot::Brainrot_DataSO* data = m_brainrotData;
  if (!data || rarityOrder < 0 || rarityOrder >= static_cast<int>(data->m_rarityWeights.size())) {
    engine::Log::Error(gameObject().name(),
                       "zone {}: the kind table has no rarity bucket {}; nothing spawns", zoneIndex,
                       rarityOrder);
    return;
  }
  const std::vector<int>& ids =
      data->m_rarityWeights[static_cast<std::size_t>(rarityOrder)].RarityWeight.m_ids;
  if (ids.empty()) {
    engine::Log::Error(gameObject().name(), "zone {}: rarity bucket {} is empty; nothing spawns",
                       zoneIndex, rarityOrder);
    return;
  }
  engine::BoxCollider* box = zone.m_zone.Get();
  brainrot::Brainrot_Pool* pool = brainrot::Brainrot_Pool::Instance();
  brainrot::BrainrotManager* manager = Controller.Get();
  if (!box || !pool) {
    engine::Log::Error(gameObject().name(),
                       "zone {}: no zone box or no brainrot pool; nothing spawns", zoneIndex);
    return;
  }
  const engine::Bounds bounds = box->bounds();
  const engine::Vec3 c = bounds.center;
  const engine::Vec3 e = bounds.extents;
  while (zone.m_currentAmount < zone.m_spawnLimit) {
    brainrot::BrainrotMeshView* view = pool->Take();
    brainrot::Brainrot* b = view ? view->brainrot() : nullptr;
    if (!b) {
      engine::Log::Error(gameObject().name(), "the brainrot pool gave nothing; zone {} stays short",
                         zoneIndex);
      return;
    }
    b->SetTaken(false);
    // The upper bound is exclusive, so k is a valid index. An id listed twice in the bucket is
    // twice as likely.
    const int k = engine::Random::Range(0, static_cast<int>(ids.size()));
    const int id = ids[static_cast<std::size_t>(k)];
    if (id < 0 || id >= static_cast<int>(data->DataList.size())) {
      engine::Log::Error(gameObject().name(),
                         "rarity bucket {} names kind {} outside the kind table", rarityOrder, id);
      // The brainrot is already out of the pool but not yet in the list or the count, so handing
      // it back is the only undo needed.
      pool->Return(*view);
      return;
    }
    // The margin keeps brainrots off the zone's edges. The box must be wider than twice
    // kZoneMargin on both axes, or the lower bound would exceed the upper.
    const float x = engine::Random::Range(c.x - e.x + kZoneMargin, c.x + e.x - kZoneMargin);
    const float z = engine::Random::Range(c.z - e.z + kZoneMargin, c.z + e.z - kZoneMargin);
    view->Setup(data->DataList[static_cast<std::size_t>(id)], 0);
    // The + 1 makes kFirstLifetimeMax itself a possible result. Random first lifetimes keep the
    // brainrots of a fresh zone from all expiring on the same tick.
    b->RemainingTime =
        lifetime > 0 ? lifetime : engine::Random::Range(kFirstLifetimeMin, kFirstLifetimeMax + 1);
    b->SetTimerObjectActive(true);
    b->SetTimerVisible(true);
    if (brainrot::BrainrotGear* gear = b->m_interactComponent.Get()) gear->SetInteractable(true);
    // List entry and count change together; TickLifetimes and OnBrainrotPause rely on this when
    // they take a brainrot out again.
    Active().emplace_back(b);
    ++zone.m_currentAmount;
    if (manager) manager->ApplyMutation(*b, manager->RollMutation());
    // The pooled brainrot stands upright (its mesh is built Y-up), so only the yaw is drawn.
    const float yaw = engine::Random::Range(-180.0f, 180.0f);
    b->transform().SetLocalRotation(engine::AngleAxis(yaw, engine::Vec3(0.0f, 1.0f, 0.0f)));
    float y = kGroundY;
    // The flag chooses between the fixed ground height and the surface of the zone's box. The ray
    // starts kRayAbove over the box's top and points straight down, and if it misses, the top
    // itself is used.
    if (m_GameEscapeLogs) {
      const float top = c.y + e.y;
      engine::RaycastHit hit;
      const engine::Ray ray{engine::Vec3(x, top + kRayAbove, z), engine::Vec3(0.0f, -1.0f, 0.0f)};
      y = box->Raycast(ray, hit, kRayLength) ? hit.point.y : top;
    }
    b->transform().SetPosition(engine::Vec3(x, y, z));
  }
}

// The first tick comes as soon as the routine runs and the next ones a second apart, so
// RemainingTime is in seconds.
engine::Routine TB_RoundController::LifetimeRoutine() {
  while (true) {
    TickLifetimes();
    co_await frame::WaitCache::Get(1.0f);
  }
}

// Ages the active brainrots and recycles those that have run out. Entries whose object is gone are
// dropped first, because the loops below dereference without a test. Expired ones are copied to a
// second list, since ReduceOrRefill can append to the active list and would invalidate an
// iteration over it.
void TB_RoundController::TickLifetimes() {
  std::vector<engine::Ref<brainrot::Brainrot>>& list = Active();
  std::erase_if(list, [](const engine::Ref<brainrot::Brainrot>& b) { return !b; });
  for (const engine::Ref<brainrot::Brainrot>& ref : list) ref->TickRemainingTime();
  std::vector<engine::Ref<brainrot::Brainrot>> expired;
  for (const engine::Ref<brainrot::Brainrot>& ref : list) {
    if (ref->RemainingTime <= 0) expired.push_back(ref);
  }
  brainrot::Brainrot_Pool* pool = brainrot::Brainrot_Pool::Instance();
  for (const engine::Ref<brainrot::Brainrot>& ref : expired) {
    brainrot::Brainrot* b = ref.Get();
    if (!b) continue;
    std::erase(list, ref);
    // Read before the brainrot goes back to the pool, because the refill below may take the same
    // object and set it up as another kind. Without data the order is -1, which ReduceOrRefill
    // refuses with a warning.
    const int order = b->Data ? b->Data->RarityOrder : -1;
    if (pool) {
      if (brainrot::BrainrotMeshView* view = b->m_meshComponent.Get()) pool->Return(*view);
    }
    frame::GameTrace::WriteFormat("brainrot_expired", "zone={}", order);
    ReduceOrRefill(order);
  }
}

// Called once for each brainrot that leaves a zone. With a limit of 5, a full zone drops to 4 and
// gets one replacement. If resumed brainrots had raised the count to 6, it drops to 5 and nothing
// spawns. The celestial zone is only lowered and waits for its next event.
void TB_RoundController::ReduceOrRefill(int zoneIndex) {
  if (zoneIndex < 0 || zoneIndex >= static_cast<int>(m_spawnZones.size())) {
    engine::Log::Warning(gameObject().name(), "a brainrot of rarity order {} has no zone",
                         zoneIndex);
    return;
  }
  TsunamiSpawnZone& zone = m_spawnZones[static_cast<std::size_t>(zoneIndex)];
  --zone.m_currentAmount;
  if (zoneIndex != CelestialZone() && !zone.IsFull())
    SpawnInZone(zoneIndex, zoneIndex, kRefillLifetime);
}

// A paused brainrot leaves the active list, so it stops ageing, and its zone is refilled at once.
// On resuming it rejoins the list and is counted again in the zone of its rarity, even if the
// replacement has already filled that zone.
void TB_RoundController::OnBrainrotPause(brainrot::Brainrot& brainrot, bool paused) {
  const int order = brainrot.Data ? brainrot.Data->RarityOrder : -1;
  std::vector<engine::Ref<brainrot::Brainrot>>& list = Active();
  if (paused) {
    std::erase(list, engine::Ref<brainrot::Brainrot>(&brainrot));
    ReduceOrRefill(order);
    return;
  }
  list.emplace_back(&brainrot);
  if (order >= 0 && order < static_cast<int>(m_spawnZones.size())) {
    ++m_spawnZones[static_cast<std::size_t>(order)].m_currentAmount;
  }
}

// Compares addresses, not contents, so it needs the element of m_spawnZones itself; a copy gives
// -1.
int TB_RoundController::ZoneIndex(const TsunamiSpawnZone& zone) const {
  for (std::size_t i = 0; i < m_spawnZones.size(); ++i) {
    if (&m_spawnZones[i] == &zone) return static_cast<int>(i);
  }
  return -1;
}

// Entering the zone that is already current changes nothing. A zone without a rarity still becomes
// current and shows the label, but keeps its previous text and colour.
void TB_RoundController::OnPlayerEnterZone(TsunamiSpawnZone& zone) {
  const int index = ZoneIndex(zone);
  if (index < 0 || index == m_playerZone) return;
  m_playerZone = index;
  if (engine::Text* label = m_currentZoneText.Get()) {
    label->SetEnabled(true);
    if (zone.m_rarity) {
      label->SetText(zone.m_rarity->Rarity);
      label->SetColor(zone.m_rarity->m_rarityColor);
    }
  }
  frame::GameTrace::WriteFormat("zone_enter", "zone={}", index);
}

void TB_RoundController::OnPlayerExitZone(TsunamiSpawnZone& zone) {
  // Only leaving the current zone counts. If the player enters zone 3 before the exit from zone 2
  // arrives, m_playerZone is already 3 and the late exit must not hide the label.
  if (ZoneIndex(zone) != m_playerZone || m_playerZone < 0) return;
  m_playerZone = -1;
  if (engine::Text* label = m_currentZoneText.Get()) label->SetEnabled(false);
}

// Tops up the celestial zone, announces it and starts the next countdown immediately. Brainrots
// left from the last event still count towards the limit, so a full zone gets no new ones.
void TB_RoundController::OnCelestialEvent() {
  const int last = CelestialZone();
  if (last >= 0) SpawnInZone(last, last, kCelestialLifetime);
  if (g67::G67_NotifyManager* notices = NotifyManager.Get()) {
    notices->ShowCenter(kCelestialText, kCelestialColor, kCelestialHoldSeconds);
  }
  frame::GameTrace::Write("celestial_event");
  if (frame::CountdownTimer* timer = m_celestialCountdown.Get()) {
    timer->StartCountdown(frame::SaveStore::GetCelestialEventTimeTsunami());
  }
}

// Switches the music and hides the countdown, its label and the skip button for as long as the
// event lasts. AdminRoutine undoes all of this at its end.
void TB_RoundController::OnAdminEvent() {
  if (TB_MusicSwap* music = m_musicSwap.Get()) music->SetAdminMusic(true);
  if (engine::Text* label = m_adminAbuseText.Get()) label->SetEnabled(false);
  if (frame::CountdownTimer* timer = m_adminAbuseCountdown.Get())
    timer->gameObject().SetActive(false);
  if (engine::Button* skip = m_skipAdminButton.Get()) skip->gameObject().SetActive(false);
  frame::GameTrace::Write("admin_event_start");
  // Stops a routine left from an earlier event, so that two of them never restore the screen and
  // restart the timer separately.
  StopRoutine(admin_);
  admin_ = StartRoutine(AdminRoutine());
}

engine::Routine TB_RoundController::AdminRoutine() {
  if (brainrot::MutationZone* rain = m_rain.Get()) {
    rain->gameObject().SetActive(true);
    // The rounds run as a routine of the rain component, so clearing its routines first prevents
    // two sets of rounds from overlapping.
    rain->StopAllRoutines();
    const engine::RoutineHandle rounds = rain->StartRoutine(rain->RunRounds());
    // Everything below waits here until the rounds are over.
    co_await rounds;
  } else {
    engine::Log::Warning(gameObject().name(), "no mutation zone: the admin event ends at once");
  }
  if (frame::CountdownTimer* timer = m_adminAbuseCountdown.Get())
    timer->gameObject().SetActive(true);
  if (engine::Text* label = m_adminAbuseText.Get()) label->SetEnabled(true);
  if (engine::Button* skip = m_skipAdminButton.Get()) {
    if (frame::Utils_UIController::on_off_reward_button) skip->gameObject().SetActive(true);
  }
  if (TB_MusicSwap* music = m_musicSwap.Get()) music->SetAdminMusic(false);
  frame::GameTrace::Write("admin_event_end");
  if (frame::CountdownTimer* timer = m_adminAbuseCountdown.Get()) {
    // Unlike the celestial timer, this one restarts only after the event, so the event's own
    // length does not use up the next countdown.
    timer->StartCountdown(frame::SaveStore::GetAdminEventTimeTsunami());
  }
}

// Offers an advertisement that shortens a countdown. The event is logged and the time taken off
// only in the reward callback, so a failed advertisement leaves the timer as it was.
void TB_RoundController::Skip(engine::Ref<frame::CountdownTimer> timer,
                              frame::AdPlacement placement, std::string_view event) {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The callback can run long after this call returns, so it owns a copy of the text instead of a
  // view that might no longer be valid.
  const std::string name(event);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [timer, name] {
        frame::AnalyticsLogger::LogEvent(name);
        // The timer may be gone by the time the reward arrives, so the Ref is tested again. The
        // negative amount moves the countdown closer to its end.
        if (frame::CountdownTimer* t = timer.Get()) t->AddSeconds(-kSkipSeconds);
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, placement);
}

void TB_RoundController::SkipCelestial() {
  Skip(m_celestialCountdown, frame::AdPlacement::rw_tsunami_celestial_reduce_time_event,
       kSkipEvent);
}

void TB_RoundController::SkipAdmin() {
  Skip(m_adminAbuseCountdown, frame::AdPlacement::rw_tsunami_admin_reduce_time_event,
       kSkipAdminEvent);
}

void TB_RoundController::OnPlayerDeathChanged(bool dead) {
  // Only the return to life matters: it sets the calm clip directly, without waiting for the
  // player to cross the music trigger.
  if (dead) return;
  if (TB_MusicSwap* music = m_musicSwap.Get()) music->SetIdling(true);
}

}  // namespace tsunami
