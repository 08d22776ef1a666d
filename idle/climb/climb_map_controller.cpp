/*
 * Loads a climb map by rearranging one shared set of objects: the cup, stands, player and bots are
 * moved and given the new map's values, while the map's own root is switched on or off. Awake
 * collects the bots, the player's climb receiver and the resettable components; Init then prepares
 * the bot helpers and loads the first map, and SwitchTo loads later ones. current_ is compared by
 * address, so a location must not move in memory while it is loaded.
 */
#include "idle/climb/climb_map_controller.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "frame/trace/game_trace.h"
#include "gameplay/hooks/punch_wall_hook.h"
#include "idle/looks/player_skin_assigner.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/zones/zone_lists.h"

namespace idle {
namespace {

// The stands' ids as far as the stands reach (one error line naming the
// map when the list is longer).
std::vector<int> IdsReached(const std::string& map, std::string_view operation, std::size_t zones,
                            const std::vector<int>& ids) {
  // The count has to stay within ids.size(), since it moves an iterator; with three stands and
  // five ids the first three are kept.
  const std::size_t n = ZonesReached(map, operation, ListRule::AtMostOnePerZone, zones, ids.size());
  return std::vector<int>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n));
}

std::string MapContext(const TeleportLocation& location) {
  return fmt::format("ClimbMap {}", location.m_locationName);
}

}  // namespace

void ClimbMapController::Awake() {
  // Cleared first so that another Awake does not double the list. Bots created later are not in
  // it, and ResetBots passes them by.
  m_ais.clear();
  for (gameplay::BaseAICharacter* bot :
       gameObject().runtime().FindObjectsOfType<gameplay::BaseAICharacter>(true)) {
    m_ais.emplace_back(bot);
  }
  if (engine::CharacterMotor* motor = m_player.Get()) {
    for (IClimbSpeedReceiver* r :
         motor->gameObject().GetComponentsInChildren<IClimbSpeedReceiver>(true)) {
      // The receiver is kept as its Component, and playerClimb casts it back; the first one that
      // is a component wins.
      if (auto* c = dynamic_cast<engine::Component*>(r)) {
        playerClimb_ = engine::Ref<engine::Component>(c);
        break;
      }
    }
  }
  m_resetables.clear();
  if (WingZoneManager* wings = m_wingsManager.Get()) {
    // Starting at the wing manager's parent also takes in the components beside it; without a
    // parent only the manager's own subtree is searched.
    engine::Transform* parent = wings->transform().parent();
    engine::GameObject& under = parent ? parent->gameObject() : wings->gameObject();
    for (IResettable* r : under.GetComponentsInChildren<IResettable>(true)) {
      if (auto* c = dynamic_cast<engine::Component*>(r)) m_resetables.emplace_back(c);
    }
  }
}

IClimbSpeedReceiver* ClimbMapController::playerClimb() const {
  return dynamic_cast<IClimbSpeedReceiver*>(playerClimb_.Get());
}

int ClimbMapController::currentIndex() const {
  if (!current_ || !m_mapData) return -1;
  for (std::size_t i = 0; i < m_mapData->m_locations.size(); ++i) {
    if (&m_mapData->m_locations[i] == current_) return static_cast<int>(i);
  }
  return -1;
}

void ClimbMapController::Init(TeleportLocation& location) {
  gameplay::RaceIconPanel* panel = nullptr;
  if (PlayerSkinAssigner* skins = PlayerSkinAssigner::Instance()) panel = skins->m_progressBar.Get();
  const frame::SO_ShopData* skinList = nullptr;
  if (IdleProgressManager* progress = IdleProgressManager::Instance()) skinList = progress->m_skinData;
  // Made before LoadLocation, whose ResetBots calls Randomize on it; panel and skinList may both
  // be null here.
  m_botSkin = std::make_unique<BotSkinRandomizer>(panel, skinList);
  m_botSkin->FindBots(gameObject().runtime());
  if (BotPetAssigner* pets = m_petSetter.Get()) pets->Init();
  LoadLocation(location);
}

void ClimbMapController::SwitchTo(TeleportLocation& location) {
  // Choosing the loaded map again does nothing, so it neither moves the player nor resets the
  // bots.
  if (current_ == &location) return;
  if (current_) {
    if (engine::GameObject* root = current_->root.Get()) root->SetActive(false);
  }
  LoadLocation(location);
}

