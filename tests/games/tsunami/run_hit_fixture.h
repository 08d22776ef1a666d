#pragma once
// The 67 lane with its progress parts (player, world over two maps, two
// checkpoints) as the tsunami run has it: the current mini-game's analytics
// name is "tsunami_run", the audio manager records the clips it plays, the
// player carries TB_ChracterController, and on request a lane bot carries
// TB_BotHeal with its speed. Waves are tagged trigger boxes, standing still
// or sliding down the lane (+z) at a speed.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "frame/audio/audio_manager.h"
#include "games/g67/g67_bot_speed.h"
#include "games/tsunami/gts_tsunami.h"
#include "games/tsunami/tb_bot_heal.h"
#include "games/tsunami/tb_chracter_controller.h"
#include "tests/games/g67/g67_progress_fixture.h"
#include "tests/games/tsunami/wave_track_fixture.h"

namespace tsunami::testing {

class RecordingAudio : public frame::AudioManager {
 public:
  void PlaySound(const engine::AudioClipRef& clip, float volume) override {
    if (clip) played.push_back(clip->name);
    AudioManager::PlaySound(clip, volume);
  }
  std::vector<std::string> played;
};

// Moves its object down the lane.
class SlidingWave : public engine::Component {
 public:
  float speed = 0.0f;
  void Update() override {
    engine::Vec3 p = transform().position();
    p.z += speed * engine::Time::deltaTime();
    transform().SetPosition(p);
  }
};

struct RunBot {
  tmpl::TemplateCharacter t;
  TB_BotHeal* heal = nullptr;
  g67::G67_BotSpeed* speed = nullptr;
  engine::GameObject* graphic = nullptr;
  engine::GameObject* blood = nullptr;
};

class RunHitFixture : public g67::testing::G67ProgressFixture {
 protected:
  void SetUp() override {
    G67ProgressFixture::SetUp();
    // The registry copies the names when made: make it again over the run's.
    runtime().Destroy(frame::MiniGameRegistry::Instance()->gameObject());
    Frames(1);
    list_.miniGameList[4].gameLogName = "tsunami_run";
    Build([&] {
      Create("RunRegistry").AddComponentWith<frame::MiniGameRegistry>(
          [this](frame::MiniGameRegistry& r) { r.miniGameData = &list_; });
      engine::GameObject& audio = Create("Audio");
      auto& source = Create("Sound", &audio.transform()).AddComponent<engine::AudioSource>();
      audio_ = &audio.AddComponentWith<RecordingAudio>([&](RecordingAudio& a) {
        a.soundSources = {engine::Ref<engine::AudioSource>(&source)};
        a.deadSound = engine::MakeAudioClip("dead", 1.0f);
      });
    });
    p_ = BuildProgress();
    Build([&] { controller_ = &player_.character.object->AddComponent<TB_ChracterController>(); });
    Frames(1);
  }

  // A wave standing at a point (sliding down the lane at `speed`); `tag`
  // in place of the wave tag for an object that is no wave.
  engine::GameObject& WaveAt(const glm::vec3& at, float speed = 0.0f, std::string_view tag = kWaveTag) {
    engine::GameObject* made = nullptr;
    Build([&] {
      engine::GameObject& go = Create("Wave");
      go.SetTag(std::string(tag));
      go.transform().SetPosition(at);
      go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetSize({12.0f, 4.0f, 2.0f});
        c.SetTrigger(true);
      });
      go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
      go.AddComponentWith<SlidingWave>([&](SlidingWave& w) { w.speed = speed; });
      made = &go;
    });
    return *made;
  }
  static engine::Collider& ColliderOf(engine::GameObject& go) { return *go.GetComponent<engine::Collider>(); }

  // A lane bot with TB_BotHeal and its speed, registered with the player's
  // checkpoint manager; its draws come from draws_.
  RunBot MakeBot(const glm::vec3& at) {
    RunBot bot;
    bot.t = SpawnBot(at);
    engine::GameObject& go = *bot.t.object;
    Build([&] {
      bot.graphic = &Create("Graphic", &go.transform());
      bot.blood = &Create("Blood", &go.transform());
      bot.blood->SetActive(false);
      bot.speed = &go.AddComponentWith<g67::G67_BotSpeed>([&](g67::G67_BotSpeed& s) {
        s._normalMovement = engine::Ref<tmpl::NormalMovementState>(bot.t.normal);
        s.random = &draws_;
      });
      bot.heal = &go.AddComponentWith<TB_BotHeal>([&](TB_BotHeal& h) {
        h._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(player_.checkpoints);
        h._graphic = engine::Ref<engine::GameObject>(bot.graphic);
        h._bloodPartical = engine::Ref<engine::GameObject>(bot.blood);
        h._data = engine::Ref<tmpl::CheckpointParticipant>(bot.t.participant);
        h.random = &draws_;
      });
    });
    // Registered as the manager does at its start for the bots listed then.
    player_.checkpoints->m_bots.emplace_back(bot.t.participant);
    for (tmpl::ICheckpointAction* action : go.GetComponents<tmpl::ICheckpointAction>()) {
      bot.t.participant->m_checkpointActions.push_back(action);
    }
    // The player's map handler (which respawns everybody) runs after the
    // bot's handler has picked its checkpoint, as in the scene.
    player_.heal->SetEnabled(false);
    player_.heal->SetEnabled(true);
    Frames(2);
    return bot;
  }

  static int DeathEvents() { return CountEvent("player_dead_game_tsunami_run"); }
  std::vector<std::string> HitLines() const {
    std::vector<std::string> out;
    for (const std::string& line : trace_.GameLines()) {
      if (line.rfind("game wave_hit ", 0) == 0) out.push_back(line);
    }
    return out;
  }

  frame::testing::TraceCapture trace_;
  ScriptedDraws draws_;
  RecordingAudio* audio_ = nullptr;
  TB_ChracterController* controller_ = nullptr;
  g67::testing::Progress p_;
};

}  // namespace tsunami::testing
