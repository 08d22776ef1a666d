// The run's scene: the 67 run's builder with the run's hooks. The waves
// come down the lanes in place of the 67 enemy spawner and pool; the player
// takes a wave through TB_ChracterController, each bot through its
// TB_BotHeal (in place of G67_BotHeal), and the bots' enemy detector looks
// for the wave tag, so they hide from waves as the 67 bots hide from
// enemies. TB_CashManager is the scene's dollar wallet (the 67 upgrades
// charge it through the wallet seam), and the progress is saved under the
// run's own twelve keys.

#include "games/tsunami/tsunami_run_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "games/g67/scene/g67_scene_build.h"
#include "games/tsunami/gts_tsunami.h"
#include "games/tsunami/tb_bot_heal.h"
#include "games/tsunami/tb_cash_manager.h"
#include "games/tsunami/tb_chracter_controller.h"
#include "games/tsunami/tb_run_save_keys.h"
#include "games/tsunami/tsunami_run_layout.h"
#include "games/tsunami/tsunami_run_waves.h"

namespace tsunami {

namespace {

using g67::scene::G67_SceneBuild;

void AddBotHealth(G67_SceneBuild& build, const tmpl::TemplateBot& bot, engine::GameObject& blood) {
  bot.character.object->AddComponentWith<TB_BotHeal>([&](TB_BotHeal& h) {
    h._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(build.checkpointManager);
    h._graphic = engine::Ref<engine::GameObject>(bot.character.meshRoot);
    h._bloodPartical = engine::Ref<engine::GameObject>(&blood);
    h._data = engine::Ref<tmpl::CheckpointParticipant>(bot.character.participant);
  });
}

void BuildRunOwn(G67_SceneBuild& build) {
  build.player.object->AddComponentWith<TB_ChracterController>(
      [&](TB_ChracterController& c) { c.m_characterHeal = engine::Ref<g67::G67_CharacterHeal>(build.heal); });
  build.runtime.CreateGameObject("RunWallet").AddComponent<TB_CashManager>();
}

void BuildTsunamiRun(engine::Scene& scene) {
  const TsunamiRunLayout* loaded = engine::DataAssets::Load<TsunamiRunLayout>(kTsunamiRunLayoutFile);
  const TsunamiRunLayout fallback;
  const TsunamiRunLayout& layout = loaded ? *loaded : fallback;
  g67::scene::BuildRun(scene, [&layout](G67_SceneBuild& build) {
    build.buildHazards = [&layout](G67_SceneBuild& b) { BuildRunWaves(b.runtime, layout); };
    build.addBotHealth = &AddBotHealth;
    build.botThreatTag = std::string(kWaveTag);
    build.saveKeys = kTsunamiRunSaveKeys;
    build.buildOwn = &BuildRunOwn;
  });
}

}  // namespace

void RegisterRunScene() {
  engine::SceneRegistry::Register(std::string(kTsunamiRunSceneName), kTsunamiRunBuildIndex, BuildTsunamiRun);
}

}  // namespace tsunami
