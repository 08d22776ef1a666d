/*
 * Builds the test yard when the scene is loaded. BuildScene reads the layout, lays the ground and
 * spawns the player, then makes the HUD, wallet, both bases, pool and manager in one Build call;
 * the carry world follows, and a last Build adds YardRows, whose Awake initialises the bases and
 * spawns the brainrots. The order matters because later steps are given pointers to what earlier
 * ones made. The layout's spacings and row length feed the ground, the places and the rows alike,
 * which keeps them aligned when the data changes.
 */
#include "brainrot/yard/brainrot_test_yard_scene.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/entity/billboard_registrant.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_assets.h"
#include "brainrot/yard/base_builder.h"
#include "brainrot/yard/yard_looks.h"
#include "brainrot/yard/yard_carry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/currency_save_binder.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_view.h"
#include "frame/popup/ui_build.h"
#include "frame/util/routine_host.h"
#include "gameplay/indicators/interact_buttons_setup.h"
#include "frame/trace/game_trace.h"
#include "gameplay/indicators/billboard_registry.h"
#include "template/course/course_camera.h"
#include "template/course/course_controls.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"

namespace brainrot {

// Each read is given the matching member of a default-constructed layout as its fallback, so the
// defaults are written once, in the struct's initialisers.
void from_json(const nlohmann::json& j, BrainrotTestYardLayout& layout) {
  const BrainrotTestYardLayout defaults;
  engine::ReadOptional(j, "kinds", layout.kinds, defaults.kinds);
  engine::ReadOptional(j, "mutationPool", layout.mutationPool, defaults.mutationPool);
  engine::ReadOptional(j, "baseMaterials", layout.baseMaterials, defaults.baseMaterials);
  engine::ReadOptional(j, "materials", layout.materials, defaults.materials);
  engine::ReadOptional(j, "columnSpacing", layout.columnSpacing, defaults.columnSpacing);
  engine::ReadOptional(j, "rowSpacing", layout.rowSpacing, defaults.rowSpacing);
  engine::ReadOptional(j, "perRow", layout.perRow, defaults.perRow);
  engine::ReadOptional(j, "mutations", layout.mutations, defaults.mutations);
  engine::ReadOptional(j, "levels", layout.levels, defaults.levels);
}

namespace {

// The cube is scaled to size around center, so a center at y = -0.5 with a height of 1 puts the
// walking surface at y = 0, the level on which the rows and bases stand.
void BuildGround(engine::Runtime& runtime, const engine::Vec3& center, const engine::Vec3& size) {
  engine::GameObject& go = runtime.CreateGameObject("Ground");
  go.transform().SetPosition(center);
  go.transform().SetLocalScale(size);
  go.AddComponent<engine::BoxCollider>();
  auto material = engine::Material::Create("YardGround");
  material->SetColor(engine::Color{0.35f, 0.55f, 0.35f, 1.0f});
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
}

// The multiplier line under a bot base's name.
engine::WorldText& AddWorldLabel(engine::Runtime& runtime, engine::Transform& parent) {
  engine::GameObject& go = runtime.CreateGameObject("Multiplier", &parent);
  go.transform().SetLocalPosition(engine::Vec3(0.0f, -0.6f, 0.0f));
  go.transform().SetLocalRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& label = go.AddComponent<engine::WorldText>();
  label.SetColor(engine::Color{1.0f, 0.85f, 0.2f, 1.0f});
  label.SetFontSize(14);
  label.SetCharacterSize(0.2f);
  return label;
}

// Fills the rows once the pool and the manager are awake (they awake in
// creation order, before this).
class YardRows : public engine::Component {
 public:
  BrainrotTestYardLayout layout;
  std::shared_ptr<const BrainrotAssets> assets;
  engine::Ref<BrainrotManager> manager;

