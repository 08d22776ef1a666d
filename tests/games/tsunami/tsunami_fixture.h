/*
 * Builds the scenes for the round and rebirth tests and keeps pointers to their parts for the test
 * bodies. SetUp prepares the advertisement facade and one set of assets; MakeRound then builds the
 * whole round, and MakeRebirth builds the popup with its speed and base, independently of a round.
 * The remaining helpers read the controller's world list and its zone tallies or move the player,
 * and those that read need MakeRound first. Rarity order ties it together: bucket i, zone i and a
 * brainrot's RarityOrder i all mean the same place.
 */
#pragma once
// Fixture of the tsunami round tests: the advertisement facade (mini-game 3
// of the ads fixture's registry), a kind table of nine rarity buckets (two
// kinds each, kind 2i and 2i + 1 of rarity order i), a mutation pool, the
// brainrot pool and manager, and the rebirth popup over a speed component
// and a base.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_assets.h"
#include "brainrot/mutation/mutation_zone.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "frame/effects/countdown_timer.h"
#include "frame/popup/ui_build.h"
#include "frame/save/save_store.h"
#include "frame/util/trigger_relay.h"
#include "gameplay/indicators/billboard_registry.h"
#include "games/g67/g67_character_speed.h"
#include "games/tsunami/tb_ui_shop_speed.h"
#include "games/g67/g67_notify_manager.h"
#include "games/tsunami/tb_music_swap.h"
#include "games/tsunami/tb_rebirth_popup.h"
#include "games/tsunami/tb_round_controller.h"
#include "tests/brainrot/brainrot_fixture.h"
#include "tests/frame/ads_manager_fixture.h"
#include "tests/frame/trace_capture.h"

namespace tsunami::testing {

inline constexpr int kZones = 9;
inline constexpr int kMinigame = 3;  // "minigame_climb" in the ads fixture's registry

struct RoundOptions {
  // The number of entries decides how many zones are built, and the index is the zone's rarity
  // order. The defaults add up to 3 + 3 + 7 x 2 = 20.
  std::vector<int> limits{3, 3, 2, 2, 2, 2, 2, 2, 2};
  // Runs inside the round's build, after the player and before the round
  // controller (more of the scene for a test that needs it).
  std::function<void()> beforeRound;
};

class TsunamiFixture : public frame::testing::AdsManagerFixture {
 protected:
  void SetUp() override {
    AdsManagerFixture::SetUp();
    // The base class comes first because the facade has to exist before a mini-game is played on
    // it. The save store's current mini-game is set to match, so that events are named after the
    // same game.
    PlayMiniGame(kMinigame);
    frame::SaveStore::CurrentMinigame = kMinigame;
    assets_ = MakeAssets();
  }

