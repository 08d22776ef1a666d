// The tsunami round's busiest frame, built in code: seven rival bots out
// fetching brainrots over eight spawn zones, three waves travelling the
// track, 80 brainrots lying in the world and every base slot filled and
// earning; the whole frame stepped as the hub steps it (1/60 s, a physics
// step every 0.02 s). Each run times the same 240 frames after a 60-frame
// warm-up. Figure to reach on the development machine: the game logic at
// most 0.3 ms per frame on one core; the frame's figure includes the bots'
// motors and the physics (about 0.1 ms for the whole frame at the time of
// writing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_runtime.h"
#include "brainrot/carry/brainrot_receive_zone.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/slap/slappable_registry.h"
#include "brainrot/yard/base_builder.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "frame/economy/money_controller.h"
#include "gameplay/indicators/billboard_registry.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tb_bot_builder.h"
#include "template/character/cubra_state_blackboard.h"

namespace {

using namespace engine;

// Warm-up and timed frames share this step. At 1/60 s per frame the 60 warm-up frames cover 1 s
// and the 240 timed frames 4 s, or about 200 physics steps of 0.02 s. Roughly one timed frame in
// six therefore runs no physics step.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 240;
constexpr int kBots = 7;
constexpr int kZones = 8;
constexpr int kWorldBrainrots = 80;

// Builds the catalogue in memory. The mutation pool and the kinds hold pointers to entries of this
// same object, so it lives behind a shared_ptr and its address must stay fixed; copying it would
// leave the copy pointing into the original.
std::shared_ptr<brainrot::BrainrotAssets> MakeAssets() {
  auto assets = std::make_shared<brainrot::BrainrotAssets>();
  for (int i = 0; i < brainrot::kRarityCount; ++i) {
    // Each entry's enum equals its index, so the kinds below can pick a rarity by plain number.
    assets->rarities[static_cast<std::size_t>(i)].m_enum = static_cast<brainrot::CollectibleRarityEnum>(i);
  }
  for (int i = 0; i < brainrot::kMutationCount; ++i) {
    assets->mutations[static_cast<std::size_t>(i)].MutationEnum = static_cast<brainrot::Brainrot_Mutation>(i);
  }
  // Default is the only entry, so the pool has no other mutation to offer.
  assets->mutationPool.DataList = {
      brainrot::MutationAndChance{&assets->Mutation(brainrot::Brainrot_Mutation::Default), 100}};
  // The bound is inclusive: nine kinds, 0 to 8, priced 100 to 900. Each takes the rarity of the
  // same index, so kRarityCount must be at least 9. The placing code below takes its kinds modulo
  // kZones and so uses 0 to 7.
  for (int order = 0; order <= kZones; ++order) {
    brainrot::TsunamiBrainrot_Data kind;
    kind.Data = brainrot::Brainrot_BaseData("Kind" + std::to_string(order), 100 * (order + 1),
                                            &assets->rarities[static_cast<std::size_t>(order)], "Icon");
    kind.Data.Id = order;
    kind.Data.RarityOrder = order;
    kind.m_mesh = "Capsule";
    assets->kinds.DataList.push_back(kind);
  }
  return assets;
}

// The constructor does all the set-up and the warm-up, so a finished Round is ready to time. The
// raw pointers are non-owning and refer to components living in the base's runtime. Place needs
// both assets and pool, so it may only be called after the first Build.
struct Round : BenchRuntime {
  Round() {
    Runtime& rt = *runtime;
    assets = MakeAssets();
    std::vector<Collider*> zones;
    std::vector<brainrot::Brainrot_BaseManager*> bases;
    GameObject* line = nullptr;
    brainrot::Brainrot_BaseManager* playerBase = nullptr;
    rt.Build([&] {
      GameObject& ground = rt.CreateGameObject("Ground");
      // A box 1 high centred at y = -0.5 puts the walking surface at y = 0. In z it reaches from
      // -50 to 210, under the bases and all the zones.
      ground.transform().SetPosition({0.0f, -0.5f, 80.0f});
      ground.AddComponentWith<BoxCollider>([](BoxCollider& c) { c.SetSize({200.0f, 1.0f, 260.0f}); });
      for (int i = 0; i < kZones; ++i) {
        GameObject& zone = rt.CreateGameObject("Zone" + std::to_string(i));
        // Centres 20 apart with a depth of 20 make the zones touch end to end: zone 0 covers z 20
        // to 40, zone 7 covers 160 to 180.
        zone.transform().SetPosition({0.0f, 1.0f, 30.0f + 20.0f * static_cast<float>(i)});
        zones.push_back(&zone.AddComponentWith<BoxCollider>([](BoxCollider& c) {
          c.SetSize({40.0f, 2.0f, 20.0f});
          c.SetTrigger(true);
        }));
      }
      line = &rt.CreateGameObject("WaitingLine");
      line->transform().SetPosition({0.0f, 0.0f, 12.0f});
      rt.CreateGameObject("Billboards").AddComponent<gameplay::BillboardRegistry>();
      rt.CreateGameObject("Slappables").AddComponent<brainrot::SlappableRegistry>();
      // The three special kinds on a 240-long track at speeds 20, 14 and 10;
      // the launcher's first launch is their triple.
      GameObject& templates = rt.CreateGameObject("WaveTemplates");
      // Switched off before the waves are created beneath it, so the templates take no part in the
      // world themselves.
      templates.SetActive(false);
      std::vector<tsunami::GTS_Tsunami*> made;
      const tsunami::GTS_TsunamiType kinds[] = {tsunami::GTS_TsunamiType::_veryFast, tsunami::GTS_TsunamiType::_fast,
                                                tsunami::GTS_TsunamiType::_normal2};
      // Paired with kinds by index. Warm-up and timing together last 5 s, in which even the
      // fastest wave covers only 100 of the 240 units, so no wave finishes its track during a run.
      const float speeds[] = {20.0f, 14.0f, 10.0f};
      for (int k = 0; k < 3; ++k) {
        GameObject& w = rt.CreateGameObject("Wave", &templates.transform());
        w.SetTag(std::string(tsunami::kWaveTag));
        w.AddComponentWith<BoxCollider>([](BoxCollider& c) {
          c.SetSize({40.0f, 4.0f, 2.0f});
          c.SetTrigger(true);
        });
        w.AddComponentWith<Rigidbody>([](Rigidbody& b) { b.SetKinematic(true); });
        // An object carries one tag, so the kill tag sits on a child whose trigger has the same
        // size as the wave's own.
        GameObject& kill = rt.CreateGameObject("KillBox", &w.transform());
        kill.SetTag(tmpl::kDefaultKillTag);
        kill.AddComponentWith<BoxCollider>([](BoxCollider& c) {
          c.SetSize({40.0f, 4.0f, 2.0f});
          c.SetTrigger(true);
        });
        made.push_back(&w.AddComponentWith<tsunami::GTS_Tsunami>([&](tsunami::GTS_Tsunami& t) {
          t._type = kinds[k];
          t._speed = speeds[k];
        }));
      }
      waves = &rt.CreateGameObject("WavePool").AddComponentWith<tsunami::GTS_TsunamiPool>([&](auto& p) {
        for (tsunami::GTS_Tsunami* t : made) p._listTsunami.emplace_back(t);
      });
      launcher = &rt.CreateGameObject("Launcher").AddComponentWith<tsunami::GTS_TsunamiManager>([](auto& m) {
        // The track starts at z = 0 and crosses every zone; the bases at z = -20 lie behind its
        // start.
        m.m_startPos = {0.0f, 1.0f, 0.0f};
        m.m_endPos = {0.0f, 1.0f, 240.0f};
        m._listType = {tsunami::GTS_TsunamiType::_normal2};
        m._waveCount = tsunami::GTS_WaveLauncher::kSpecialCount;
      });
      brainrot::BaseBuildOptions player;
      player.name = "PlayerBase";
      player.position = {-80.0f, 0.0f, -20.0f};
      player.spin = false;
      playerBase = &brainrot::BuildBase(rt, player);
      for (int i = 0; i < kBots; ++i) {
        brainrot::BaseBuildOptions bot;
        bot.name = "BotBase" + std::to_string(i + 1);
        // Continues the row begun by the player's base at x = -80: the bots' bases stand 20 apart
        // from -60 to 60.
        bot.position = {-60.0f + 20.0f * static_cast<float>(i), 0.0f, -20.0f};
        bot.spin = false;
        bases.push_back(&brainrot::BuildBase(rt, bot));
      }
      auto& wallet = rt.CreateGameObject("Wallet").AddComponent<frame::PlainMoneyController>();
      pool = &rt.CreateGameObject("BrainrotPool").AddComponent<brainrot::Brainrot_Pool>();
      manager = &rt.CreateGameObject("Manager").AddComponentWith<brainrot::BrainrotManager>([&](auto& m) {
        m.UseAssets(assets);
        m.m_playerBase = playerBase;
        // Only the bots' bases go into this list; the player's is handed over separately above.
        for (brainrot::Brainrot_BaseManager* b : bases) m.m_allBases.emplace_back(b);
        m.m_cashMoney = &wallet;
      });
    });
    manager->InitMutations();
    std::vector<brainrot::BrainrotCarrier*> carriers;
    for (int i = 0; i < kBots; ++i) {
      const Vec3 basePos = bases[static_cast<std::size_t>(i)]->transform().position();
      GameObject* home = nullptr;
      Collider* wander = nullptr;
      // The home and wander objects get a build of their own because the bot's options below point
      // to them.
      rt.Build([&] {
        home = &rt.CreateGameObject("Home" + std::to_string(i + 1));
        home->transform().SetPosition(basePos + Vec3(0.0f, 0.0f, 6.0f));
        home->AddComponentWith<BoxCollider>([](BoxCollider& c) {
          c.SetSize({4.0f, 2.0f, 4.0f});
          c.SetTrigger(true);
        });
        home->AddComponent<brainrot::BrainrotReceiveZone>();
        GameObject& w = rt.CreateGameObject("Wander" + std::to_string(i + 1));
        w.transform().SetPosition(basePos + Vec3(0.0f, 1.0f, 8.0f));
        wander = &w.AddComponentWith<BoxCollider>([](BoxCollider& c) {
          c.SetSize({6.0f, 2.0f, 4.0f});
          c.SetTrigger(true);
        });
      });
      tsunami::TsunamiBotOptions options;
      options.name = "Bot" + std::to_string(i + 1);
      options.position = basePos + Vec3(0.0f, 0.5f, 8.0f);
      options.base = bases[static_cast<std::size_t>(i)];
      options.home = home;
      options.waitingLine = line;
      options.wanderZone = wander;
      options.zones = zones;
      options.visible = false;
      bots.push_back(tsunami::BuildTsunamiBot(rt, options));
      carriers.push_back(bots.back().carrier);
    }
    // Comes after the loop because the list needs the carrier of every bot.
    rt.Build([&] {
      rt.CreateGameObject("Users").AddComponentWith<brainrot::BrainrotUsers>([&](brainrot::BrainrotUsers& u) {
        for (brainrot::BrainrotCarrier* c : carriers) u.InitUsers.emplace_back(c);
      });
    });
    manager->InitBases();
    // Every slot of every base filled and earning.
    for (brainrot::Brainrot_BaseManager* base : bases) {
      for (int s = 0; s < base->slotCount(); ++s) Place(*base->Slot(s), s % kZones);
    }
    // The player's base is not in bases, so its slots need their own pass.
    for (int s = 0; s < playerBase->slotCount(); ++s) Place(*playerBase->Slot(s), s % kZones);
    // 80 brainrots in the world, ten per zone.
    for (int i = 0; i < kWorldBrainrots; ++i) {
      const int zone = i % kZones;
      brainrot::BrainrotMeshView* view = pool->Take();
      view->Setup(assets->kinds.DataList[static_cast<std::size_t>(zone)], 0);
      brainrot::Brainrot& b = *view->brainrot();
      // For i = 25 the zone is 1 and the row 3, which gives x = -6 and z = 45, inside zone 1's 40
      // to 60.
      b.m_interactComponent->transform().SetPosition(
          {-15.0f + 3.0f * static_cast<float>(i / kZones), 0.0f, 25.0f + 20.0f * static_cast<float>(zone)});
      b.m_interactComponent->SetInteractable(true);
      // Unlike the ones in slots, these are interactable and listed with the manager; the
      // world_brainrots counter reads this list.
      manager->m_activeBrainrots.emplace_back(&b);
    }
    // Everybody out fetching.
    for (int i = 0; i < kWarmUpFrames; ++i) {
      // Frames 0 and 1 run first, so the bots have been stepped before their state is changed; the
      // other 58 warm-up frames run with them fetching.
      if (i == 2) {
        for (tsunami::TsunamiBot& bot : bots) bot.ai->ChangeState(bot.get);
      }
      Frame();
    }
  }
  // The view is set up and made non-interactable before the slot receives it, so a placed brainrot
  // is never offered for pick-up.
  void Place(brainrot::Brainrot_BaseSlot& slot, int kind) {
    brainrot::BrainrotMeshView* view = pool->Take();
    view->Setup(assets->kinds.DataList[static_cast<std::size_t>(kind)], 0);
    view->brainrot()->m_interactComponent->SetInteractable(false);
    slot.Place(*view->brainrot()->m_interactComponent);
  }
  void Frame() { Step(kFrameSeconds); }

  std::shared_ptr<brainrot::BrainrotAssets> assets;
  tsunami::GTS_TsunamiPool* waves = nullptr;
  tsunami::GTS_TsunamiManager* launcher = nullptr;
  brainrot::Brainrot_Pool* pool = nullptr;
  brainrot::BrainrotManager* manager = nullptr;
  std::vector<tsunami::TsunamiBot> bots;
};

void BM_TsunamiRoundFrame(benchmark::State& state) {
  // Built before the loop, so neither set-up nor warm-up is timed. The counters below are read
  // after the loop and show the final state, not an average.
  Round round;
  for (auto _ : state) round.Frame();
  state.counters["waves"] = static_cast<double>(round.waves->ActiveTsunamis().size());
  state.counters["world_brainrots"] = static_cast<double>(round.manager->m_activeBrainrots.size());
  state.SetLabel("target: game logic <= 0.3 ms per frame");
}
// The scene changes as the waves advance, so the iteration count is fixed; a count chosen by the
// library would time a different stretch of the round from run to run.
BENCHMARK(BM_TsunamiRoundFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