  // Initialises mutations and bases before spawning, then lays one row per rarity tier along z,
  // with its brainrots along x. Without a manager or assets it does nothing and writes no trace.
  void Awake() override {
    BrainrotManager* m = manager.Get();
    if (!m || !assets) return;
    engine::Runtime& runtime = gameObject().runtime();
    const std::vector<TsunamiBrainrot_RarityWeight>& tiers = assets->kinds.m_rarityWeights;
    // The same clamp as in BuildScene, so a perRow of 0 or less gives one column here and a ground
    // sized for one column there.
    const int perRow = std::max(1, layout.perRow);
    m->InitMutations();
    m->InitBases();

    int spawned = 0;
    int mutated = 0;
    for (std::size_t row = 0; row < tiers.size(); ++row) {
      const RarityWeight& tier = tiers[row].RarityWeight;
      const float z = static_cast<float>(row) * layout.rowSpacing;
      const CollectibleRarity_SO* rarity = tier.m_rarity;
      // The label stands one column left of column 0; a tier without a rarity asset is named by
      // its row number and drawn in white.
      AddBillboardLabel(runtime, rarity ? rarity->Rarity : fmt::format("Tier {}", row),
                        engine::Vec3(-layout.columnSpacing, 1.2f, z),
                        rarity ? rarity->m_rarityColor : engine::Color::White(), 14);
      const int count = std::min(perRow, static_cast<int>(tier.m_ids.size()));
      for (int column = 0; column < count; ++column) {
        const auto c = static_cast<std::size_t>(column);
        // m_ids holds positions in DataList, so reordering that list changes which kinds a tier
        // shows.
        const TsunamiBrainrot_Data& kind =
            assets->kinds.DataList[static_cast<std::size_t>(tier.m_ids[c])];
        // Columns cycle through the list: with two entries, columns 0, 1 and 2 take entries 0, 1
        // and 0. The conditional yields a temporary string either way, and binding it to a const
        // reference keeps it alive for this pass of the loop.
        const std::string& mutationName =
            layout.mutations.empty() ? std::string("Default")
                                     : layout.mutations[c % layout.mutations.size()];
        // A name that doesn't parse counts as Default, so the brainrot still appears.
        const Brainrot_Mutation mutation =
            frame::ParseMutation(mutationName).value_or(Brainrot_Mutation::Default);
        const int level = layout.levels.empty() ? 0 : layout.levels[c % layout.levels.size()];
        BrainrotGear* gear =
            m->SpawnBrainrot(kind, mutation, level, Brainrot_EventAdminType::None);
        // A failed spawn is skipped and not counted. Positions come from the column number, so it
        // leaves a gap and the others keep their places.
        if (!gear) continue;
        gear->SetInteractable(true);
        gear->transform().SetPosition(
            engine::Vec3(static_cast<float>(column) * layout.columnSpacing, 0.0f, z));
        gear->transform().SetRotation(
            engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
        ++spawned;
        if (mutation != Brainrot_Mutation::Default) ++mutated;
      }
    }
    frame::GameTrace::WriteFormat("brainrot_yard", "tiers={} brainrots={} mutated={}",
                                  tiers.size(), spawned, mutated);
    const Brainrot_BaseManager* player = m->m_playerBase.Get();
    int botFilled = 0;
    // BuildScene puts just the bot base in m_allBases, so this sum leaves out the player's slots,
    // which are read from m_playerBase.
    for (const auto& base : m->m_allBases) {
      if (base) botFilled += static_cast<int>(base->m_activeSlots.size());
    }
    frame::GameTrace::WriteFormat("brainrot_bases", "player_slots={} player_filled={} bot_filled={}",
                                  player ? player->m_currentSlots : 0,
                                  player ? player->m_activeSlots.size() : 0, botFilled);
  }
};

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  // When no layout is loaded the built-in defaults take over. The reference may then point at
  // fallback, which therefore has to live until the end of the function.
  const BrainrotTestYardLayout* loaded =
      engine::DataAssets::Load<BrainrotTestYardLayout>(kBrainrotTestYardFile);
  const BrainrotTestYardLayout fallback;
  const BrainrotTestYardLayout& layout = loaded ? *loaded : fallback;
  RegisterColourMaterials(runtime, layout.materials, kBrainrotTestYardFile);
  const std::shared_ptr<const BrainrotAssets> assets =
      LoadBrainrotAssets(layout.kinds, layout.mutationPool);
  const std::vector<TsunamiBrainrot_RarityWeight>& tiers = assets->kinds.m_rarityWeights;

