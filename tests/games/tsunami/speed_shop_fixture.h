#pragma once
// The tsunami screens' world, built in code against the ads facade on the
// device stand-ins (frames of 1/8 s): the player's speed, the brainrot
// wallet, a popup canvas with the popups' registry, and on request the
// brainrot world (kinds 0 to 5 in four rarity buckets, bucket 3 holding
// kinds 3, 4 and 5; a pool, a manager, the player's base of 40 slots and
// the player's carrier as user 0).

#include <memory>
#include <string>
#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_assets.h"
#include "brainrot/yard/base_builder.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_controller.h"
#include "frame/effects/particle_manager.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/popup/ui_build.h"
#include "frame/popup/ui_controller.h"
#include "frame/save/save_store.h"
#include "gameplay/indicators/billboard_registry.h"
#include "games/g67/g67_character_speed.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"
#include "tests/frame/ads_manager_fixture.h"
#include "tests/frame/trace_capture.h"

namespace tsunami::testing {

class TsunamiUiFixture : public frame::testing::AdsManagerFixture {
 protected:
  static constexpr int kGame = 4;
  static constexpr int kBaseSlots = 40;

  void SetUp() override {
    AdsManagerFixture::SetUp();
    PlayMiniGame(kGame);
    frame::SaveStore::CurrentMinigame = kGame;
  }
  void TearDown() override {
    frame::SaveStore::CurrentMinigame = 0;
    frame::Utils_UIController::on_off_reward_button = true;
    AdsManagerFixture::TearDown();
  }

