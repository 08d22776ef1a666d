/*
 * Builds the small world the brainrot tests run on: an asset set made in code and a scene with a
 * billboard registry, a brainrot pool and a manager. SetUp makes the assets, MakeScene creates the
 * three objects in a single Build call, and Spawn then takes a view from the pool and sets it up
 * with one of the kinds. MakeScene has to come before Spawn, because the pool pointer is null
 * until then.
 */
#include "tests/brainrot/brainrot_fixture.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace brainrot::testing {

std::shared_ptr<BrainrotAssets> BrainrotFixture::MakeAssets() {
  auto assets = std::make_shared<BrainrotAssets>();
  for (int i = 0; i < kRarityCount; ++i) {
    assets->rarities[static_cast<std::size_t>(i)].m_enum = static_cast<CollectibleRarityEnum>(i);
    assets->rarities[static_cast<std::size_t>(i)].Rarity = "R" + std::to_string(i);
  }
  // Enum values follow the index for the whole array, so a mutation such as Lava has an entry here
  // although mutationPool leaves it out.
  for (int i = 0; i < kMutationCount; ++i) {
    assets->mutations[static_cast<std::size_t>(i)].MutationEnum = static_cast<Brainrot_Mutation>(i);
  }
  auto& gold = assets->mutations[static_cast<std::size_t>(Brainrot_Mutation::Gold)];
  gold.MutiationName = "Gold";
  gold.Color = engine::Color{1.0f, 0.8f, 0.0f, 1.0f};
  gold.Multiplier = 1.5f;
  gold.HasParticle = true;
  gold.ParticlePrefab = "GoldSparkle";
  gold.HasMaterial = true;
  gold.Materials = {"GoldA", "GoldB"};
  auto& diamond = assets->mutations[static_cast<std::size_t>(Brainrot_Mutation::Diamond)];
  diamond.MutiationName = "Diamond";
  diamond.Multiplier = 2.5f;
  diamond.HasParticle = true;
  diamond.ParticlePrefab = "DiamondShine";
  diamond.HasMaterial = true;
  diamond.Materials = {"DiamondA"};
  auto& blood = assets->mutations[static_cast<std::size_t>(Brainrot_Mutation::Blood)];
  blood.MutiationName = "Blood";
  blood.Multiplier = 2.0f;

  // The pool entries hold addresses of mutations that belong to this asset set, so the set has to
  // outlive them.
  auto entry = [&](Brainrot_Mutation m, int weight) {
    return MutationAndChance{&assets->Mutation(m), weight};
  };
  assets->mutationPool.DataList = {entry(Brainrot_Mutation::Default, 50),
                                   entry(Brainrot_Mutation::Gold, 30),
                                   entry(Brainrot_Mutation::Diamond, 20),
                                   entry(Brainrot_Mutation::Blood, 0)};

  auto kind = [&](int id, std::string name, std::int64_t price, std::string effect,
                  std::string material) {
    TsunamiBrainrot_Data k;
    k.Data = Brainrot_BaseData(std::move(name), price,
                               &assets->Rarity(CollectibleRarityEnum::EPIC), "Icon");
    k.Data.Id = id;
    // HasParticle is worked out before the move on the next line, which may leave effect empty.
    // "Aura" gives true, "" gives false.
    k.Data.HasParticle = !effect.empty();
    k.Data.m_particle = std::move(effect);
    k.m_mesh = "Capsule";
    k.m_mats = {std::move(material), "Eyes"};
    return k;
  };
  assets->kinds.DataList = {kind(0, "Plain", 100, "", "SkinA"),
                            kind(1, "Sparkly", 1000, "Aura", "SkinB"),
                            kind(2, "Twin", 100, "Aura", "Unlisted")};
  return assets;
}

void BrainrotFixture::SetUp() {
  UiFrameFixture::SetUp();
  assets_ = MakeAssets();
}

void BrainrotFixture::MakeScene(FixtureOptions options) {
  Build([&] {
    registry_ = &Create("Billboards").AddComponent<gameplay::BillboardRegistry>();
    pool_ = &Create("Pool").AddComponentWith<Brainrot_Pool>(
        [&](Brainrot_Pool& p) { p.countInit = options.poolCount; });
    manager_ = &Create("Manager").AddComponentWith<BrainrotManager>([&](BrainrotManager& m) {
      // The assets and the material list are set first, so options.configure can still replace
      // them.
      m.UseAssets(assets_);
      m.m_baseMaterialList = {"SkinA", "SkinB"};
      if (options.configure) options.configure(m);
    });
  });
  manager_->InitMutations();
}

Brainrot& BrainrotFixture::Spawn(int kind, int level) {
  BrainrotMeshView* view = pool_->Take();
  // kind is used directly as an index into DataList, so it must be 0 to 2.
  view->Setup(assets_->kinds.DataList[static_cast<std::size_t>(kind)], level);
  return *view->brainrot();
}

std::string BrainrotFixture::FirstMaterial(const Brainrot& b) const {
  return b.m_meshComponent ? b.m_meshComponent->FirstMaterialName() : std::string();
}

}  // namespace brainrot::testing
