#pragma once
// A small wave track built in code: a ground plate along +z, the wave pool
// over one template per kind (each tagged with the wave tag, with a child
// collider of the template's kill tag), a launcher on scripted draws, and
// on request the end zone and characters that stand on the track.

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "games/tsunami/elb_logs_manager.h"
#include "games/tsunami/gts_tsunami_end_zone.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/course/template_character.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/trace_capture.h"

namespace tsunami::testing {

// Draws given by the test: first those queued for the range, then the shared
// queue, then the default; each clamped into its range. Float draws give
// the low end.
class ScriptedDraws : public WaveRandom {
 public:
  std::deque<int> ints;
  std::map<std::pair<int, int>, std::deque<int>> byRange;
  int defaultInt = 1;  // `_normal` among the five kinds; 3 s as an interval
  std::vector<std::pair<int, int>> intRanges;

  int Range(int min, int maxExclusive) override {
    intRanges.emplace_back(min, maxExclusive);
    int v = defaultInt;
    auto queued = byRange.find({min, maxExclusive});
    if (queued != byRange.end() && !queued->second.empty()) {
      v = queued->second.front();
      queued->second.pop_front();
    } else if (!ints.empty()) {
      v = ints.front();
      ints.pop_front();
    }
    return std::max(min, std::min(v, maxExclusive - 1));
  }
  float Range(float min, float) override { return min; }
};

enum class LauncherKind { Tsunami, Logs };

class WaveTrackFixture : public frame::testing::FrameFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void Frames(int n) { Step(n, kFrame); }
  void Seconds(float s) { StepSeconds(s, kFrame); }

  // A wave template of a kind (inactive): the wave tag and a trigger box on
  // its object, a kinematic body, and a child trigger with the kill tag.
  GTS_Tsunami& MakeTemplate(engine::Transform& parent, GTS_TsunamiType type, float speed) {
    engine::GameObject& go = Create("Wave" + std::string(ToString(type)), &parent);
    go.SetTag(std::string(kWaveTag));
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetSize({12.0f, 4.0f, 2.0f});
      c.SetTrigger(true);
    });
    go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
    engine::GameObject& kill = Create("KillBox", &go.transform());
    kill.SetTag(tmpl::kDefaultKillTag);
    kill.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetSize({12.0f, 4.0f, 2.0f});
      c.SetTrigger(true);
    });
    GTS_Tsunami& wave = go.AddComponentWith<GTS_Tsunami>([&](GTS_Tsunami& w) {
      w._type = type;
      w._speed = speed;
    });
    go.SetActive(false);
    return wave;
  }

  struct TrackOptions {
    LauncherKind launcher = LauncherKind::Tsunami;
    std::vector<GTS_TsunamiType> kinds{kAllTsunamiTypes.begin(), kAllTsunamiTypes.end()};
    float speed = 10.0f;
    engine::Vec3 start{0.0f, 1.0f, 0.0f};
    engine::Vec3 end{0.0f, 1.0f, 200.0f};
    // z of the end zone; none when negative.
    float endZoneZ = -1.0f;
  };

  // The ground, the pool and the launcher (which launches on its first frame).
  void BuildTrack(const TrackOptions& options) {
    Build([&] {
      engine::GameObject& ground = Create("Ground");
      ground.transform().SetPosition({0.0f, -0.5f, 100.0f});
      ground.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({40.0f, 1.0f, 240.0f}); });
      engine::GameObject& templates = Create("WaveTemplates");
      templates.SetActive(false);
      std::vector<GTS_Tsunami*> made;
      for (GTS_TsunamiType t : options.kinds) made.push_back(&MakeTemplate(templates.transform(), t, options.speed));
      pool_ = &Create("WavePool").AddComponentWith<GTS_TsunamiPool>([&](GTS_TsunamiPool& p) {
        for (GTS_Tsunami* w : made) p._listTsunami.emplace_back(w);
      });
      auto configure = [&](GTS_WaveLauncher& l) {
        l.m_startPos = options.start;
        l.m_endPos = options.end;
        l.random = &draws_;
      };
      engine::GameObject& go = Create("Launcher");
      if (options.launcher == LauncherKind::Tsunami) {
        launcher_ = &go.AddComponentWith<GTS_TsunamiManager>(configure);
      } else {
        launcher_ = &go.AddComponentWith<ELB_LogsManager>(configure);
      }
      if (options.endZoneZ >= 0.0f) {
        engine::GameObject& zone = Create("EndZone");
        zone.transform().SetPosition({0.0f, 1.0f, options.endZoneZ});
        zone.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
          c.SetSize({40.0f, 8.0f, 2.0f});
          c.SetTrigger(true);
        });
        zone.AddComponent<GTS_TsunamiEndZone>();
      }
    });
  }

  // A racer with the template's death detector, standing on the track.
  tmpl::TemplateCharacter SpawnRacer(const std::string& name, engine::Vec3 at) {
    tmpl::TemplateCharacterOptions options;
    options.name = name;
    options.player = false;
    options.position = at;
    options.interpolate = false;
    options.visible = false;
    options.parkour = true;
    tmpl::TemplateCharacter c = tmpl::SpawnTemplateCharacter(runtime(), options);
    if (c.deathEvent) c.deathEvent->StuckDeath = false;
    return c;
  }

  std::vector<std::string> WaveLines() const {
    std::vector<std::string> out;
    for (const std::string& line : trace_.GameLines()) {
      if (line.rfind("game wave ", 0) == 0) out.push_back(line.substr(10));
    }
    return out;
  }

  frame::testing::TraceCapture trace_;
  ScriptedDraws draws_;
  GTS_TsunamiPool* pool_ = nullptr;
  GTS_WaveLauncher* launcher_ = nullptr;
};

}  // namespace tsunami::testing
