/*
 * Builds a complete round in code so that tests can step it frame by frame without loading a
 * scene. SetUp prepares the settings and asset tables, but the world stands only after a test
 * calls BuildYard, which works in dependency order: bases and manager, then the characters that
 * refer to them, then the registries and interface parts that refer to the characters. The raw
 * pointers in the fixture point at objects of the runtime and are good until that runtime
 * restarts. Lay and PlaceOn add brainrots from the pool, while Lines and OneShots count what a
 * test caused.
 */
#pragma once
// A small yard of the round built in code: a ground plate, eight spawn zones
// along +z (zone i: centre z 30 + 20i, 40 wide, 20 long) with a waiting
// line before them, the brainrot pool and manager over one kind per rarity
// order 0..8, the player's base and one bot base per bot behind the line
// with their receive zones, the slappable registry, the wave pool, the
// player (user 0: a parkour racer with its carrier), the rival bots (users
// 1.., built by BuildTsunamiBot), the users registry, the revive popup, the
// shield button, the audio service (death sound "dead") and the respawn
// component. Frames of 1/60 s.

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_receive_zone.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/slap/shield_button.h"
#include "brainrot/slap/slappable_registry.h"
#include "brainrot/yard/base_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/core/screen.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/ui_build.h"
#include "frame/settings/game_settings.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/revive/revive_popup_layout.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tb_bot_builder.h"
#include "games/tsunami/tb_death_respawn.h"
#include "template/gear/gear_slot.h"
#include "template/shield/shield_component.h"
#include "tests/frame/ads_manager_fixture.h"
#include "tests/frame/trace_capture.h"
#include "tests/games/tsunami/wave_track_fixture.h"

namespace tsunami::testing {

// Handles to the player's character and two of its components. The pointers own nothing: the
// components belong to the character's game objects, and the pointers stay null until SpawnPlayer
// fills them during BuildYard.
struct YardPlayer {
  tmpl::TemplateCharacter character;
  brainrot::BrainrotCarrier* carrier = nullptr;
  tmpl::GearController* gears = nullptr;
};

class BotYardFixture : public frame::testing::AdsManagerFixture {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr int kZones = 8;
  // The zones adjoin without a gap: zone 0 covers z 20 to 40 and zone 7 covers z 160 to 180.
  static constexpr float kZoneStartZ = 20.0f;
  static constexpr float kZoneLength = 20.0f;

  void SetUp() override {
    AdsManagerFixture::SetUp();
    engine::Screen::SetSize(720, 1280);
    frame::GameSettings::SoundOn = true;
    PlayMiniGame(3);
    frame::SaveStore::CurrentMinigame = 3;
    assets_ = MakeAssets();
  }
  void TearDown() override {
    AdsManagerFixture::TearDown();
    // The screen size is static state, so without the reset a later test in the same process would
    // start at 720 by 1280.
    engine::Screen::ResetToDefault();
  }

  void Frames(int n) { Step(n, kStep); }
  void Seconds(float s) { StepSeconds(s, kStep); }

  // One kind per rarity order 0..8 (kind i has order i).
  static std::shared_ptr<brainrot::BrainrotAssets> MakeAssets() {
    // The kinds and the mutation pool are given addresses of entries inside this same object, so
    // it is made once on the heap, filled in place and shared by pointer. A copy of it would still
    // refer to the tables of the first one.
    auto assets = std::make_shared<brainrot::BrainrotAssets>();
    for (int i = 0; i < brainrot::kRarityCount; ++i) {
      assets->rarities[static_cast<std::size_t>(i)].m_enum = static_cast<brainrot::CollectibleRarityEnum>(i);
      assets->rarities[static_cast<std::size_t>(i)].Rarity = "R" + std::to_string(i);
    }
    for (int i = 0; i < brainrot::kMutationCount; ++i) {
      assets->mutations[static_cast<std::size_t>(i)].MutationEnum = static_cast<brainrot::Brainrot_Mutation>(i);
    }
    // With a single entry, a draw from this pool has no outcome but Default.
    assets->mutationPool.DataList = {
        brainrot::MutationAndChance{&assets->Mutation(brainrot::Brainrot_Mutation::Default), 100}};
    // Runs up to and including kZones, which gives nine kinds for eight zones. List index, Id and
    // RarityOrder are the same number, and Lay and PlaceOn depend on that when they use an order
    // as an index into DataList.
    for (int order = 0; order <= kZones; ++order) {
      brainrot::TsunamiBrainrot_Data kind;
      kind.Data = brainrot::Brainrot_BaseData("Kind" + std::to_string(order), 100 * (order + 1),
                                              &assets->rarities[static_cast<std::size_t>(order)], "Icon");
      kind.Data.Id = order;
      kind.Data.RarityOrder = order;
      kind.m_mesh = "Capsule";
      kind.m_mats = {"SkinA"};
      assets->kinds.DataList.push_back(kind);
    }
    return assets;
  }