  // Buckets, kinds and the mutation pool point into the object's own rarity and mutation arrays.
  // It is therefore handed round by shared pointer, since a copy would still point into the first
  // object.
  static std::shared_ptr<brainrot::BrainrotAssets> MakeAssets() {
    auto assets = std::make_shared<brainrot::BrainrotAssets>();
    for (int i = 0; i < brainrot::kRarityCount; ++i) {
      auto& r = assets->rarities[static_cast<std::size_t>(i)];
      r.m_enum = static_cast<brainrot::CollectibleRarityEnum>(i);
      r.Rarity = "Tier" + std::to_string(i);
      // The red part differs from tier to tier, so a label's colour shows which rarity it came
      // from.
      r.m_rarityColor = engine::Color{0.1f * static_cast<float>(i), 0.5f, 0.2f, 1.0f};
    }
    for (int i = 0; i < brainrot::kMutationCount; ++i) {
      auto& m = assets->mutations[static_cast<std::size_t>(i)];
      m.MutationEnum = static_cast<brainrot::Brainrot_Mutation>(i);
      m.MutiationName = "M" + std::to_string(i);
      m.Multiplier = 1.0f + static_cast<float>(i);
    }
    using brainrot::Brainrot_Mutation;
    // The weights add up to 100, so each can be read as a percentage.
    assets->mutationPool.DataList = {{&assets->Mutation(Brainrot_Mutation::Default), 60},
                                     {&assets->Mutation(Brainrot_Mutation::Gold), 30},
                                     {&assets->Mutation(Brainrot_Mutation::Diamond), 10}};
    for (int order = 0; order < kZones; ++order) {
      brainrot::TsunamiBrainrot_RarityWeight bucket;
      bucket.RarityWeight.m_weight = 10;
      bucket.RarityWeight.m_rarity = &assets->rarities[static_cast<std::size_t>(order)];
      for (int k = 0; k < 2; ++k) {
        // Order 3 gets the kinds 6 and 7. The number passed beside the name is 100 * (id + 1), so
        // it differs for each kind, from 100 for kind 0 to 1800 for kind 17.
        const int id = 2 * order + k;
        brainrot::TsunamiBrainrot_Data kind;
        kind.Data = brainrot::Brainrot_BaseData("Kind" + std::to_string(id), 100 * (id + 1),
                                                bucket.RarityWeight.m_rarity, "Icon");
        kind.Data.Id = id;
        // InZone and FirstIn match on this order, not on position, so a brainrot still counts for
        // its own zone wherever it is dropped.
        kind.Data.RarityOrder = order;
        kind.m_mesh = "Capsule";
        kind.m_mats = {"Skin"};
        assets->kinds.DataList.push_back(kind);
        bucket.RarityWeight.m_ids.push_back(id);
      }
      assets->kinds.m_rarityWeights.push_back(bucket);
    }
    return assets;
  }

  // The pool and the manager (inside a Build).
  void MakeBrainrots(int poolCount = 40) {
    Create("Billboards").AddComponent<gameplay::BillboardRegistry>();
    pool_ = &Create("Pool").AddComponentWith<brainrot::Brainrot_Pool>(
        [&](brainrot::Brainrot_Pool& p) { p.countInit = poolCount; });
    manager_ = &Create("Manager").AddComponentWith<brainrot::BrainrotManager>(
        [&](brainrot::BrainrotManager& m) { m.UseAssets(assets_); });
  }

  // A speed component at the level, a base and the rebirth popup over them
  // (its speed condition resetting through a speed shop),
  // registered (Init) and initialised as the round's start does.
  tsunami::TB_RebirthPopupParts MakeRebirth(int speedLevel) {
    tsunami::TB_RebirthPopupParts parts;
    Build([&] {
      speed_ = &Create("Speed").AddComponent<g67::G67_CharacterSpeed>();
      base_ = &Create("PlayerBase").AddComponent<brainrot::Brainrot_BaseManager>();
      engine::Canvas& canvas = frame::UiBuild::Canvas("Popups", nullptr, 20);
      parts = BuildTB_RebirthPopup(canvas.transform(), speed_, base_);
      tsunami::TB_UIShopSpeed& shop = tsunami::BuildTBSpeedShopPopup(canvas.transform());
      shop._CharacterSpeed = speed_;
      // The condition resets the speed through a shop, so the shop is built on the same canvas and
      // works on the same speed component.
      parts.speed->m_shop = &shop;
    });
    // The level is set before Init and Initialize, so the first labels already show it. Init comes
    // before Initialize.
    speed_->SetSpeedLevel(speedLevel);
    parts.popup->Init();
    parts.popup->Initialize();
    return parts;
  }

