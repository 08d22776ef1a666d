#pragma once
// Shows one climb map at a time and re-applies all that depends on it.
// LoadLocation, in this order: the map's root shown (it becomes current);
// the cup moved to the map's cup point with the map's cup multiplier, the
// height wallet's map multiplier; ResetPlayer; the eggs (data, then the
// stands to the egg points); the pet stands to their points, then their
// pets; ResetBots; the wing stands to their points, then their wings; the
// skin stands to their points, then their skins; the punch wall's walls
// (when its wall manager is in the scene) rescaled by the map's climb
// multiplier; ResetInit on every IResettable found under the wing
// manager's parent (inactive ones included).
//
// The layout's point lists must reach every stand and its id lists may
// offer at most one id per stand: a list that does not fit writes one
// error line naming the map, and the stands go only as far as both lists
// reach (the others stay where they are, or are hidden).
//
// Trace: "game climb_map <index> <name>" at every load.

#include <memory>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/motor/character_motor.h"
#include "gameplay/bots/base_ai_character.h"
#include "idle/climb/climb_cup.h"
#include "idle/climb/map_data.h"
#include "idle/economy/height_money_controller.h"
#include "idle/looks/bot_pet_assigner.h"
#include "idle/looks/bot_skin_randomizer.h"
#include "idle/states/climb_speed_receiver.h"
#include "idle/unlock/pet_zone_manager.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/unlock/wing_zone_manager.h"
#include "idle/zones/egg_zone_manager.h"
#include "idle/zones/sphere_marker.h"

namespace idle {

class ClimbMapController : public engine::Component {
 public:
  static constexpr float kStartYaw = -90.0f;  // degrees, player and camera
  static constexpr float kBotHomeHeight = 0.1f;

  engine::Ref<engine::CharacterMotor> m_player;
  std::vector<engine::Ref<gameplay::BaseAICharacter>> m_ais;  // found when created
  engine::Ref<SphereMarker> m_sphereVis;
  engine::Transform* m_playerResetPos = nullptr;
  MapData_SO* m_mapData = nullptr;
  engine::Ref<EggZoneManager> m_eggManager;
  engine::Ref<WingZoneManager> m_wingsManager;
  engine::Ref<PetZoneManager> m_petManager;
  engine::Ref<SkinZoneManager> m_skinManager;
  engine::Ref<ClimbCup> m_cup;
  engine::Ref<HeightMoneyController> m_moneyController;
  engine::Ref<BotPetAssigner> m_petSetter;
  engine::Ref<engine::VirtualCamera> m_cam;
  // Every IResettable under the wing manager's parent (found when created).
  std::vector<engine::Ref<engine::Component>> m_resetables;

  void Awake() override;

  // Once at the mini-game's start (the teleport popup's Init).
  void Init(TeleportLocation& location);
  // Nothing when the location is already current.
  void SwitchTo(TeleportLocation& location);
  void LoadLocation(TeleportLocation& location);
  // The player back at the start pose with the map's climb multiplier.
  void ResetPlayer();
  void ResetBots();
  // The player's climb multiplier = the map's x factor.
  void SetClimbFactor(float factor);

  TeleportLocation* current() const { return current_; }
  // The current map's index in m_mapData (-1 without one).
  int currentIndex() const;
  IClimbSpeedReceiver* playerClimb() const;
  BotSkinRandomizer* botSkin() const { return m_botSkin.get(); }

 private:
  float MapClimbMultiplier() const { return current_ ? current_->m_climbMultiplier : 1.0f; }
  void PlaceWings(const TeleportLocation& location, const MapLayout& layout);

  TeleportLocation* current_ = nullptr;
  engine::Ref<engine::Component> playerClimb_;
  std::unique_ptr<BotSkinRandomizer> m_botSkin;
};

}  // namespace idle