void ClimbMapController::LoadLocation(TeleportLocation& location) {
  // 1. The map's root.
  if (engine::GameObject* root = location.root.Get()) root->SetActive(true);
  current_ = &location;
  frame::GameTrace::WriteFormat("climb_map", "{} {}", currentIndex(), location.m_locationName);
  const std::string map = MapContext(location);
  MapLayout* layout = location.m_posHolder.Get();
  // Without a layout the stands also keep their old ids, but the cup, multipliers, player, bots
  // and resets below still go ahead.
  if (!layout) engine::Log::Error(map, "no layout: the zones stay where they are");

  // 2. The cup and the multipliers (the cup keeps its state).
  if (ClimbCup* cup = m_cup.Get()) {
    // A map without a cup position leaves the cup where it was but still sets its multiplier.
    if (location.m_cupPos) cup->transform().SetPosition(location.m_cupPos->position());
    cup->SetCupMultiplier(location.m_cupMultiplier);
  }
  if (HeightMoneyController* wallet = m_moneyController.Get()) {
    wallet->m_mapMultiplier = location.m_moneyMultiplier;
  }
  // 3. The player.
  ResetPlayer();
  // 4. Eggs.
  if (EggZoneManager* eggs = m_eggManager.Get()) {
    eggs->SetEggsData(location.m_eggsData);
    if (layout) PlaceAtPoints(map, eggs->m_eggs, layout->m_eggPos);
  }
  // 5. Pets.
  if (PetZoneManager* pets = m_petManager.Get(); pets && layout) {
    PlaceAtPoints(map, pets->m_petZones, layout->m_petPos);
    pets->AssignPets(IdsReached(map, "AssignPets", pets->m_petZones.size(), layout->m_petIds));
  }
  // 6. Bots.
  ResetBots();
  // 7. Wings.
  if (layout) PlaceWings(location, *layout);
  // 8. Skins.
  if (SkinZoneManager* skins = m_skinManager.Get(); skins && layout) {
    PlaceAtPoints(map, skins->m_skinZones, layout->m_skinPos);
    skins->AssignSkins(IdsReached(map, "AssignSkins", skins->m_skinZones.size(), layout->m_skinIds));
  }
  // 9. The punch wall's walls, when its wall manager is in the scene.
  if (gameplay::PunchWallWalls* walls = gameplay::PunchWallHook::WallManager()) {
    gameplay::PunchWallHook::SetWallMultiplier(location.m_climbMultiplier);
    walls->ApplyWallMultiplier();
  }
  // 10. Everything that resets with a map.
  for (const engine::Ref<engine::Component>& c : m_resetables) {
    // A component destroyed since Awake gives null here and is passed over.
    if (auto* r = dynamic_cast<IResettable*>(c.Get())) r->ResetInit();
  }
}

void ClimbMapController::PlaceWings(const TeleportLocation& location, const MapLayout& layout) {
  WingZoneManager* wings = m_wingsManager.Get();
  if (!wings) return;
  const std::string map = MapContext(location);
  PlaceAtPoints(map, wings->m_wingZones, layout.m_wingPos);
  // AssignWings shows the stands it gives a wing and hides the rest.
  wings->AssignWings(IdsReached(map, "AssignWings", wings->m_wingZones.size(), layout.m_wingsIds));
}

void ClimbMapController::ResetPlayer() {
  if (engine::CharacterMotor* motor = m_player.Get()) {
    // With no reset marker the player stays in place and is only turned.
    const engine::Vec3 at = m_playerResetPos ? m_playerResetPos->position() : motor->transform().position();
    motor->SetPositionAndRotation(at, engine::AngleAxis(kStartYaw, engine::Vec3(0.0f, 1.0f, 0.0f)));
  }
  // The camera's orbit gets the same yaw as the player, so the two start out aligned.
  if (engine::VirtualCamera* cam = m_cam.Get()) cam->orbit().horizontalAxis.value = kStartYaw;
  if (IClimbSpeedReceiver* climb = playerClimb()) climb->SetGlobalMultiplier(MapClimbMultiplier());
}

void ClimbMapController::ResetBots() {
  const SphereMarker* sphere = m_sphereVis.Get();
  const engine::Vec3 centre = sphere ? sphere->transform().position() : engine::Vec3(0.0f);
  // With no sphere each bot gets the same home, (0, kBotHomeHeight, 0).
  const float radius = sphere ? sphere->Radius : 0.0f;
  for (const engine::Ref<gameplay::BaseAICharacter>& ref : m_ais) {
    gameplay::BaseAICharacter* bot = ref.Get();
    if (!bot) continue;
    const engine::Vec3 r = engine::Random::InsideUnitSphere();
    // Only x and z of the draw are used: centre (6, 0), radius 6 and a draw of (0.5, -0.5) give
    // (9, -3).
    bot->SetHomePosition({centre.x + r.x * radius, kBotHomeHeight, centre.z + r.z * radius});
    bot->Restart();
    bot->SetGlobalMultiplier(MapClimbMultiplier());
  }
  if (m_botSkin) m_botSkin->Randomize();
  if (BotPetAssigner* pets = m_petSetter.Get()) pets->AssignRandomPets();
}

void ClimbMapController::SetClimbFactor(float factor) {
  // The factor multiplies the map's own value, not the last result: on a map of 1.5, factors 2 and
  // then 3 give 3 and then 4.5. ResetPlayer sends the plain map value, so a map load drops the
  // factor.
  if (IClimbSpeedReceiver* climb = playerClimb()) climb->SetGlobalMultiplier(MapClimbMultiplier() * factor);
}

}  // namespace idle
