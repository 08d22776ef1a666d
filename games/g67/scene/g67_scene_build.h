#pragma once
// What the parts of the 67 scene hand each other while it is built
// (BuildRun in g67_scene.cpp runs them in order). Each part is one file,
// g67_scene_<part>.cpp. A game built on the 67 run (the tsunami run) sets
// the hooks at the end of G67_SceneBuild and runs the same BuildRun.

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/free_look_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "frame/settings/shop_data.h"
#include "games/g67/g67_player_slap.h"
#include "games/g67/g67_save_data.h"
#include "games/g67/level/g67_level_data.h"
#include "template/course/course_controls.h"
#include "template/course/template_bot.h"
#include "template/course/template_character.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace idle {
class SkinZoneManager;
class UnlockSkinPopup;
}

namespace g67 {

class G67_CharacterHeal;
class G67_CharacterSpeed;
class G67_NotifyManager;
class G67_DollarsManager;
class G67_World;
class G67_EnemyPool;
class G67_DollarPickup;
class G67_HideSpot;
class G67_RevicePopup;
class G67_Shield;
class G67_ADsPopup;
class G67_MiniMap;
class G67_ShopDollarUI;
class G67_ShopZone;

namespace scene {

struct G67_SceneBuild {
  engine::Runtime& runtime;
  const G67_LevelData& level;

  // The map: checkpoint objects by index, each map's spawn point, goal,
  // waypoint loop and hide spots, and the pickups of both maps.
  std::vector<engine::GameObject*> checkpoints;
  std::vector<engine::GameObject*> spawnPoints;
  std::vector<engine::GameObject*> routeStarts;
  std::vector<engine::GameObject*> routeEnds;
  std::vector<engine::GameObject*> goals;
  std::vector<std::vector<tmpl::Waypoint*>> waypoints;
  std::vector<G67_HideSpot*> hideSpots;
  std::vector<G67_DollarPickup*> pickups;
  G67_EnemyPool* pool = nullptr;
  std::vector<engine::GameObject*> bots;  // the six bots, for the minimap

  engine::GameObject* mainCamera = nullptr;
  engine::FreeLookCamera* followCamera = nullptr;
  tmpl::TemplateCharacter player;
  G67_PlayerSlap slap;
  G67_CharacterSpeed* speed = nullptr;
  G67_CharacterHeal* heal = nullptr;
  tmpl::GearController* gears = nullptr;
  tmpl::Parkour_CheckpointManager* checkpointManager = nullptr;
  engine::GameObject* checkpointObject = nullptr;
  tmpl::CourseControls controls;

  engine::Transform* hud = nullptr;     // under the controls
  engine::Transform* popups = nullptr;  // over them
  G67_NotifyManager* notify = nullptr;
  G67_RevicePopup* revive = nullptr;
  G67_DollarsManager* wallet = nullptr;
  G67_World* world = nullptr;
  engine::GameObject* shop = nullptr;  // the shop's zone, the guide line's target
  const frame::SO_ShopData* skins = nullptr;  // the bots' and stands' skins
  G67_ShopDollarUI* shopUi = nullptr;
  G67_ShopZone* shopZone = nullptr;
  G67_ADsPopup* gearOffer = nullptr;
  G67_ADsPopup* vipOffer = nullptr;
  G67_MiniMap* minimap = nullptr;
  idle::SkinZoneManager* skinStands = nullptr;
  idle::UnlockSkinPopup* skinPopup = nullptr;

  // Hooks of a game built on the run; unset, the 67 run's own parts.
  // In place of BuildEnemies (inside the Build of the scene's managers):
  // what comes down the lanes.
  std::function<void(G67_SceneBuild&)> buildHazards;
  // In place of each bot's G67_BotHeal (inside the bot's Build): the
  // bot's health, given its blood effect.
  std::function<void(G67_SceneBuild&, const tmpl::TemplateBot&, engine::GameObject& blood)> addBotHealth;
  // What the bots' enemy detector looks for (the enemy tag when empty).
  std::string botThreatTag;
  // The keys the progress is saved under (the 67 keys are fixed texts: a
  // game of its own gives its own).
  G67_SaveKeys saveKeys = kG67SaveKeys;
  // The game's own parts, after the extras and inside the same Build.
  std::function<void(G67_SceneBuild&)> buildOwn;
};

// The whole run built into the scene from data/g67/level.json: the 67
// scene's builder. `hooks`, when given, sets the hooks above before the
// first part runs.
void BuildRun(engine::Scene& scene, const std::function<void(G67_SceneBuild&)>& hooks = {});

// Placeholder art: a box (the object's scale is its size) in a colour of
// its own, with a collider unless none is asked for.
engine::GameObject& Box(engine::Runtime& runtime, const std::string& name, const engine::Vec3& center,
                        const engine::Vec3& size, const engine::Color& color, bool collider = true,
                        engine::Transform* parent = nullptr);
// A cube, sphere or capsule mesh in a colour, without a collider.
engine::MeshRenderer& Paint(engine::Runtime& runtime, engine::GameObject& go, engine::PrimitiveType shape,
                            const engine::Color& color);
// A trigger box on a new object.
engine::GameObject& Trigger(engine::Runtime& runtime, const std::string& name, const engine::Vec3& center,
                            const engine::Vec3& size, engine::Transform* parent = nullptr);
// A world label facing the camera's side of the lanes.
engine::WorldText& Label(engine::Runtime& runtime, const std::string& text, const engine::Vec3& at,
                         const engine::Color& color, engine::Transform* parent = nullptr);

// The gear bar's buttons and its action button (the slap), on the HUD.
tmpl::CubraToolBar& BuildGearBar(G67_SceneBuild& build, engine::GameObject*& actionButton);
G67_Shield& BuildShieldButton(G67_SceneBuild& build);

void BuildMap(G67_SceneBuild& build);
void BuildEnemies(G67_SceneBuild& build);
void BuildPlayer(G67_SceneBuild& build);
void BuildBots(G67_SceneBuild& build);
void BuildHud(G67_SceneBuild& build);
void BuildProgress(G67_SceneBuild& build);
void BuildScreens(G67_SceneBuild& build);
void BuildExtras(G67_SceneBuild& build);

}  // namespace scene
}  // namespace g67