  // The round on nine zones of 20 x 20 along +z from z = 0, the countdowns,
  // skip buttons, admin label, zone label, notices and music swap (at z = -5).
  TB_RoundController& MakeRound(RoundOptions options = {}) {
    // Everything is made inside one Build, with the round controller last, because its setup
    // callback takes references to nearly all the parts made above it.
    Build([&] {
      MakeBrainrots();
      engine::Canvas& canvas = frame::UiBuild::Canvas("Hud", nullptr, 4);
      auto text = [&](const std::string& name) {
        return &frame::UiBuild::Label(name, canvas.transform(), frame::UiBuild::kTop, {0, 0},
                                      {400, 50}, "");
      };
      auto timer = [&](const std::string& name) {
        // The text is made first so that the timer has its display from its setup on.
        engine::Text* display = text(name + "Text");
        return &Create(name, &canvas.transform())
                    .AddComponentWith<frame::CountdownTimer>(
                        [&](frame::CountdownTimer& t) { t.m_display = display; });
      };
      celestial_ = timer("Celestial");
      admin_ = timer("Admin");
      adminLabel_ = text("AdminLabel");
      zoneLabel_ = text("ZoneLabel");
      skipCelestial_ =
          &frame::UiBuild::Button("SkipCelestial", canvas.transform(), frame::UiBuild::kTop, {0, 0},
                                  {80, 80}, "button_green", "-90");
      skipAdmin_ = &frame::UiBuild::Button("SkipAdmin", canvas.transform(), frame::UiBuild::kTop,
                                           {0, 0}, {80, 80}, "button_green", "-90");
      for (int i = 0; i < 2; ++i) {
        engine::Text* line = text("Centre" + std::to_string(i));
        line->gameObject().AddComponent<engine::CanvasGroup>();
        // The lines start hidden, so an active centre line means that a notice is being shown.
        line->gameObject().SetActive(false);
        centre_.push_back(line);
      }
      notices_ = &Create("Notices").AddComponentWith<g67::G67_NotifyManager>(
          [&](g67::G67_NotifyManager& n) {
            for (engine::Text* t : centre_) n._notifiesCenter.emplace_back(t);
          });
      engine::GameObject& swap = Create("MusicSwap");
      swap.transform().SetPosition(engine::Vec3(0.0f, 1.0f, -5.0f));
      music_ = &swap.AddComponentWith<TB_MusicSwap>([](TB_MusicSwap& m) {
        m.m_baseIdleMusic = engine::MakeAudioClip("base_idle", 30.0f);
        m.m_runMusic = engine::MakeAudioClip("run", 30.0f);
        m.m_adminIdleMusic = engine::MakeAudioClip("admin_idle", 30.0f);
      });
      std::vector<TsunamiSpawnZone> zones;
      for (std::size_t i = 0; i < options.limits.size(); ++i) {
        engine::GameObject& go = Create("Zone" + std::to_string(i));
        // Each box is 20 deep and the centres are 20 apart, so neighbours touch: zone 0 covers z 0
        // to 20 and zone 1 covers 20 to 40.
        go.transform().SetPosition(engine::Vec3(0.0f, 1.0f, 10.0f + 20.0f * static_cast<float>(i)));
        TsunamiSpawnZone zone;
        zone.m_zone = &go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
          c.SetSize(engine::Vec3(20.0f, 3.0f, 20.0f));
          c.SetTrigger(true);
        });
        zone.m_box = &go.AddComponent<frame::TriggerRelay>();
        zone.m_spawnLimit = options.limits[i];
        // A zone beyond the last rarity bucket gets no rarity, so a longer list of limits does not
        // read past the end of the table.
        zone.m_rarity = i < assets_->kinds.m_rarityWeights.size()
                            ? assets_->kinds.m_rarityWeights[i].RarityWeight.m_rarity
                            : nullptr;
        // The relay is noted before the zone is moved into the list. Tests raise enter and exit on
        // it by hand, with the zone's index.
        relays_.push_back(zone.m_box.Get());
        zones.push_back(std::move(zone));
      }
      engine::GameObject& rain = Create("MutationZone");
      // The mutation zone's box is 8 x 8 around z = 50, which is the centre of spawn zone 2.
      rain.transform().SetPosition(engine::Vec3(0.0f, 1.0f, 50.0f));
      rainCollider_ = &rain.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetSize(engine::Vec3(8.0f, 3.0f, 8.0f));
        c.SetTrigger(true);
      });
      rain_ = &rain.AddComponentWith<brainrot::MutationZone>([&](brainrot::MutationZone& z) {
        z.Controller = manager_;
        z.m_collider = rainCollider_;
        z.m_spawnLocations = {engine::Vec3(0.0f, 1.0f, 50.0f)};
      });
      player_ = &Create("Player");
      // The tag sets this object apart from others that enter a trigger. The collider below is the
      // one tests hand to the relays and the music swap.
      player_->SetTag("Player");
      playerCollider_ = &player_->AddComponent<engine::BoxCollider>();
      // Runs while the build is still open, so whatever it creates is there before the round
      // controller.
      if (options.beforeRound) options.beforeRound();
      round_ = &Create("Round").AddComponentWith<TB_RoundController>([&](TB_RoundController& r) {
        r.Controller = manager_;
        // The list is moved into the controller, so the local one must not be used after this.
        // Tests read the zones through round_.
        r.m_spawnZones = std::move(zones);
        r.m_celestialCountdown = celestial_;
        r.m_adminAbuseCountdown = admin_;
        r.m_adminAbuseText = adminLabel_;
        r.NotifyManager = notices_;
        r.m_musicSwap = music_;
        r.m_skipCelestialButton = skipCelestial_;
        r.m_skipAdminButton = skipAdmin_;
        r.m_currentZoneText = zoneLabel_;
        r.m_rain = rain_;
      });
    });
    // Switched off only after the build has finished. The admin event is what turns it on.
    rain_->gameObject().SetActive(false);
    return *round_;
  }

  // The world brainrots counted for zone i.
  int InZone(int i) const {
    int n = 0;
    for (const engine::Ref<brainrot::Brainrot>& b : *round_->m_activeBrainrots) {
      if (b && b->Data && b->Data->RarityOrder == i) ++n;
    }
    return n;
  }
  // The controller's own tally, which may exceed the zone's limit after a drop.
  int Amount(int i) const {
    return round_->m_spawnZones[static_cast<std::size_t>(i)].m_currentAmount;
  }
  // The first match is the one longest in the list, as new and dropped brainrots are added at the
  // end. It returns null for a zone with none, so callers check before using it.
  brainrot::Brainrot* FirstIn(int zone) const {
    for (const engine::Ref<brainrot::Brainrot>& b : *round_->m_activeBrainrots) {
      if (b && b->Data && b->Data->RarityOrder == zone) return b.Get();
    }
    return nullptr;
  }
  // Sets the transform only. No trigger is raised by this helper, so a test raises the matching
  // enter or exit itself.
  void PlayerAt(float z) { player_->transform().SetPosition(engine::Vec3(0.0f, 1.0f, z)); }

  std::shared_ptr<brainrot::BrainrotAssets> assets_;
  // The raw pointers from here on do not own what they point to. Those for the round stay null
  // until MakeRound has run.
  TB_RoundController* round_ = nullptr;
  frame::CountdownTimer* celestial_ = nullptr;
  frame::CountdownTimer* admin_ = nullptr;
  engine::Text* adminLabel_ = nullptr;
  engine::Text* zoneLabel_ = nullptr;
  engine::Button* skipCelestial_ = nullptr;
  engine::Button* skipAdmin_ = nullptr;
  std::vector<engine::Text*> centre_;
  g67::G67_NotifyManager* notices_ = nullptr;
  TB_MusicSwap* music_ = nullptr;
  // Indexed by zone. MakeRound appends here and to centre_ without clearing them, so the indices
  // hold for one call per test.
  std::vector<frame::TriggerRelay*> relays_;
  brainrot::MutationZone* rain_ = nullptr;
  engine::BoxCollider* rainCollider_ = nullptr;
  engine::GameObject* player_ = nullptr;
  engine::BoxCollider* playerCollider_ = nullptr;
  brainrot::Brainrot_Pool* pool_ = nullptr;
  brainrot::BrainrotManager* manager_ = nullptr;
  // This and base_ are set by MakeRebirth alone and stay null in tests that build only a round.
  g67::G67_CharacterSpeed* speed_ = nullptr;
  brainrot::Brainrot_BaseManager* base_ = nullptr;
};

}  // namespace tsunami::testing