  const int perRow = std::max(1, layout.perRow);
  // Sized for two extra columns and rows. Taking 1.5 spacings off the half size puts the ground's
  // middle under the middle of the rows: three columns 3.0 apart give a width of 15 and a centre x
  // of 7.5 - 4.5 = 3.0, the middle column.
  const float width = layout.columnSpacing * static_cast<float>(perRow + 2);
  const float depth = layout.rowSpacing * static_cast<float>(tiers.size() + 2);
  BuildGround(runtime, engine::Vec3(width * 0.5f - layout.columnSpacing * 1.5f, -0.5f,
                                    depth * 0.5f - layout.rowSpacing * 1.5f),
              engine::Vec3(width + 8.0f, 1.0f, depth + 8.0f));

  engine::GameObject& mainCamera = tmpl::BuildCourseMainCamera(runtime);
  // The bases: the player's three floors with plates left of the rows, a
  // bot base right of them, each on its own ground.
  const engine::Vec3 playerAt(-layout.columnSpacing * 1.5f - 20.0f, 0.0f, 0.0f);
  const engine::Vec3 botAt(width + 2.0f, 0.0f, 0.0f);
  const engine::Vec3 start(-layout.columnSpacing * 1.5f, 0.1f, -layout.rowSpacing);
  YardCarryPlaces places;
  places.playerStart = start;
  // The receive zone across the front of the player's base.
  places.receiveZone = playerAt + engine::Vec3(5.0f, 1.0f, -4.5f);
  places.bots = {engine::Vec3(-layout.columnSpacing * 1.5f - 3.0f, 0.1f, 6.0f),
                 engine::Vec3(-layout.columnSpacing * 1.5f - 3.0f, 0.1f, 12.0f)};
  // start is 0.1 up and the box is 1 high, so adding 0.4 centres it at 0.5 and rests it on the
  // ground.
  places.killBox = start + engine::Vec3(2.5f, 0.4f, -4.0f);
  YardCarry carry = BuildYardPlayer(runtime, places, &mainCamera);
  const tmpl::TemplateCharacter& player = carry.player;
  tmpl::BuildCourseFollowCamera(runtime, *player.object);
  // The player's ground reaches the rows' ground, so the player walks home.
  BuildGround(runtime, playerAt + engine::Vec3(6.0f, -0.5f, 1.5f), engine::Vec3(20.0f, 1.0f, 16.0f));
  // With three columns 3.0 apart, the bot base stands at x = 17 and this ground begins at 13,
  // while the rows' ground ends at 14.5, so they overlap. They go on meeting up to a columnSpacing
  // of 4; beyond that a gap opens.
  BuildGround(runtime, botAt + engine::Vec3(5.0f, -0.5f, 2.0f), engine::Vec3(18.0f, 1.0f, 14.0f));