  // The player's speed, the wallet with the money, the confetti and the
  // popup canvas.
  void MakePlayer(double money = 0.0) {
    Build([&] {
      speed_ = &Create("PlayerSpeed").AddComponent<g67::G67_CharacterSpeed>();
      wallet_ = &Create("Wallet").AddComponent<frame::PlainMoneyController>();
      confetti_ = &Create("Confetti").AddComponentWith<engine::ParticleSystem>(
          [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
      Create("Particles").AddComponentWith<frame::ParticleManager>(
          [&](frame::ParticleManager& m) { m.m_confetti = confetti_; });
      canvas_ = &frame::UiBuild::Canvas("Popups", nullptr, 40).transform();
    });
    wallet_->m_totalMoney = money;
  }

  // The scene's popup registry over the popups; their Init runs before its
  // first frame.
  void Register(std::vector<frame::BaseUI*> popups) {
    Build([&] {
      Create("UIController").AddComponentWith<frame::UIController>([&](frame::UIController& c) {
        for (frame::BaseUI* p : popups) c.uis.emplace_back(p);
      });
    });
    Frames(1);
  }

  // Kinds 0 to 5 ("Kind<id>", icon "Icon<id>") in the rarity buckets {0},
  // {1}, {2} and {3, 4, 5}.
  static std::shared_ptr<brainrot::BrainrotAssets> MakeAssets() {
    auto assets = std::make_shared<brainrot::BrainrotAssets>();
    for (int i = 0; i < brainrot::kRarityCount; ++i) {
      assets->rarities[static_cast<std::size_t>(i)].m_enum = static_cast<brainrot::CollectibleRarityEnum>(i);
      assets->rarities[static_cast<std::size_t>(i)].Rarity = "R" + std::to_string(i);
    }
    for (int i = 0; i < brainrot::kMutationCount; ++i) {
      assets->mutations[static_cast<std::size_t>(i)].MutationEnum = static_cast<brainrot::Brainrot_Mutation>(i);
    }
    assets->mutationPool.DataList = {{&assets->Mutation(brainrot::Brainrot_Mutation::Default), 1}};
    const std::vector<std::vector<int>> buckets = {{0}, {1}, {2}, {3, 4, 5}};
    for (int id = 0; id < 6; ++id) {
      const int order = id < 3 ? id : 3;
      brainrot::TsunamiBrainrot_Data k;
      k.Data = brainrot::Brainrot_BaseData("Kind" + std::to_string(id), 100 * (id + 1),
                                           &assets->rarities[static_cast<std::size_t>(order)],
                                           "Icon" + std::to_string(id));
      k.Data.Id = id;
      k.Data.RarityOrder = order;
      k.m_mesh = "Capsule";
      k.m_mats = {"Skin"};
      assets->kinds.DataList.push_back(k);
    }
    for (const std::vector<int>& ids : buckets) {
      brainrot::TsunamiBrainrot_RarityWeight w;
      w.RarityWeight.m_weight = 1;
      w.RarityWeight.m_ids = ids;
      assets->kinds.m_rarityWeights.push_back(w);
    }
    return assets;
  }

  // The brainrot world; savedSlots is the player's saved slot count (the
  // default of 10 when -1).
  void MakeBrainrotWorld(int savedSlots = -1) {
    if (savedSlots >= 0) frame::SaveStore::SetBaseSlotCount(savedSlots);
    assets_ = MakeAssets();
    Build([&] {
      Create("Billboards").AddComponent<gameplay::BillboardRegistry>();
      brainrot::BaseBuildOptions options;
      options.name = "PlayerBase";
      options.slots = kBaseSlots;
      options.playerBase = true;
      options.spin = false;
      base_ = &brainrot::BuildBase(runtime(), options);
      pool_ = &Create("Pool").AddComponentWith<brainrot::Brainrot_Pool>(
          [](brainrot::Brainrot_Pool& p) { p.countInit = 12; });
      manager_ = &Create("Manager").AddComponentWith<brainrot::BrainrotManager>([&](brainrot::BrainrotManager& m) {
        m.UseAssets(assets_);
        m.m_playerBase = base_;
        m.m_cashMoney = wallet_;
      });
      engine::GameObject& player = Create("Player");
      player.SetTag(std::string(frame::GameConstants::PlayerTag));
      engine::GameObject& gears = Create("Gears", &player.transform());
      for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
        Create("Slot", &gears.transform()).AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) {
          s.SlotType = type;
        });
      }
      auto& controller = gears.AddComponent<tmpl::GearController>();
      auto& stack = Create("Stack", &gears.transform()).AddComponent<brainrot::BrainrotStackGear>();
      carrier_ = &player.AddComponentWith<brainrot::BrainrotCarrier>([&](brainrot::BrainrotCarrier& c) {
        c.m_gearController = engine::Ref<tmpl::GearController>(&controller);
        c.m_stackedCarrierGear = engine::Ref<brainrot::BrainrotStackGear>(&stack);
        c.m_owningBase = engine::Ref<brainrot::Brainrot_BaseManager>(base_);
      });
      Create("Users").AddComponentWith<brainrot::BrainrotUsers>([&](brainrot::BrainrotUsers& u) {
        u.InitUsers = {engine::Ref<brainrot::BrainrotCarrier>(carrier_)};
      });
    });
    manager_->InitMutations();
    manager_->InitBases();
    Frames(1);
  }

  // Runs until the advertisement on screen has closed, then past the
  // one-second guard between rewarded requests.
  void WatchToTheEnd() {
    UntilClosed();
    Seconds(1.5f);
  }
  // The trace holds the game line ("speed_bought 1 by=money level=21").
  static bool HasLine(const frame::testing::TraceCapture& trace, const std::string& line) {
    for (const std::string& l : trace.GameLines()) {
      if (l == "game " + line) return true;
    }
    return false;
  }
  std::string LogName() const { return frame::MiniGameRegistry::CurrentLogName(); }

  g67::G67_CharacterSpeed* speed_ = nullptr;
  frame::PlainMoneyController* wallet_ = nullptr;
  engine::ParticleSystem* confetti_ = nullptr;
  engine::Transform* canvas_ = nullptr;
  std::shared_ptr<brainrot::BrainrotAssets> assets_;
  brainrot::Brainrot_Pool* pool_ = nullptr;
  brainrot::BrainrotManager* manager_ = nullptr;
  brainrot::Brainrot_BaseManager* base_ = nullptr;
  brainrot::BrainrotCarrier* carrier_ = nullptr;
};

}  // namespace tsunami::testing