  // The yard with `bots` rival bots (their draws from draws_).
  void BuildYard(int bots) {
    // Call BuildYard once per runtime: the zone, base, home and bot lists are appended to, so a
    // second yard needs RestartYard first. The registry and the audio get a Build pass of their
    // own, ahead of the yard's objects.
    Build([&] {
      MakeRegistry();
      engine::GameObject& audio = Create("Audio");
      engine::AudioSource& source = Create("Sound", &audio.transform()).AddComponent<engine::AudioSource>();
      audio.AddComponentWith<frame::AudioManager>([&](frame::AudioManager& a) {
        a.soundSources = {engine::Ref<engine::AudioSource>(&source)};
        a.deadSound = engine::MakeAudioClip("dead", 0.5f);
      });
    });
    Build([&] {
      engine::GameObject& ground = Create("Ground");
      // The box is 1 thick and centred at y -0.5, so its top lies at y 0, the height the bases
      // stand on. Along z it reaches from -50 to 210, past the bases at -20 and the end of the
      // last zone at 180.
      ground.transform().SetPosition({0.0f, -0.5f, 80.0f});
      ground.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({200.0f, 1.0f, 260.0f}); });
      for (int i = 0; i < kZones; ++i) {
        engine::GameObject& zone = Create("Zone" + std::to_string(i));
        // Half a zone is added because a box is placed by its centre: for i = 2 the centre is 20 +
        // 20 * 2.5 = 70, and the box covers z 60 to 80.
        zone.transform().SetPosition({0.0f, 1.0f, kZoneStartZ + kZoneLength * (static_cast<float>(i) + 0.5f)});
        zones_.push_back(&zone.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
          c.SetSize({40.0f, 2.0f, kZoneLength});
          c.SetTrigger(true);
        }));
      }
      waitingLine_ = &Create("WaitingLine");
      waitingLine_->transform().SetPosition({0.0f, 0.0f, 12.0f});
      Create("Billboards").AddComponent<gameplay::BillboardRegistry>();
      Create("Slappables").AddComponent<brainrot::SlappableRegistry>();
      wavePool_ = &Create("WavePool").AddComponent<GTS_TsunamiPool>();
      brainrot::BaseBuildOptions player;
      player.name = "PlayerBase";
      player.position = {-30.0f, 0.0f, -20.0f};
      player.slots = 10;
      player.playerBase = true;
      player.spin = false;
      playerBase_ = &brainrot::BuildBase(runtime(), player);
      for (int i = 0; i < bots; ++i) {
        // The names count from 1 but the lists from 0, so Bot1 uses index 0 of botBases_, homes_
        // and wanderZones_. The three lists must grow together here, since the bot loop below
        // reads them with one index.
        brainrot::BaseBuildOptions bot;
        bot.name = "BotBase" + std::to_string(i + 1);
        // The bases stand in one row, 20 apart along x, and continue from the player's base at x
        // -30: the first two bots get x -10 and x 10.
        bot.position = {-10.0f + 20.0f * static_cast<float>(i), 0.0f, -20.0f};
        bot.slots = 10;
        bot.spin = false;
        botBases_.push_back(&brainrot::BuildBase(runtime(), bot));
        engine::GameObject& home = Create("Home" + std::to_string(i + 1));
        home.transform().SetPosition(bot.position + engine::Vec3(0.0f, 0.0f, 6.0f));
        homes_.push_back(&home);
        engine::GameObject& wander = Create("WanderZone" + std::to_string(i + 1));
        // The first bot's home is at z -14 and this box covers z -14 to -10, so the bot's start at
        // z -12 lies in the middle of its wander zone.
        wander.transform().SetPosition(bot.position + engine::Vec3(0.0f, 1.0f, 8.0f));
        wanderZones_.push_back(&wander.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
          c.SetSize({6.0f, 2.0f, 4.0f});
          c.SetTrigger(true);
        }));
      }
      wallet_ = &Create("Wallet").AddComponent<frame::PlainMoneyController>();
      // Both effects stay still when created, so one that plays later was started by something
      // that happened in the yard.
      const auto still = [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); };
      auto& plate = Create("PlateParticle").AddComponentWith<engine::ParticleSystem>(still);
      auto& upgrade = Create("UpgradeParticle").AddComponentWith<engine::ParticleSystem>(still);
      pool_ = &Create("BrainrotPool").AddComponentWith<brainrot::Brainrot_Pool>(
          [](brainrot::Brainrot_Pool& p) { p.countInit = 30; });
      manager_ = &Create("Manager").AddComponentWith<brainrot::BrainrotManager>([&](brainrot::BrainrotManager& m) {
        m.UseAssets(assets_);
        m.m_baseMaterialList = {"SkinA"};
        m.m_playerBase = playerBase_;
        // The list is given the bot bases alone; the player's base is handed over separately
        // through m_playerBase.
        for (brainrot::Brainrot_BaseManager* b : botBases_) m.m_allBases.emplace_back(b);
        m.m_cashMoney = wallet_;
        m.m_plateParticle = &plate;
        m.m_upgradeParticle = &upgrade;
      });
    });
    manager_->InitMutations();
    // The characters can be made only now: SpawnPlayer reads playerBase_, and the bot options read
    // the bases, homes and zones filled in above.
    player_ = SpawnPlayer();
    for (int i = 0; i < bots; ++i) {
      TsunamiBotOptions options;
      options.name = "Bot" + std::to_string(i + 1);
      options.position = homes_[static_cast<std::size_t>(i)]->transform().position() + engine::Vec3(0.0f, 0.5f, 2.0f);
      options.base = botBases_[static_cast<std::size_t>(i)];
      options.home = homes_[static_cast<std::size_t>(i)];
      options.waitingLine = waitingLine_;
      options.wanderZone = wanderZones_[static_cast<std::size_t>(i)];
      options.zones.assign(zones_.begin(), zones_.end());
      options.visible = false;
      // The bots share this one source, so with several of them the scripted values are used up in
      // the order in which the bots ask, not bot by bot.
      options.random = &draws_;
      bots_.push_back(BuildTsunamiBot(runtime(), options));
    }
    Build([&] {
      Create("Users").AddComponentWith<brainrot::BrainrotUsers>([&](brainrot::BrainrotUsers& u) {
        // The player must go in before the bots, so that bots_[i] sits at position i + 1 of the
        // registry.
        u.InitUsers.emplace_back(player_.carrier);
        for (const TsunamiBot& b : bots_) u.InitUsers.emplace_back(b.carrier);
      });
      for (std::size_t i = 0; i < bots_.size(); ++i) {
        engine::GameObject& zone = Create("ReceiveZone" + std::to_string(i + 1));
        // Centred on the home: for the first bot the zone covers x -12 to -8 and z -16 to -12.
        zone.transform().SetPosition(homes_[i]->transform().position() + engine::Vec3(0.0f, 1.0f, 0.0f));
        zone.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
          c.SetSize({4.0f, 2.0f, 4.0f});
          c.SetTrigger(true);
        });
        zone.AddComponent<brainrot::BrainrotReceiveZone>();
      }
      engine::Canvas& canvas = frame::UiBuild::Canvas("Popups", nullptr, 20);
      popup_ = &gameplay::BuildRevivePopup(canvas.transform());
      engine::GameObject& button = Create("ShieldButton");
      auto& b = button.AddComponent<engine::Button>();
      auto& filler = Create("Filler", &button.transform()).AddComponent<engine::Image>();
      engine::GameObject& icon = Create("AdIcon", &button.transform());
      shield_ = &button.AddComponentWith<brainrot::ShieldButton>([&](brainrot::ShieldButton& s) {
        s.shieldButton = engine::Ref<engine::Button>(&b);
        s.shieldFiller = engine::Ref<engine::Image>(&filler);
        s.shieldAdIcon = engine::Ref<engine::GameObject>(&icon);
      });
      Create("Shield").AddComponent<tmpl::ShieldComponent>();
      // Comes last in this pass because it refers to the player, the carriers, the shield button
      // and the popup made earlier. Its carriers are listed in the same order as in the users
      // registry.
      respawn_ = &Create("Respawn").AddComponentWith<TB_DeathRespawn>([&](TB_DeathRespawn& r) {
        r.m_player = engine::Ref<tmpl::CheckpointParticipant>(player_.character.participant);
        r.m_interactUsers.emplace_back(player_.carrier);
        for (const TsunamiBot& bot : bots_) r.m_interactUsers.emplace_back(bot.carrier);
        r.m_shield = engine::Ref<brainrot::ShieldButton>(shield_);
        r.m_revivePopup = engine::Ref<gameplay::Pelmo_RevivePopup>(popup_);
      });
    });
    popup_->Init();
    manager_->InitBases();
    // Only the bot bases are emptied, so a test finds nothing on them but what it adds with
    // PlaceOn. The player's base stays as InitBases left it.
    for (brainrot::Brainrot_BaseManager* b : botBases_) b->ClearBrainrots();
  }

  // A brainrot of rarity order `order` lying in the world at `at`.
  brainrot::Brainrot& Lay(int order, engine::Vec3 at) {
    // Takes a view from the pool, sets it up as the wanted kind and moves its interact component
    // to the spot. The order must be 0 to 8, the indexes of the kind table.
    brainrot::BrainrotMeshView* view = pool_->Take();
    view->Setup(assets_->kinds.DataList[static_cast<std::size_t>(order)], 0);
    brainrot::Brainrot& b = *view->brainrot();
    b.m_interactComponent->transform().SetPosition(at);
    b.m_interactComponent->SetInteractable(true);
    // Setting the position alone is not enough: this list is the manager's record of what lies in
    // the world, and TakeFromWorld removes the entry again.
    manager_->m_activeBrainrots.emplace_back(&b);
    return b;
  }
  // A brainrot placed on a bot base's slot.
  brainrot::Brainrot& PlaceOn(brainrot::Brainrot_BaseManager& base, int slot, int order) {
    brainrot::BrainrotMeshView* view = pool_->Take();
    view->Setup(assets_->kinds.DataList[static_cast<std::size_t>(order)], 0);
    brainrot::Brainrot& b = *view->brainrot();
    // Unlike in Lay, the brainrot is closed to interaction and is not entered in
    // m_activeBrainrots, because it belongs to a slot of the base and not to the world list.
    b.m_interactComponent->SetInteractable(false);
    base.Slot(slot)->Place(*b.m_interactComponent);
    return b;
  }
  // Removes a brainrot from the world list as the round controller does
  // when a carrier takes it.
  void TakeFromWorld(brainrot::Brainrot& b) { std::erase(manager_->m_activeBrainrots, engine::Ref<brainrot::Brainrot>(&b)); }

  // Puts a bot on the spot (motor teleport).
  static void Teleport(const TsunamiBot& bot, engine::Vec3 at) { bot.character.motor->SetPosition(at, true); }

  // Clears what a test's earlier yard left, for a fresh runtime.
  void RestartYard() {
    // The lists point into the old runtime and BuildYard appends to them, so without the clearing
    // bots_[0] would still be a bot of the old yard. The single pointers are assigned anew by the
    // next BuildYard, which the test must call itself. The assets and the scripted draws carry
    // over.
    RestartRuntime();
    bots_.clear();
    zones_.clear();
    botBases_.clear();
    homes_.clear();
    wanderZones_.clear();
    trace_.reset();  // closes the trace before the next one opens
    trace_ = std::make_unique<frame::testing::TraceCapture>();
  }
  // One-shots of the named clip played so far.
  int OneShots(const char* clip) {
    int n = 0;
    for (const engine::AudioEvent& e : runtime().Service<engine::AudioMixer>().EventsFor(clip)) {
      // The comparison adds 1 for a one-shot and 0 for an event of another kind, so other events
      // of the same clip do not count.
      n += e.kind == engine::AudioEventKind::PlayOneShot;
    }
    return n;
  }
  // Game lines of the trace since the yard was built, that start with prefix.
  int Lines(const std::string& prefix) const {
    int n = 0;
    // A search from the back that starts at position 0 can match only at the beginning, so a line
    // that contains the prefix further on is not counted. An empty prefix counts each line.
    for (const std::string& l : trace_->GameLines()) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  // Opened together with the fixture object, before SetUp, so it also records the lines written
  // while the yard is being built.
  std::unique_ptr<frame::testing::TraceCapture> trace_ = std::make_unique<frame::testing::TraceCapture>();
  // Handed to the bots by address, so it has to outlive them; a local of BuildYard would be gone
  // before their first step.
  ScriptedDraws draws_;
  std::shared_ptr<brainrot::BrainrotAssets> assets_;
  std::vector<engine::Collider*> zones_;
  engine::GameObject* waitingLine_ = nullptr;
  GTS_TsunamiPool* wavePool_ = nullptr;
  brainrot::Brainrot_BaseManager* playerBase_ = nullptr;
  std::vector<brainrot::Brainrot_BaseManager*> botBases_;
  std::vector<engine::GameObject*> homes_;
  std::vector<engine::Collider*> wanderZones_;
  frame::PlainMoneyController* wallet_ = nullptr;
  brainrot::Brainrot_Pool* pool_ = nullptr;
  brainrot::BrainrotManager* manager_ = nullptr;
  YardPlayer player_;
  std::vector<TsunamiBot> bots_;
  gameplay::Pelmo_RevivePopup* popup_ = nullptr;
  brainrot::ShieldButton* shield_ = nullptr;
  TB_DeathRespawn* respawn_ = nullptr;

 private:
  // Relies on Build running its function at once, since that function fills the local p which is
  // then returned. playerBase_ must be set already, because the carrier takes it as its owning
  // base.
  YardPlayer SpawnPlayer() {
    YardPlayer p;
    tmpl::TemplateCharacterOptions options;
    options.name = "Player";
    options.player = false;
    // Same x as the player's base and 10 further along z, on the side of the track.
    options.position = {-30.0f, 0.5f, -10.0f};
    options.interpolate = false;
    options.visible = false;
    options.parkour = true;
    p.character = tmpl::SpawnTemplateCharacter(runtime(), options);
    if (p.character.deathEvent) p.character.deathEvent->StuckDeath = false;
    Build([&] {
      engine::GameObject& go = *p.character.object;
      go.SetTag(std::string(frame::GameConstants::PlayerTag));
      engine::GameObject& gears = Create("Gears", &go.transform());
      // The slots are children of Gears and are created before the GearController is added, so
      // they are in place when the controller arrives.
      for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
        Create("Slot", &gears.transform()).AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) {
          s.SlotType = type;
        });
      }
      p.gears = &gears.AddComponent<tmpl::GearController>();
      auto& stack = Create("Stack", &gears.transform()).AddComponent<brainrot::BrainrotStackGear>();
      // Added after the gear controller and the stack because it refers to both.
      p.carrier = &go.AddComponentWith<brainrot::BrainrotCarrier>([&](brainrot::BrainrotCarrier& c) {
        c.m_gearController = engine::Ref<tmpl::GearController>(p.gears);
        c.m_stackedCarrierGear = engine::Ref<brainrot::BrainrotStackGear>(&stack);
        c.m_owningBase = engine::Ref<brainrot::Brainrot_BaseManager>(playerBase_);
      });
      // The slappable shape is the motor's own capsule, so it is the same collider that the
      // character moves with.
      go.AddComponentWith<brainrot::Slappable>(
          [&](brainrot::Slappable& s) { s.m_collider = engine::Ref<engine::Collider>(p.character.motor->capsule()); });
    });
    return p;
  }
};

}  // namespace tsunami::testing
