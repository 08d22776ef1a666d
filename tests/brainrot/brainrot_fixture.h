#pragma once
// Fixture of the brainrot tests: empty preferences, a billboard registry, a
// brainrot pool and a brainrot manager over a small set of assets built in
// code, and a random source that gives scripted integers.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_assets.h"
#include "engine/core/random.h"
#include "gameplay/indicators/billboard_registry.h"
#include "tests/frame/popup_test_support.h"

namespace brainrot::testing {

// Scripted draws: Expect(value, min, maxExclusive) queues the source value
// that makes the next Random::Range(min, maxExclusive) return value.
class ScriptedRandom : public engine::RandomSource {
 public:
  ScriptedRandom() { engine::Random::SetSource(this); }
  ~ScriptedRandom() override { engine::Random::ResetSource(); }

  void Expect(int value, int min, int maxExclusive) {
    const auto range = static_cast<std::uint64_t>(maxExclusive - min);
    const auto k = static_cast<std::uint64_t>(value - min);
    values_.push_back(static_cast<std::uint32_t>(((k << 32) + range - 1) / range));
  }
  std::uint32_t NextU32() override {
    ++draws;
    if (values_.empty()) return 0;
    const std::uint32_t v = values_.front();
    values_.pop_front();
    return v;
  }
  int draws = 0;

 private:
  std::deque<std::uint32_t> values_;
};

struct FixtureOptions {
  int poolCount = 80;
  // Runs on the manager before it awakes (bases, wallet, particles).
  std::function<void(BrainrotManager&)> configure;
};

class BrainrotFixture : public frame::testing::UiFrameFixture {
 protected:
  // Kinds: 0 "Plain" (base 100, material "SkinA"), 1 "Sparkly" (base 1000,
  // effect "Aura", material "SkinB"), 2 "Twin" (effect "Aura" too, material
  // "Unlisted"). Mutations: Default 1, Gold 1.5 (effect, materials GoldA and
  // GoldB for SkinA and SkinB), Diamond 2.5 (effect, one material only),
  // Blood 2 (no material). The pool holds Default 50, Gold 30, Diamond 20,
  // Blood 0 and the base-material list is SkinA, SkinB.
  static std::shared_ptr<BrainrotAssets> MakeAssets();

  void SetUp() override;
  void MakeScene(FixtureOptions options = {});

  // A brainrot of kind k at the level, taken from the pool and set up.
  Brainrot& Spawn(int kind, int level = 0);
  std::string FirstMaterial(const Brainrot& b) const;

  std::shared_ptr<BrainrotAssets> assets_;
  gameplay::BillboardRegistry* registry_ = nullptr;
  Brainrot_Pool* pool_ = nullptr;
  BrainrotManager* manager_ = nullptr;
};

}  // namespace brainrot::testing
