// The run's scene: the 67 run's builder with the run's hooks. The waves
// come down the lanes in place of the 67 enemy spawner and pool. The 67
// saved progress stays out: its twelve keys are fixed texts, and sharing
// them would let each game overwrite the other's dollars, cups and upgrades.

#include "games/tsunami/tsunami_run_scene.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "games/g67/scene/g67_scene_build.h"
#include "games/tsunami/tsunami_run_layout.h"
#include "games/tsunami/tsunami_run_waves.h"

namespace tsunami {

namespace {

void BuildTsunamiRun(engine::Scene& scene) {
  const TsunamiRunLayout* loaded = engine::DataAssets::Load<TsunamiRunLayout>(kTsunamiRunLayoutFile);
  const TsunamiRunLayout fallback;
  const TsunamiRunLayout& layout = loaded ? *loaded : fallback;
  g67::scene::BuildRun(scene, [&layout](g67::scene::G67_SceneBuild& build) {
    build.saveProgress = false;
    build.buildHazards = [&layout](g67::scene::G67_SceneBuild& b) { BuildRunWaves(b.runtime, layout); };
  });
}

}  // namespace

void RegisterRunScene() {
  engine::SceneRegistry::Register(std::string(kTsunamiRunSceneName), kTsunamiRunBuildIndex, BuildTsunamiRun);
}

}  // namespace tsunami
