#include "games/tsunami/tsunami_waves.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "games/tsunami/elb_logs_manager.h"
#include "games/tsunami/gts_tsunami_end_zone.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/rotate_wood.h"
#include "games/tsunami/tsunami_look.h"
#include "template/character/cubra_state_blackboard.h"

namespace tsunami {

namespace {

bool KindFromName(const std::string& name, GTS_TsunamiType& out) {
  for (GTS_TsunamiType t : kAllTsunamiTypes) {
    if (ToString(t) == name) {
      out = t;
      return true;
    }
  }
  return false;
}

engine::Color KindColor(GTS_TsunamiType type) {
  switch (type) {
    case GTS_TsunamiType::_verySlow: return engine::Color{0.45f, 0.75f, 1.0f, 0.8f};
    case GTS_TsunamiType::_normal: return engine::Color{0.2f, 0.55f, 1.0f, 0.8f};
    case GTS_TsunamiType::_normal2: return engine::Color{0.1f, 0.4f, 0.9f, 0.8f};
    case GTS_TsunamiType::_fast: return engine::Color{0.1f, 0.25f, 0.75f, 0.85f};
    case GTS_TsunamiType::_veryFast: return engine::Color{0.35f, 0.1f, 0.7f, 0.85f};
  }
  return engine::Color{0.2f, 0.55f, 1.0f, 0.8f};
}

GTS_Tsunami& MakeTemplate(engine::Runtime& runtime, engine::Transform& parent, const TsunamiLayout& layout,
                          GTS_TsunamiType type, float speed, const engine::AudioClipRef& loop) {
  const engine::Vec3 size{layout.trackWidth, layout.waveHeight, layout.waveDepth};
  const bool log = layout.escapeLogs;
  engine::GameObject& go =
      runtime.CreateGameObject((log ? "Log" : "Wave") + std::string(ToString(type)), &parent);
  go.SetTag(std::string(kWaveTag));
  go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(size);
    c.SetTrigger(true);
  });
  go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
  engine::GameObject& kill = runtime.CreateGameObject("KillBox", &go.transform());
  kill.SetTag(tmpl::kDefaultKillTag);
  kill.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(size);
    c.SetTrigger(true);
  });
  if (log) {
    // A brown trunk with lighter rings at its ends, so that its spin shows.
    engine::GameObject& look = runtime.CreateGameObject("LogLook", &go.transform());
    look.transform().SetLocalScale(size);
    const engine::Color bark = KindColor(type);
    PaintCube(look, engine::Color{0.45f + 0.1f * bark.b, 0.28f, 0.12f, 1.0f});
    for (float side : {-1.0f, 1.0f}) {
      engine::GameObject& ring = runtime.CreateGameObject("LogRing", &go.transform());
      ring.transform().SetLocalPosition(engine::Vec3(side * size.x * 0.5f, 0.0f, 0.0f));
      ring.transform().SetLocalScale(engine::Vec3(0.2f, size.y * 0.8f, size.z * 0.8f));
      PaintCube(ring, engine::Color{0.85f, 0.7f, 0.45f, 1.0f});
    }
    go.AddComponentWith<RotateWood>([](RotateWood& r) { r._rotationX = true; });
  } else {
    engine::GameObject& look = runtime.CreateGameObject("WaveLook", &go.transform());
    look.transform().SetLocalScale(size);
    PaintCube(look, KindColor(type));
    // A white crest on top, so that the wave reads from the chase camera.
    engine::GameObject& crest = runtime.CreateGameObject("WaveCrest", &go.transform());
    crest.transform().SetLocalPosition(engine::Vec3(0.0f, layout.waveHeight * 0.5f, 0.0f));
    crest.transform().SetLocalScale(engine::Vec3(layout.trackWidth, 0.4f, layout.waveDepth + 0.4f));
    PaintCube(crest, engine::Color{0.95f, 0.98f, 1.0f, 1.0f});
  }
  go.AddComponentWith<engine::AudioSource>([&](engine::AudioSource& a) {
    a.SetClip(loop);
    a.SetLoop(true);
    a.SetPlayOnAwake(true);
  });
  GTS_Tsunami& wave = go.AddComponentWith<GTS_Tsunami>([&](GTS_Tsunami& w) {
    w._type = type;
    w._speed = speed;
  });
  return wave;
}

}  // namespace

TsunamiWaves BuildTsunamiWaves(engine::Runtime& runtime, const TsunamiLayout& layout) {
  TsunamiWaves out;
  engine::GameObject& templates = runtime.CreateGameObject("WaveTemplates");
  templates.SetActive(false);
  const engine::AudioClipRef loop = engine::MakeAudioClip(layout.waveLoopSound, 4.0f);
  std::vector<GTS_Tsunami*> made;
  for (const TsunamiWaveLayout& w : layout.waves) {
    GTS_TsunamiType type{};
    if (!KindFromName(w.kind, type)) {
      engine::Log::Error("TsunamiBrainrot", "{}: wave kind \"{}\" is unknown; it is left out",
                         kTsunamiLayoutFile, w.kind);
      continue;
    }
    if (!(w.speed > 0.0f) || !std::isfinite(w.speed)) {
      engine::Log::Error("TsunamiBrainrot", "{}: wave {} has speed {}; it is left out", kTsunamiLayoutFile,
                         w.kind, w.speed);
      continue;
    }
    made.push_back(&MakeTemplate(runtime, templates.transform(), layout, type, w.speed, loop));
  }
  out.pool = &runtime.CreateGameObject("WavePool").AddComponentWith<GTS_TsunamiPool>([&](GTS_TsunamiPool& p) {
    for (GTS_Tsunami* w : made) p._listTsunami.emplace_back(w);
  });
  auto configure = [&](GTS_WaveLauncher& l) {
    l.pool = out.pool;
    l.m_startPos = layout.waveStart;
    l.m_endPos = layout.waveEnd;
  };
  engine::GameObject& launcher = runtime.CreateGameObject("WaveLauncher");
  if (layout.escapeLogs) {
    out.launcher = &launcher.AddComponentWith<ELB_LogsManager>(configure);
  } else {
    out.launcher = &launcher.AddComponentWith<GTS_TsunamiManager>(configure);
  }
  engine::GameObject& end = runtime.CreateGameObject("WaveEndZone");
  end.transform().SetPosition(layout.waveEnd);
  end.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(engine::Vec3(layout.trackWidth + 4.0f, layout.waveHeight * 2.0f, 2.0f));
    c.SetTrigger(true);
  });
  end.AddComponent<GTS_TsunamiEndZone>();
  return out;
}

}  // namespace tsunami
