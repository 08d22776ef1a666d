// The enemy kinds of the level as inactive templates (a coloured capsule
// with its name over it, a trigger tagged "Enemy" on a kinematic body), the
// pool over them, turned to walk the lane toward its lobby, and the wave
// manager.

#include <memory>
#include <string>

#include "engine/physics/rigidbody.h"
#include "games/g67/g67_enemy.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/g67/g67_enemy_pool.h"
#include "games/g67/g67_enemy_type.h"
#include "games/g67/scene/g67_scene_build.h"

namespace g67::scene {

void BuildEnemies(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& templates = runtime.CreateGameObject("EnemyTemplates");
  templates.SetActive(false);
  std::vector<G67_Enemy*> made;
  for (const G67_EnemyKind& kind : build.level.enemies) {
    const std::optional<G67_EnemyType> type = EnemyTypeFromName(kind.type);
    if (!type) continue;
    engine::GameObject& go = runtime.CreateGameObject("Enemy" + kind.type, &templates.transform());
    go.SetTag(std::string(kEnemyTag));
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetSize({1.2f, 2.0f, 1.2f});
      c.SetTrigger(true);
    });
    go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
    engine::GameObject& body = runtime.CreateGameObject("Body", &go.transform());
    body.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Paint(runtime, body, engine::PrimitiveType::Capsule, kind.color);
    engine::WorldText& name = Label(runtime, "Lv." + std::to_string(kind.level) + " " + kind.name, {0.0f, 1.6f, 0.0f},
                                    engine::Color{1.0f, 0.4f, 0.4f, 1.0f}, &go.transform());
    // The pool is turned round; the name is turned back to read from the lobby's side.
    name.transform().SetLocalRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
    auto data = std::make_shared<G67_EnemyData>();
    data->_name = kind.name;
    data->_level = kind.level;
    data->_speed = kind.speed;
    data->_damage = kind.damage;
    data->_type = *type;
    made.push_back(&go.AddComponentWith<G67_Enemy>([&](G67_Enemy& e) { e._data = data; }));
  }
  engine::GameObject& poolObject = runtime.CreateGameObject("EnemyPool");
  if (!build.spawnPoints.empty()) poolObject.transform().SetPosition(build.spawnPoints.front()->transform().position());
  // Enemies walk their pool's +z: turned round, from the goal toward the lobby.
  poolObject.transform().SetRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  build.pool = &poolObject.AddComponentWith<G67_EnemyPool>([&](G67_EnemyPool& p) {
    for (G67_Enemy* e : made) p._listEnemy.emplace_back(e);
  });
  runtime.CreateGameObject("Enemies").AddComponent<G67_EnemyManager>();
}

}  // namespace g67::scene