  // Set inside the Build callback and used after it, so both are declared out here.
  BrainrotManager* manager = nullptr;
  engine::Canvas* hud = nullptr;
  runtime.Build([&] {
    tmpl::BuildCourseControls(runtime, *player.playerBrain);
    if (!frame::RoutineHost::Instance()) {
      runtime.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
    }
    runtime.CreateGameObject("Billboards").AddComponent<gameplay::BillboardRegistry>();

    // The coin counter and the interact button over the HUD.
    hud = &frame::UiBuild::Canvas("YardHud", nullptr, 4);
    engine::Text& coins = frame::UiBuild::Label("Coins", hud->transform(), frame::UiBuild::kTop,
                                                {0.0f, -70.0f}, {420.0f, 80.0f}, "0", 48.0f);
    engine::GameObject& walletObject = runtime.CreateGameObject("Wallet");
    // The wallet is wired as a chain: label to view, view to controller, controller to save
    // binder. Each is given a pointer to the one before, which fixes the order.
    auto& view = walletObject.AddComponentWith<frame::MoneyView>(
        [&](frame::MoneyView& v) { v.m_totalCoinTxt = &coins; });
    auto& wallet = walletObject.AddComponentWith<frame::PlainMoneyController>(
        [&](frame::PlainMoneyController& w) {
          w.m_view = &view;
          w.m_currencyName = "Coin";
        });
    walletObject.AddComponentWith<frame::CurrencySaveBinder>(
        [&](frame::CurrencySaveBinder& b) { b.m_coinMoney = &wallet; });
    gameplay::AddInteractButtons(runtime, hud, *player.object);

    BaseBuildOptions playerOptions;
    playerOptions.name = "PlayerBase";
    playerOptions.position = playerAt;
    playerOptions.slots = kYardPlayerSlots;
    playerOptions.playerBase = true;
    Brainrot_BaseManager& playerBase = BuildBase(runtime, playerOptions);
    BaseBuildOptions botOptions;
    botOptions.name = "BotBase";
    botOptions.position = botAt;
    botOptions.slots = kYardBotSlots;
    botOptions.floorColor = engine::Color{0.6f, 0.4f, 0.4f, 1.0f};
    // Takes effect because playerBase stays false: a slot with a plate gets no steal button.
    botOptions.stealable = true;
    Brainrot_BaseManager& botBase = BuildBase(runtime, botOptions);
    engine::GameObject& botLabel = runtime.CreateGameObject("BotBaseName");
    botLabel.transform().SetPosition(botAt + engine::Vec3(5.0f, 3.5f, -2.0f));
    botLabel.AddComponent<BillboardRegistrant>();
    engine::GameObject& botText = runtime.CreateGameObject("Text", &botLabel.transform());
    // The half turn sits on the text child, so the parent with the BillboardRegistrant keeps its
    // own rotation.
    botText.transform().SetLocalRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
    auto& botName = botText.AddComponent<engine::WorldText>();
    botName.SetFontSize(16);
    botName.SetCharacterSize(0.2f);
    engine::WorldText* botMultiplier = &AddWorldLabel(runtime, botLabel.transform());
    botBase.m_multiplierText = botMultiplier;

    auto particle = [&](const char* name) {
      return &runtime.CreateGameObject(name).AddComponent<engine::ParticleSystem>();
    };
    engine::ParticleSystem* plate = particle("PlateParticle");
    engine::ParticleSystem* upgrade = particle("UpgradeParticle");

    // The pool is created before the manager because components awake in creation order.
    runtime.CreateGameObject("BrainrotPool").AddComponent<Brainrot_Pool>();
    manager = &runtime.CreateGameObject("BrainrotManager")
                   .AddComponentWith<BrainrotManager>([&](BrainrotManager& m) {
                     m.UseAssets(assets);
                     m.m_baseMaterialList = layout.baseMaterials;
                     m.m_playerBase = &playerBase;
                     m.m_allBases = {engine::Ref<Brainrot_BaseManager>(&botBase)};
                     m.m_cashMoney = &wallet;
                     m.m_plateParticle = plate;
                     m.m_upgradeParticle = upgrade;
                     m.m_botBases = {engine::Ref<engine::WorldText>(&botName)};
                   });
  });
  // Both refs were set in the Build above and are used without a check, so the bot base has to
  // stay the first entry of m_allBases.
  BuildYardCarryWorld(runtime, carry, places, *manager->m_playerBase.Get(), *manager->m_allBases[0].Get(),
                      *hud);
  // A separate Build after the carry world: YardRows::Awake runs InitBases and spawns at once, so
  // the carriers, receive zone and user list exist before the rows fill.
  runtime.Build([&] {
    runtime.CreateGameObject("Yard").AddComponentWith<YardRows>([&](YardRows& rows) {
      // Copied, because the reference may point at a local of BuildScene that is gone when the
      // function returns. The shared pointer below keeps the assets alive as long as the component
      // holds it.
      rows.layout = layout;
      rows.assets = assets;
      rows.manager = manager;
    });
  });
  AddBillboardLabel(runtime, "Your base: walk over a green plate to collect",
                    playerAt + engine::Vec3(5.0f, 3.5f, -2.5f), engine::Color{0.4f, 1.0f, 0.5f, 1.0f}, 14);
  AddBillboardLabel(runtime, "Brainrot test yard: WASD to walk",
                    engine::Vec3(static_cast<float>(perRow), 3.0f, -3.0f), engine::Color::White(), 16);
}

}  // namespace

// Hands the registry BuildScene itself, so this call reads no layout and creates no objects; it
// has to run before the scene is asked for.
void RegisterBrainrotTestYardScene() {
  engine::SceneRegistry::Register(std::string(kBrainrotTestYardSceneName),
                                  kBrainrotTestYardBuildIndex, BuildScene);
}

}  // namespace brainrot
