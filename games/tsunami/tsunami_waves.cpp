/*
 * Assembles what a wave needs from launch to removal: inactive templates, the pool that lists
 * them, a launcher and the end zone. The layout overload of BuildTsunamiWaves goes through
 * WaveSettingsOf, so both entry points end in the same builder. The order there matters: the pool
 * takes pointers to templates already made, and the launcher takes the pool. A listed wave with an
 * unknown kind or an unusable speed is logged and skipped, and the rest is still built.
 */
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

// The name a data file must use is exactly what ToString gives for the kind; out keeps its value
// when nothing matches.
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
  // Reached for a value outside the kinds above, which gets the same blue as _normal.
  return engine::Color{0.2f, 0.55f, 1.0f, 0.8f};
}

GTS_Tsunami& MakeTemplate(engine::Runtime& runtime, engine::Transform& parent, const TsunamiWaveSettings& settings,
                          GTS_TsunamiType type, float speed, const engine::AudioClipRef& loop) {
  const engine::Vec3 size{settings.width, settings.height, settings.depth};
  const bool log = settings.logs;
  engine::GameObject& go =
      runtime.CreateGameObject((log ? "Log" : "Wave") + std::string(ToString(type)), &parent);
  go.SetTag(std::string(kWaveTag));
  go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(size);
    c.SetTrigger(true);
  });
  go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
  // The wave's object already carries kWaveTag, so the kill tag sits on a child with a trigger of
  // its own, the same size as the wave's.
  if (!settings.killTag.empty()) {
    engine::GameObject& kill = runtime.CreateGameObject("KillBox", &go.transform());
    kill.SetTag(settings.killTag);
    kill.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
      c.SetSize(size);
      c.SetTrigger(true);
    });
  }
  if (log) {
    // A brown trunk with lighter rings at its ends, so that its spin shows.
    engine::GameObject& look = runtime.CreateGameObject("LogLook", &go.transform());
    look.transform().SetLocalScale(size);
    const engine::Color bark = KindColor(type);
    // The kind shifts the trunk's red alone, through the blue of its colour: 1.0 for _verySlow
    // gives 0.55 and 0.7 for _veryFast gives 0.52, so log kinds look nearly alike.
    PaintCube(look, engine::Color{0.45f + 0.1f * bark.b, 0.28f, 0.12f, 1.0f});
    for (float side : {-1.0f, 1.0f}) {
      // The rings hang from the log's object and not from LogLook, whose scale they would
      // otherwise inherit. At a width of 40 they sit at x -20 and 20.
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
    // Centred on the wave's top face: with a height of 4 the crest spans 1.8 to 2.2, and it
    // overhangs the front and back by 0.2 each.
    crest.transform().SetLocalPosition(engine::Vec3(0.0f, settings.height * 0.5f, 0.0f));
    crest.transform().SetLocalScale(engine::Vec3(settings.width, 0.4f, settings.depth + 0.4f));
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

TsunamiWaveSettings WaveSettingsOf(const TsunamiLayout& layout, std::string_view source) {
  TsunamiWaveSettings s;
  s.source = std::string(source);
  s.width = layout.trackWidth;
  s.height = layout.waveHeight;
  s.depth = layout.waveDepth;
  s.start = layout.waveStart;
  s.end = layout.waveEnd;
  s.waves = layout.waves;
  s.loopSound = layout.waveLoopSound;
  s.logs = layout.escapeLogs;
  s.killTag = tmpl::kDefaultKillTag;
  return s;
}

TsunamiWaves BuildTsunamiWaves(engine::Runtime& runtime, const TsunamiLayout& layout, std::string_view source) {
  return BuildTsunamiWaves(runtime, WaveSettingsOf(layout, source));
}

engine::GameObject& BuildWaveEndZone(engine::Runtime& runtime, const engine::Vec3& at, float width, float height) {
  engine::GameObject& end = runtime.CreateGameObject("WaveEndZone");
  end.transform().SetPosition(at);
  end.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    // Reaches 2 units past each side of the track and one full wave height above and below the
    // given point: width 40 and height 4 give a box 44 by 8.
    c.SetSize(engine::Vec3(width + 4.0f, height * 2.0f, 2.0f));
    c.SetTrigger(true);
  });
  end.AddComponent<GTS_TsunamiEndZone>();
  return end;
}

TsunamiWaves BuildTsunamiWaves(engine::Runtime& runtime, const TsunamiWaveSettings& settings) {
  TsunamiWaves out;
  engine::GameObject& templates = runtime.CreateGameObject("WaveTemplates");
  // Switched off before the templates are added, so that none of them, with its play-on-awake
  // sound, is made under an active parent.
  templates.SetActive(false);
  const engine::AudioClipRef loop = engine::MakeAudioClip(settings.loopSound, 4.0f);
  std::vector<GTS_Tsunami*> made;
  for (const TsunamiWaveLayout& w : settings.waves) {
    GTS_TsunamiType type{};
    if (!KindFromName(w.kind, type)) {
      engine::Log::Error("Tsunami", "{}: wave kind \"{}\" is unknown; it is left out", settings.source, w.kind);
      continue;
    }
    // The negated comparison also catches NaN, for which "greater than 0" is false; isfinite is
    // still needed for infinity, which passes the first test.
    if (!(w.speed > 0.0f) || !std::isfinite(w.speed)) {
      engine::Log::Error("Tsunami", "{}: wave {} has speed {}; it is left out", settings.source, w.kind, w.speed);
      continue;
    }
    made.push_back(&MakeTemplate(runtime, templates.transform(), settings, type, w.speed, loop));
  }
  // When every listed wave was skipped the pool's list is empty, yet the launcher and the end zone
  // are still built.
  out.pool = &runtime.CreateGameObject("WavePool").AddComponentWith<GTS_TsunamiPool>([&](GTS_TsunamiPool& p) {
    for (GTS_Tsunami* w : made) p._listTsunami.emplace_back(w);
  });
  // Reads out.pool when it is called, so the pool must exist by then. It works on the common base,
  // which lets both launcher types share it.
  auto configure = [&](GTS_WaveLauncher& l) {
    l.pool = out.pool;
    l.m_startPos = settings.start;
    l.m_endPos = settings.end;
  };
  engine::GameObject& launcher = runtime.CreateGameObject("WaveLauncher");
  if (settings.logs) {
    out.launcher = &launcher.AddComponentWith<ELB_LogsManager>(configure);
  } else {
    out.launcher = &launcher.AddComponentWith<GTS_TsunamiManager>(configure);
  }
  BuildWaveEndZone(runtime, settings.end, settings.width, settings.height);
  return out;
}

}  // namespace tsunami
