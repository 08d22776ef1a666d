/*
 * Builds the run by passing one G67_SceneBuild through the parts, each of which leaves pointers
 * there for later ones. The order is therefore fixed: map, managers and hazards, player, bots,
 * then the HUD and screens. The checkpoint object stays inactive until all of these are in place.
 */
#include "games/g67/scene/g67_scene.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/render/material_library.h"
#include "engine/render/particle_system.h"
#include "frame/effects/particle_manager.h"
#include "frame/util/routine_host.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_scene_music.h"
#include "games/g67/g67_tutorial_state.h"
#include "games/g67/scene/g67_scene_build.h"
#include "template/shield/shield_component.h"

namespace g67 {

namespace {

// The colours of the skin list's materials, which the bots wear.
struct SkinColor {
  const char* material;
  engine::Color color;
};
constexpr SkinColor kSkinColors[] = {
    {"SkinBlack", {0.1f, 0.1f, 0.12f, 1.0f}},  {"SkinBlue", {0.2f, 0.35f, 0.95f, 1.0f}},
    {"SkinBrown", {0.5f, 0.32f, 0.18f, 1.0f}}, {"SkinGold", {1.0f, 0.8f, 0.15f, 1.0f}},
    {"SkinGreen", {0.2f, 0.8f, 0.3f, 1.0f}},   {"SkinOrange", {1.0f, 0.55f, 0.1f, 1.0f}},
    {"SkinRed", {0.9f, 0.15f, 0.15f, 1.0f}},   {"SkinSilver", {0.75f, 0.75f, 0.8f, 1.0f}},
    {"SkinSteel", {0.45f, 0.5f, 0.55f, 1.0f}}, {"SkinWhite", {0.97f, 0.97f, 0.97f, 1.0f}},
};

}  // namespace

void scene::BuildRun(engine::Scene& scene, const std::function<void(scene::G67_SceneBuild&)>& hooks) {
  engine::Runtime& runtime = scene.runtime();
  auto& materials = runtime.Service<engine::MaterialLibrary>();
  // Done before any bot exists. G67_BotLook fetches its material from this same library by name,
  // so the names here have to match those in the skin list.
  for (const SkinColor& s : kSkinColors) materials.Get(s.material)->SetColor(s.color);
  const G67_LevelData& level = G67_LoadLevel();
  scene::G67_SceneBuild build{runtime, level};
  // May be null when the list cannot be loaded; the bots' ApplySkin then does nothing.
  build.skins = engine::DataAssets::Load<frame::SO_ShopData>(level.skins);
  // The hooks run once level and skins are filled but before the first part, so they can read
  // both. The build object is local to this function, so a hook must not keep a reference to it.
  if (hooks) hooks(build);

  scene::BuildMap(build);
  runtime.Build([&] {
    // An existing host is reused, so a second one is not added.
    if (!frame::RoutineHost::Instance()) runtime.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
    engine::GameObject& particles = runtime.CreateGameObject("Particles");
    auto& confetti = runtime.CreateGameObject("Confetti", &particles.transform()).AddComponent<engine::ParticleSystem>();
    particles.AddComponentWith<frame::ParticleManager>(
        [&](frame::ParticleManager& p) { p.m_confetti = engine::Ref<engine::ParticleSystem>(&confetti); });
    runtime.CreateGameObject("Shield").AddComponent<tmpl::ShieldComponent>();
    runtime.CreateGameObject("TutorialState").AddComponentWith<G67_TutorialState>(
        [&](G67_TutorialState& s) { s.stepTutorData = level.steps; });
    runtime.CreateGameObject("Music").AddComponentWith<G67_SceneMusic>(
        [](G67_SceneMusic& m) { m.m_music = engine::MakeAudioClip("music_67", 90.0f); });
    if (build.buildHazards) {
      build.buildHazards(build);
    } else {
      scene::BuildEnemies(build);
    }
  });
  // Comes before the checkpoint manager and the bots, as both take pointers from build.player.
  scene::BuildPlayer(build);

  // The checkpoint manager awakes once the bots are listed.
  build.checkpointObject = &runtime.CreateGameObject("Checkpoints");
  // Switched off before the manager is added, so that BuildBots can still append to m_bots.
  build.checkpointObject->SetActive(false);
  build.checkpointManager = &build.checkpointObject->AddComponentWith<tmpl::Parkour_CheckpointManager>(
      [&](tmpl::Parkour_CheckpointManager& m) {
        for (engine::GameObject* c : build.checkpoints) m.Checkpoints.emplace_back(c);
        m.m_player = engine::Ref<tmpl::CheckpointParticipant>(build.player.participant);
      });
  scene::BuildBots(build);
  runtime.Build([&] {
    scene::BuildHud(build);
    scene::BuildProgress(build);
    scene::BuildScreens(build);
    scene::BuildExtras(build);
    if (build.buildOwn) build.buildOwn(build);
  });
  runtime.Build([&] { build.checkpointObject->SetActive(true); });
  // The player's map handler (which respawns everybody) runs after the
  // bots' handlers have picked their checkpoints.
  if (build.heal) {
    build.heal->SetEnabled(false);
    build.heal->SetEnabled(true);
  }
}

void RegisterScenes() {
  // A lambda is needed because the default for hooks does not carry over to a function pointer.
  // With no hooks set, BuildRun takes the 67 run's own parts.
  engine::SceneRegistry::Register(std::string(kG67SceneName), kG67BuildIndex,
                                  [](engine::Scene& scene) { scene::BuildRun(scene); });
}

}  // namespace g67
