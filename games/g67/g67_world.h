#pragma once
// The two lane maps of the 67 game. SelectMap1 / SelectMap2 (the world
// popup's buttons) move the player to the map's start checkpoint (0 or 1),
// the enemy pool (and with it every pooled enemy) to the map's spawn point,
// set the current map and the minimap route (the map's start and end
// points) and raise MapChanged. Map 2 needs two rebirths; before that its
// button only shows the green locked notice. Choosing the current map runs
// the same steps again. The map starts at 1 with every scene and is not
// saved.
//
// While it lives the world is the run frame's map switch (G67_MapSwitch),
// so the player's health respawns at the current map's checkpoint. The
// tsunami games and the bots subscribe to MapChanged through
// AddMapChangedListener / RemoveMapChangedListener (or MapChanged() of the
// map switch, for a ScopedConnection).

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/ui/button.h"
#include "games/g67/g67_map_switch.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace g67 {

class G67_Rebirth;
class G67_EnemyPool;
class G67_NotifyManager;

class G67_World : public engine::SingletonComponent<G67_World>, public G67_MapSwitch {
 public:
  static constexpr std::string_view kMapLockedText = "Rebirth twice to open map 2!";
  static constexpr int kMap2Rebirths = 2;

  static inline engine::Event<> MapChangedEvent;
  static void ResetStatics() { MapChangedEvent.Clear(); }
  static engine::EventHandle AddMapChangedListener(std::function<void()> f) { return MapChangedEvent.Subscribe(std::move(f)); }
  static void RemoveMapChangedListener(engine::EventHandle h) { MapChangedEvent.Unsubscribe(h); }

  // Scene data; the rebirth, pool and notices are taken from their
  // instances before the first frame when not set.
  engine::Ref<G67_Rebirth> _rebirth;
  engine::Ref<G67_EnemyPool> _enemyPool;
  engine::Ref<G67_NotifyManager> _notifyManager;
  // The enemy spawner's place on map 1 (0) and map 2 (1).
  std::vector<engine::Ref<engine::GameObject>> _listPosEnemySpawn;
  engine::Ref<tmpl::Parkour_CheckpointManager> _checkpointManager;
  engine::Ref<engine::Button> _buttonmap1;
  engine::Ref<engine::Button> _buttonmap2;
  // Each map's start (0) and end (1) point, for the minimap.
  std::vector<engine::Ref<engine::GameObject>> map1;
  std::vector<engine::Ref<engine::GameObject>> map2;

  void SelectMap1() { Select(1); }
  // False when map 2 is still locked (or there is no checkpoint manager).
  bool SelectMap2() { return Select(2); }

  int CurrentMap() const override { return _currentMap; }
  engine::Event<>& MapChanged() override { return MapChangedEvent; }
  // The minimap's route of the current map (empty before a map is chosen).
  engine::GameObject* RouteStart() const { return routeStart_.Get(); }
  engine::GameObject* RouteEnd() const { return routeEnd_.Get(); }

  void Start() override;

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  bool Select(int map);

  int _currentMap = 1;
  engine::Ref<engine::GameObject> routeStart_;
  engine::Ref<engine::GameObject> routeEnd_;
  engine::ScopedConnection map1Click_;
  engine::ScopedConnection map2Click_;
};

}  // namespace g67
