/*
 * Registers one scene under a fixed name and build index, and hands over the builder that fills
 * it. The builder runs apart from registration: it makes the level object, loads the tuning asset
 * and puts the title on a canvas.
 */
#include "tests/app/throwaway_game/throwaway_game.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"
#include "frame/popup/ui_build.h"

namespace throwaway {
namespace {

struct Tuning {
  std::string title = "Throwaway";
};

void from_json(const nlohmann::json& j, Tuning& t) {
  engine::ReadField(j, "title", t.title);
}

void BuildScene(engine::Scene& scene) {
  scene.CreateGameObject("ThrowawayLevel");
  // A missing or bad tuning file is logged by the loader; the title stays.
  const Tuning* loaded = engine::DataAssets::Load<Tuning>(kTuningAsset);
  // A null result falls back to a default Tuning, so the label is still created and reads
  // "Throwaway".
  const Tuning tuning = loaded ? *loaded : Tuning{};
  engine::Canvas& canvas = frame::UiBuild::Canvas("ThrowawayCanvas", nullptr, 20);
  frame::UiBuild::Label("Title", canvas.transform(), frame::UiBuild::kTop, {0, -120}, {600, 100},
                        tuning.title, 48);
}

}  // namespace

void RegisterScenes() {
  engine::SceneRegistry::Register(std::string(kSceneName), kBuildIndex, &BuildScene);
}

}  // namespace throwaway
